#include "base/Reasons.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace Reasons {

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> list = {
        {"ReasonOutOfMemory", "Out of memory", "Недостаточно памяти"},
        {"ReasonCannotOpen", "the file cannot be opened (%1)", "файл не открывается (%1)"},
        {"ReasonNoSuchFile", "No such file", "нет такого файла"},
        {"ReasonEmpty", "the file is empty", "файл пуст"},
        {"ReasonFileNotFound", "File not found", "Файл не найден"},
        {"ReasonCannotRead", "Unable to read %1", "Не удаётся прочитать %1"},
        {"ReasonCannotWrite", "Unable to write to %1", "Не удаётся записать в %1"},
        {"ReasonNotInteger", "'%1' is not a valid integer value", "«%1» — не целое число"},
        {"ReasonUnknownExtension", "Unknown picture file extension (.%1)",
         "Неизвестное расширение файла картинки (.%1)"},
        {"ReasonNotFormat", "not a %1 picture", "это не картинка %1"},
        {"ReasonNotHeif", "not a HEIF or AVIF picture", "это не картинка HEIF или AVIF"},
        {"ReasonDamagedOrNot", "damaged or not a %1 picture", "повреждённый файл или не картинка %1"},
        {"ReasonDamaged", "damaged %1 picture", "повреждённая картинка %1"},
        {"ReasonDamagedWhy", "damaged %1 picture (%2)", "повреждённая картинка %1 (%2)"},
        {"ReasonDamagedData", "damaged %1 data (%2)", "повреждённые данные %1 (%2)"},
        {"ReasonCannotReadKind", "a kind of %1 picture this program cannot read (%2)",
         "программа не читает такой вид картинок %1 (%2)"},
        {"ReasonTooLarge", "Picture too large (%1 x %2)", "Картинка слишком велика (%1 x %2)"},
        {"ReasonEndsEarly", "the file ends early (%1)", "файл обрывается (%1)"},
        {"ReasonNoSize", "no width or height", "нет ширины или высоты"},
        {"ReasonBitsIn", "%1 in %2 bits", "%1 в %2 битах"},
        {"ReasonCompression", "compression %1", "сжатие %1"},
        {"ReasonBitsPerPixel", "%1 bits per pixel", "%1 бит на точку"},
        {"ReasonCompressionBits", "compression %1 with %2 bits per pixel", "сжатие %1 при %2 битах на точку"},
        {"ReasonHeaderSize", "a header of %1 bytes", "заголовок в %1 байт"},
        {"ReasonBmpEndsEarly", "damaged BMP picture: the pixel data ends early",
         "повреждённая картинка BMP: данные точек обрываются"},
        {"ReasonBmpDeclares", "damaged BMP picture: it declares %1 x %2 pixels",
         "повреждённая картинка BMP: в заголовке %1 x %2 точек"},
        {"ReasonBmpDataInHeader", "damaged BMP picture: the pixel data starts inside the header",
         "повреждённая картинка BMP: данные точек начинаются внутри заголовка"},
        {"ReasonMissingRowsWhite", "the file ends early: the missing rows are white",
         "файл обрывается: недостающие строки белые"},
        {"ReasonColoursOutsidePalette", "the picture uses colours its palette does not have: they are black",
         "в картинке есть цвета, которых нет в её палитре: они чёрные"},
        {"ReasonPngRowsWhite", "damaged PNG data (%1): the rows that could not be read are white",
         "повреждённые данные PNG (%1): строки, которые не удалось прочитать, белые"},
        {"ReasonTiffPartsWhite", "damaged TIFF data (%1): the parts that could not be read are white",
         "повреждённые данные TIFF (%1): части, которые не удалось прочитать, белые"},
        {"ReasonJpegRestGrey", "the file ends early: what it holds is converted, the rest is grey",
         "файл обрывается: то, что в нём есть, преобразовано, остальное серое"},
        {"ReasonJpegFaults", "the file holds damaged data: the picture may show faults",
         "в файле повреждённые данные: в картинке могут быть искажения"},
        {"ReasonCannotEncode", "the picture cannot be encoded (%1)", "картинку не удаётся закодировать (%1)"},
        {"ReasonCannotCreate", "Cannot create file %1: %2", "Не удаётся создать файл %1: %2"},
        // The system's reasons a file cannot be written, worded as the C library words them.
        {"ReasonNoSpace", "No space left on device", "На диске нет места"},
        {"ReasonQuota", "Disk quota exceeded", "Превышена дисковая квота"},
        {"ReasonFileTooLarge", "File too large", "Файл слишком велик"},
        {"ReasonReadOnly", "Read-only file system", "Файловая система только для чтения"},
        {"ReasonPermission", "Permission denied", "Нет доступа"},
        {"ReasonNotPermitted", "Operation not permitted", "Операция не разрешена"},
        {"ReasonNoSuchPath", "No such file or directory", "Нет такого файла или папки"},
        {"ReasonNotFolder", "Not a directory", "Это не папка"},
        {"ReasonIsFolder", "Is a directory", "Это папка"},
        {"ReasonExists", "File exists", "Файл уже существует"},
        {"ReasonLibraryNotLoaded", "%1 cannot be loaded: %2", "Не удаётся загрузить %1: %2"},
        {"ReasonHeifLibrary", "The HEIF library", "библиотеку HEIF"},
        {"ReasonVideoLibraries", "The video libraries", "библиотеки видео"},
        {"ReasonNoFilter", "The video libraries cannot be loaded: FFmpeg's filter library has no %1 filter",
         "Не удаётся загрузить библиотеки видео: в библиотеке фильтров FFmpeg нет фильтра %1"},
        {"ReasonCannotOpenVideo", "Cannot open the video %1: %2", "Не удаётся открыть видео %1: %2"},
        {"ReasonNoPlayableVideo", "it holds no video that can be played", "в нём нет видео, которое можно показать"},
        {"ReasonVideoUndecodable", "its video cannot be decoded", "его видео не удаётся декодировать"},
        {"ReasonNoFrameDecodes", "no frame of it can be decoded", "ни один его кадр не декодируется"},
        {"ReasonNoVideoFrames", "it holds no video frames", "в нём нет кадров видео"},
        {"ReasonGifSignature", "Invalid GIF signature", "Это не картинка GIF"},
        {"ReasonGifVersion", "Unsupported GIF version", "Неизвестная версия GIF"},
        {"ReasonGifEndsEarly", "Premature end of data", "Данные обрываются"},
        {"ReasonGifNoScreen", "The logical screen has no width or height (%1 x %2)",
         "У логического экрана нет ширины или высоты (%1 x %2)"},
        {"ReasonGifCodeSize", "Unsupported LZW minimum code size %1", "Недопустимый начальный размер кода LZW %1"},
        {"ReasonGifCircular", "Circular decoder table entry", "Замкнутая запись в таблице декодера"},
        {"ReasonGifInvalid", "Invalid GIF data", "Неверные данные GIF"},
        {"ReasonFrameMemory", "Not enough memory for a frame of %1 × %2 pixels",
         "Недостаточно памяти для кадра %1 x %2 точек"},
        {"ReasonCannotShow", "Cannot show: %1", "Не удаётся показать: %1"},
        {"ReasonPictureMemory", "Not enough memory for a picture of %1 × %2 pixels",
         "Недостаточно памяти для картинки %1 x %2 точек"},
        {"ReasonSkinPictureOutside", "The skin picture is not loaded: the path %1=%2 leads outside the folder %3.",
         "Картинка шкурки не загружена: путь %1=%2 ведёт за пределы папки %3."},
        // The video dialog's question before a GIF made and not saved would be lost, and its buttons.
        {"VideoUnsavedGif", "The GIF made has not been saved. Save it?", "Созданный GIF не сохранён. Сохранить его?"},
        {"VideoSave", "Save", "Сохранить"},
        {"VideoDiscard", "Discard", "Не сохранять"},
        {"VideoStay", "Cancel", "Отмена"},
        // The save dialog of a GIF made from a video, and the button that closes a report.
        {"VideoSaveTitle", "Save the GIF made", "Сохранение созданного файла gif"},
        {"VideoSaveFilter", "GIF files (*.gif);;All files (*)", "Файлы GIF (*.gif);;Все файлы (*)"},
        {"ButtonOK", "OK", "OK"},
        // Why the phone catalogue refuses a name.
        {"CatalogueHasFirm", "The catalogue already has the manufacturer \"%1\".", "В каталоге уже есть фирма «%1»."},
        {"CatalogueHasModel", "The catalogue already has the model \"%1\" of %2.",
         "В каталоге уже есть модель «%1» фирмы %2."},
        {"CatalogueFirmEmpty", "The manufacturer name is empty.", "Название фирмы пустое."},
        {"CatalogueModelEmpty", "The model name is empty.", "Название модели пустое."},
        {"CatalogueFirmLines", "The manufacturer name \"%1\" spans several lines; model.ini keeps one name per line.",
         "Название фирмы «%1» занимает несколько строк, а в model.ini у каждого названия одна строка."},
        {"CatalogueModelLines", "The model name \"%1\" spans several lines; model.ini keeps one name per line.",
         "Название модели «%1» занимает несколько строк, а в model.ini у каждого названия одна строка."},
        {"CatalogueFirmBracket", "The manufacturer name \"%1\" contains \"]\", which ends a section name in model.ini.",
         "В названии фирмы «%1» есть знак «]», которым в model.ini заканчивается название раздела."},
        {"CatalogueModelEquals",
         "The model name \"%1\" contains \"=\", which separates a model from its size in model.ini.",
         "В названии модели «%1» есть знак «=», которым в model.ini модель отделяется от своего размера."},
        {"CatalogueModelBracket",
         "The model name \"%1\" starts with \"[\", which begins a manufacturer's section in model.ini.",
         "Название модели «%1» начинается со знака «[», с которого в model.ini начинается раздел фирмы."},
    };
    return list;
}

namespace {

std::mutex chosenLock;
std::shared_ptr<const QHash<QString, QString>> chosenTexts;

} // namespace

QString text(const char *key)
{
    std::shared_ptr<const QHash<QString, QString>> chosen;
    {
        const std::lock_guard lock(chosenLock);
        chosen = chosenTexts;
    }
    const QString name = QString::fromLatin1(key);
    if (chosen) {
        const auto found = chosen->constFind(name);
        if (found != chosen->constEnd())
            return *found;
    }
    for (const Entry &entry : entries())
        if (name == QLatin1String(entry.key))
            return QString::fromUtf8(entry.english);
    return name;
}

void use(const std::function<QString(const QString &key)> &textOf)
{
    auto texts = std::make_shared<QHash<QString, QString>>();
    for (const Entry &entry : entries()) {
        const QString key = QString::fromLatin1(entry.key);
        texts->insert(key, textOf(key));
    }
    const std::lock_guard lock(chosenLock);
    chosenTexts = std::move(texts);
}

void useEnglish()
{
    const std::lock_guard lock(chosenLock);
    chosenTexts.reset();
}

} // namespace Reasons
