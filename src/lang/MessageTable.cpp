#include "lang/MessageTable.h"

#include "base/IniFile.h"
#include "base/Reasons.h"

#include <utility>
#include <vector>

namespace {

const std::vector<std::pair<QString, QString>> &table()
{
    static const std::vector<std::pair<QString, QString>> entries = {
        {QStringLiteral("pic1"), QStringLiteral("Картинка")},
        {QStringLiteral("pic2"), QStringLiteral("из")},
        {QStringLiteral("Conv1"), QStringLiteral("Конвертирование прервано.")},
        {QStringLiteral("Warning"), QStringLiteral("Внимание")},
        {QStringLiteral("Conv2"), QStringLiteral("Конвертирование завершено.")},
        {QStringLiteral("EnterFirm1"), QStringLiteral("Ввод фирмы")},
        {QStringLiteral("EnterFirm2"), QStringLiteral("Введите название фирмы:")},
        {QStringLiteral("DeleteFirm"), QStringLiteral("Удалить фирму?")},
        {QStringLiteral("EditFirm1"), QStringLiteral("Редактирование фирмы")},
        {QStringLiteral("EditFirm2"), QStringLiteral("Введите название фирмы:")},
        {QStringLiteral("EnterModel1"), QStringLiteral("Ввод модели телефона")},
        {QStringLiteral("EnterModel2"), QStringLiteral("Введите модель телефона:")},
        {QStringLiteral("DeleteModel"), QStringLiteral("Удалить модель телефона?")},
        {QStringLiteral("EditModel1_"), QStringLiteral("Редактирование модели")},
        {QStringLiteral("EditModel2_"), QStringLiteral("Введите название телефона:")},
        {QStringLiteral("SavePic_"),
         QStringLiteral("Внимание! Данные размеры картинки будут сохранены. Вы уверены, что хотите сохранить их?")},
        {QStringLiteral("ConvertGIF"), QStringLiteral("Конвертирование GIF")},
        {QStringLiteral("GoToFrame"), QStringLiteral("Переходим на кадр")},
        {QStringLiteral("Rotate"), QStringLiteral("Поворот")},
        {QStringLiteral("SaveFrame"), QStringLiteral("Сохранение кадра")},
        {QStringLiteral("SaveGIF"), QStringLiteral("Сохранение GIF")},
        {QStringLiteral("Frame"), QStringLiteral("Кадр")},
        // Follows Conv2 when outputs of the run took another name; %1 is their number.
        {QStringLiteral("Conv3"),
         QStringLiteral("Файлов, записанных под другим именем, чтобы не заменить исходные картинки: %1.")},
        // Follows Conv3 when outputs took another name so as not to replace files the run wrote
        // before; %1 is their number.
        {QStringLiteral("Conv6"),
         QStringLiteral("Файлов, записанных под другим именем, чтобы не заменить уже записанные файлы: %1.")},
        // Follows Conv2 when outputs of the run are larger than the size limit; %1 is their number.
        {QStringLiteral("Conv4"), QStringLiteral("Файлов больше заданного предела размера: %1.")},
        // Follows Conv2 when files of the run were read with a warning; %1 is their number.
        {QStringLiteral("Conv5"), QStringLiteral("Файлов, прочитанных с предупреждением: %1.")},
        // Heads the list of the files named at start that the program leaves out.
        {QStringLiteral("OpenSkipped"),
         QStringLiteral("Эти файлы не добавлены в список: их нет или программа не работает с такими файлами:")},
        // The caption of the closing message of a run.
        {QStringLiteral("RunResult"), QStringLiteral("Результат конвертирования")},
        // Follows Conv2 or Conv1 in the closing message; %1 is the number of files written, %2 the folder.
        {QStringLiteral("RunWritten"), QStringLiteral("Записано файлов: %1, папка: %2")},
        // Heads the entries of a run that failed and were skipped, a line each with its reason.
        {QStringLiteral("RunNotConverted"), QStringLiteral("Не преобразованы:")},
        // The buttons of the box of an entry that failed: go on with the next entry,
        {QStringLiteral("FailSkip"), QStringLiteral("Пропустить")},
        // go on and ask no more in this run,
        {QStringLiteral("FailSkipAll"), QStringLiteral("Пропустить все")},
        // or end the run.
        {QStringLiteral("FailStop"), QStringLiteral("Остановить")},
        // The closing message's button that opens the output folder.
        {QStringLiteral("OpenFolder"), QStringLiteral("Открыть папку")},
        // The caption of the Convert button while a run is under way.
        {QStringLiteral("RunStop"), QStringLiteral("Остановить")},
        // Asked when the window is closed during a run.
        {QStringLiteral("QuitRunning"), QStringLiteral("Идёт конвертирование. Остановить его и выйти?")},
        // When no program opens the manual; %1 is where it lies.
        {QStringLiteral("HelpNotOpened"), QStringLiteral("Справка не открылась: на этом компьютере нет программы для "
                                                         "просмотра HTML. Справка лежит здесь: %1")},
    };
    // Then why files cannot be read or written, as the readers and writers say it.
    static const std::vector<std::pair<QString, QString>> withReasons = [] {
        std::vector<std::pair<QString, QString>> all = entries;
        for (const Reasons::Entry &reason : Reasons::entries())
            all.emplace_back(QString::fromLatin1(reason.key), QString::fromUtf8(reason.russian));
        return all;
    }();
    return withReasons;
}

} // namespace

const QStringList &MessageTable::keys()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto &entry : table())
            list << entry.first;
        return list;
    }();
    return names;
}

const QStringList &MessageTable::templateKeys()
{
    static const QStringList names = {
        QStringLiteral("pic1"),
        QStringLiteral("pic2"),
        QStringLiteral("Conv1"),
        QStringLiteral("Warning"),
        QStringLiteral("Conv2"),
        QStringLiteral("EnterFirm1"),
        QStringLiteral("EnterFirm2"),
        QStringLiteral("DeleteFirm"),
        QStringLiteral("EditFirm1"),
        QStringLiteral("EditFirm2"),
        QStringLiteral("EnterModel1"),
        QStringLiteral("EnterModel2"),
        QStringLiteral("DeleteModel"),
        QStringLiteral("EditModel1_"),
        QStringLiteral("EditModel2_"),
        QStringLiteral("SavePic_"),
        QStringLiteral("ConvertGIF"),
        QStringLiteral("SaveFrame"),
        QStringLiteral("SaveGIF"),
        QStringLiteral("Rotate"),
        QStringLiteral("GoToFrame"),
        QStringLiteral("Frame"),
        QStringLiteral("Conv3"),
        QStringLiteral("Conv6"),
        QStringLiteral("Conv4"),
        QStringLiteral("Conv5"),
        QStringLiteral("OpenSkipped"),
        QStringLiteral("RunResult"),
        QStringLiteral("RunWritten"),
        QStringLiteral("RunNotConverted"),
        QStringLiteral("FailSkip"),
        QStringLiteral("FailSkipAll"),
        QStringLiteral("FailStop"),
        QStringLiteral("OpenFolder"),
        QStringLiteral("RunStop"),
        QStringLiteral("QuitRunning"),
        QStringLiteral("HelpNotOpened"),
    };
    static const QStringList withReasons = [] {
        QStringList all = names;
        for (const Reasons::Entry &reason : Reasons::entries())
            all << QString::fromLatin1(reason.key);
        return all;
    }();
    return withReasons;
}

QString MessageTable::russianDefault(const QString &key)
{
    for (const auto &entry : table()) {
        if (entry.first == key)
            return entry.second;
    }
    return QString();
}

void MessageTable::load(const IniFile &languageFile)
{
    for (const auto &[key, russian] : table())
        m_texts.insert(key, languageFile.readString(section(), key, russian));
}

void MessageTable::useForReasons() const
{
    Reasons::use([this](const QString &key) { return text(key); });
}

void MessageTable::loadDefaults()
{
    for (const auto &[key, russian] : table())
        m_texts.insert(key, russian);
}

QString MessageTable::pictureCounter(int position, int total) const
{
    return text(QStringLiteral("pic1")) + QLatin1Char(' ') + QString::number(position) + QLatin1Char(' ') +
           text(QStringLiteral("pic2")) + QLatin1Char(' ') + QString::number(total);
}

QString MessageTable::finishedMessage(const RunCounts &counts) const
{
    QString message = text(QStringLiteral("Conv2"));
    const auto addCount = [&](const QString &key, int count) {
        if (count == 0)
            return;
        const QString line = text(key);
        const QString number = QString::number(count);
        message += QLatin1Char('\n') +
                   (line.contains(QLatin1String("%1")) ? line.arg(number) : line + QLatin1Char(' ') + number);
    };
    addCount(QStringLiteral("Conv3"), counts.renamedToKeepSources);
    addCount(QStringLiteral("Conv6"), counts.renamedToKeepOutputs);
    addCount(QStringLiteral("Conv4"), counts.oversizedOutputs);
    addCount(QStringLiteral("Conv5"), counts.warnings);
    return message;
}
