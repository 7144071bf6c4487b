// The video dialog's controls: made, named, placed and registered in the window's owned order.
#include "video/FilmDisplay.h"
#include "video/TransportArt.h"
#include "video/VideoDialog.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/Panel.h"
#include "widgets/SpinEdit.h"
#include "widgets/WrappingRadioButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <limits>

namespace {

// Returns a copy of the widget's font with bold turned on; the widget itself changes only when the
// caller hands the copy back with setFont, as lbCountPics, the GIF caption and lbFrame do.
QFont boldOf(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

// A plain coloured rectangle.
QWidget *shape(ComponentRegistry &c, QWidget *parent, const QString &name, const QRect &place, const QColor &colour)
{
    // The rectangle is registered as OtherControl. Its colour goes into the palette's Window role,
    // which a plain QWidget paints only with autoFillBackground on. Without that line the
    // rectangle would stay transparent.
    auto *rectangle = c.create<QWidget>(parent, name, ComponentKind::OtherControl, place);
    QPalette palette = rectangle->palette();
    palette.setColor(QPalette::Window, colour);
    rectangle->setPalette(palette);
    rectangle->setAutoFillBackground(true);
    return rectangle;
}

ImageControl *picture(ComponentRegistry &c, QWidget *parent, const QString &name, const QRect &place,
                      const QImage &image)
{
    // Every picture is made with stretch on. The strip's slots and the GIF preview also turn on
    // proportional after creation, and a slot or the preview may start with an empty QImage.
    auto *control = c.create<ImageControl>(parent, name, ComponentKind::Image, place);
    control->setStretch(true);
    control->setPicture(image);
    return control;
}

// The keyboard reaches the flat buttons too; a click leaves the focus where it was.
QToolButton *flatButton(ComponentRegistry &c, QWidget *parent, const QString &name, const QString &text,
                        const QRect &place, const char *hint)
{
    // Hints are UTF-8 literals in Cyrillic, so they go through fromUtf8. Auto-raise gives the flat
    // look, and the Tab-only focus policy is what keeps the focus in place on a click.
    auto *button = c.create<QToolButton>(parent, name, ComponentKind::SpeedButton, place);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

// A flat button showing a sign, which screen readers name by its hint.
QToolButton *signButton(ComponentRegistry &c, QWidget *parent, const QString &name, const QString &sign,
                        const QRect &place, const char *hint)
{
    QToolButton *button = flatButton(c, parent, name, sign, place, hint);
    NamedControl::nameByHint(button);
    return button;
}

QPushButton *pushButton(ComponentRegistry &c, QWidget *parent, const QString &name, const QString &text,
                        const QRect &place, const char *hint)
{
    // With autoDefault off, having the focus does not make the button the dialog's default. Enter
    // pressed while it or another control has the focus then does not click it. The hint becomes
    // the tooltip, as with the flat buttons.
    auto *button = c.create<QPushButton>(parent, name, ComponentKind::PushButton, place);
    button->setText(text);
    button->setAutoDefault(false);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

SpinEdit *spinEdit(ComponentRegistry &c, QWidget *parent, const QString &name, const QRect &place, int value)
{
    // The range 1 to 9999 and the four-character limit agree, since 9999 has four digits. The
    // value is set after the range, so se1 and se2 start at 5 within it. seSpeed widens both
    // limits afterwards.
    auto *edit = c.create<SpinEdit>(parent, name, ComponentKind::OtherControl, place);
    edit->setRange(1, 9999);
    edit->setMaxLength(4);
    edit->setValue(value);
    return edit;
}

} // namespace

// The order matters: framesColumn must exist before createFramePages and createGifColumn, which
// put their controls inside it. createPictureArea reads m_timeline's layout, which the member has
// by the time the constructor body runs.
void VideoDialog::createControls()
{
    createTransportBar();
    // The column starts where the 544-wide picture area ends. 544 + 238 = 782 is the transport
    // bar's width, and its height of 434 ends at the bar's top.
    framesColumn =
        m_components.create<Panel>(this, QStringLiteral("Panel2"), ComponentKind::Panel, QRect(544, 0, 238, 434));
    createFramePages();
    createGifColumn();
    createPictureArea();
    pointerTimer = m_components.add(new QTimer(this), ComponentKind::NonVisual);
    pointerTimer->setObjectName(QStringLiteral("Timer1"));
    // The pointer timer ticks ten times a second and the follow timer every 10 ms. Neither is
    // started here.
    pointerTimer->setInterval(100);
    followTimer = m_components.add(new QTimer(this), ComponentKind::NonVisual);
    followTimer->setObjectName(QStringLiteral("Timer2"));
    followTimer->setInterval(10);
    // The key hook is registered as it stands, so m_keyHook must already point to it when this
    // runs.
    m_components.add(m_keyHook, ComponentKind::NonVisual);
}

void VideoDialog::createTransportBar()
{
    ComponentRegistry &c = m_components;
    // The bar spans the window's width at y = 434 and is 53 tall, so the window's content is 782
    // by 487.
    transportPanel = c.create<Panel>(this, QStringLiteral("Panel1"), ComponentKind::Panel, QRect(0, 434, 782, 53));
    transportPanel->setBevel(Panel::Bevel::Raised);
    // A hint, where given, says more than the name: the key that does the same.
    const auto transport = [&](const char *name, TransportArt::Button art, int left, const char *caption,
                               const char *hint = nullptr) {
        // Each button is 25 square at y = 14, centred in the 53-tall bar: (53 − 25) / 2 = 14. The
        // caption passed to makeButton names the button; the optional hint only sets its tooltip.
        ImageControl *button =
            picture(c, transportPanel, QString::fromLatin1(name), QRect(left, 14, 25, 25), TransportArt::button(art));
        button->makeButton(ImageControl::ButtonRole::Button, QString::fromUtf8(caption));
        if (hint)
            button->setToolTip(QString::fromUtf8(hint));
        return button;
    };
    using Art = TransportArt::Button;
    // The lefts step by 32, except Play, Pause and Stop, which step by 24 as a tighter group. "+"
    // and "−" sit apart at 264 and 291.
    imFirst = transport("imFirst", Art::First, 8, "Первый кадр");
    imPrev1 = transport("imPrev1", Art::Previous, 40, "Предыдущий кадр", "Предыдущий кадр (стрелка влево)");
    imPlay = transport("imPlay", Art::Play, 72, "Воспроизвести");
    imPause = transport("imPause", Art::Pause, 96, "Пауза", "Пауза или воспроизведение (пробел)");
    imStop = transport("imStop", Art::Stop, 120, "Стоп");
    imNext1 = transport("imNext1", Art::Next, 152, "Следующий кадр", "Следующий кадр (стрелка вправо)");
    imLast = transport("imLast", Art::Last, 184, "Последний кадр");
    imPlus = transport("imPlus", Art::Enlarge, 264, "Увеличить рамку");
    imMinus = transport("imMinus", Art::Shrink, 291, "Уменьшить рамку");

    // The inner panel runs from 386 to 782, the bar's right edge. Its buttons, placed by their
    // lefts (6, 124, 214, 310), leave 6-pixel gaps and a 6-pixel margin on the right (396 − 390).
    buttonPanel =
        c.create<Panel>(transportPanel, QStringLiteral("Panel6"), ComponentKind::Panel, QRect(386, 0, 396, 53));
    cancelButton = pushButton(c, buttonPanel, QStringLiteral("BitBtn1"), QStringLiteral("Отмена"),
                              QRect(310, 14, 80, 25), "Прервать конвертирование всех файлов");
    skipButton = pushButton(c, buttonPanel, QStringLiteral("BitBtn2"), QStringLiteral("Пропустить"),
                            QRect(214, 14, 90, 25), "Пропустить это видео и перейти к следующему файлу (Esc)");
    doneButton = pushButton(c, buttonPanel, QStringLiteral("BitBtn3"), QStringLiteral("Готово"), QRect(124, 14, 84, 25),
                            "Закрыть окно и перейти к следующему файлу");
    saveGifButton = pushButton(c, buttonPanel, QStringLiteral("BitBtn5"), QStringLiteral("Сохранить GIF"),
                               QRect(6, 14, 112, 25), "Сохранить созданный GIF в файл");
}

void VideoDialog::createFramePages()
{
    ComponentRegistry &c = m_components;
    // The tab widget fills the column's 238 width and its top 204 pixels; the GIF column starts at
    // 204 below it.
    pc1 = c.create<QTabWidget>(framesColumn, QStringLiteral("pc1"), ComponentKind::OtherControl, QRect(0, 0, 238, 204));
    // Both tabs side by side, whole, in the column's width.
    pc1->tabBar()->setUsesScrollButtons(false);
    pc1->tabBar()->setExpanding(true);
    // The narrow padding is what lets both Russian tab titles fit in 238 pixels without scroll
    // buttons.
    pc1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    // The page is made without a parent; addTab takes it into the tab widget.
    chosenFramesTab = c.add(new QWidget, ComponentKind::TabSheet);
    chosenFramesTab->setObjectName(QStringLiteral("TabSheet1"));
    pc1->addTab(chosenFramesTab, QStringLiteral("Выбранные кадры"));

    createLabel(c, chosenFramesTab, QStringLiteral("Label4"), QStringLiteral("Всего выбрано кадров:"),
                QRect(4, 4, 150, 16));
    lbCountPics =
        createLabel(c, chosenFramesTab, QStringLiteral("lbCountPics"), QStringLiteral("0"), QRect(158, 4, 60, 16));
    lbCountPics->setFont(boldOf(lbCountPics));
    // The black rectangle lies behind imSelect1, which covers almost the same place. The three
    // slots, made later, are stacked above both within the 24 to 108 band.
    shape(c, chosenFramesTab, QStringLiteral("Shape1"), QRect(2, 24, 228, 84), Qt::black);
    imSelect1 = c.create<ImageControl>(chosenFramesTab, QStringLiteral("imSelect1"), ComponentKind::Image,
                                       QRect(2, 24, 227, 84));
    // The slots are 69, 72 and 69 wide, spanning 5–74, 78–150 and 157–226. The labels below reuse
    // each slot's left and width at y = 110, just under the black backdrop's bottom edge at 108.
    const QRect places[] = {QRect(5, 31, 69, 69), QRect(78, 31, 72, 69), QRect(157, 31, 69, 69)};
    // A slot is a button: its frame is the one "-" removes. It shows the frame whole.
    const auto slot = [&](const char *name, const QRect &place, const char *caption) {
        ImageControl *control = picture(c, chosenFramesTab, QString::fromLatin1(name), place, QImage());
        control->setProportional(true);
        control->makeButton(ImageControl::ButtonRole::Button, QString::fromUtf8(caption));
        control->setToolTip(QStringLiteral("Выделить кадр: кнопка «-» уберёт его"));
        return control;
    };
    imSel1 = slot("imSel1", places[0], "Кадр полосы 1");
    imSel2 = slot("imSel2", places[1], "Кадр полосы 2");
    imSel3 = slot("imSel3", places[2], "Кадр полосы 3");
    // The row at y = 134 runs "<=" 4–34, "+" 38–68, "−" 72–102, "Очистить" 106–192 and "=>"
    // 196–226, with 4-pixel gaps.
    sbPrev = signButton(c, chosenFramesTab, QStringLiteral("sbPrev"), QStringLiteral("<="), QRect(4, 134, 30, 25),
                        "Предыдущие кадры");
    sbNext = signButton(c, chosenFramesTab, QStringLiteral("sbNext"), QStringLiteral("=>"), QRect(196, 134, 30, 25),
                        "Следующие кадры");
    sbAdd = signButton(c, chosenFramesTab, QStringLiteral("sbAdd"), QStringLiteral("+"), QRect(38, 134, 30, 25),
                       "Добавить текущий кадр");
    sbDelete = signButton(c, chosenFramesTab, QStringLiteral("sbDelete"), QStringLiteral("-"), QRect(72, 134, 30, 25),
                          "Удалить кадр, выделенный в полосе");
    sbClear = flatButton(c, chosenFramesTab, QStringLiteral("sbClear"), QStringLiteral("Очистить"),
                         QRect(106, 134, 86, 25), "Убрать из полосы все выбранные кадры");
    const auto slotLabel = [&](const char *name, const QRect &slot) {
        QLabel *label = createLabel(c, chosenFramesTab, QString::fromLatin1(name), QString(),
                                    QRect(slot.left(), 110, slot.width(), 16));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    lbFrame1 = slotLabel("lbFrame1", places[0]);
    lbFrame2 = slotLabel("lbFrame2", places[1]);
    lbFrame3 = slotLabel("lbFrame3", places[2]);
    // With no frames chosen yet (the count label reads 0), only "+" starts enabled in this row.
    for (QToolButton *button : {sbPrev, sbDelete, sbClear, sbNext})
        button->setEnabled(false);

    addRangeTab = c.add(new QWidget, ComponentKind::TabSheet);
    addRangeTab->setObjectName(QStringLiteral("TabSheet2"));
    pc1->addTab(addRangeTab, QStringLiteral("Добавить участок"));
    // Each field's caption is the name screen readers give it (its buddy).
    QLabel *firstCaption =
        createLabel(c, addRangeTab, QStringLiteral("Label6"), QStringLiteral("Начальный кадр:"), QRect(4, 5, 110, 16));
    // Both range fields start at "0"; each "+" beside them takes the current frame.
    edFirst =
        c.create<QLineEdit>(addRangeTab, QStringLiteral("edFirst"), ComponentKind::OtherControl, QRect(116, 3, 80, 20));
    firstCaption->setBuddy(edFirst);
    edFirst->setText(QStringLiteral("0"));
    takeFirstButton = signButton(c, addRangeTab, QStringLiteral("SpeedButton5"), QStringLiteral("+"),
                                 QRect(200, 3, 25, 20), "Взять текущий кадр как начальный");
    QLabel *lastCaption =
        createLabel(c, addRangeTab, QStringLiteral("Label7"), QStringLiteral("Конечный кадр:"), QRect(4, 27, 110, 16));
    edLast =
        c.create<QLineEdit>(addRangeTab, QStringLiteral("edLast"), ComponentKind::OtherControl, QRect(116, 25, 80, 20));
    lastCaption->setBuddy(edLast);
    edLast->setText(QStringLiteral("0"));
    takeLastButton = signButton(c, addRangeTab, QStringLiteral("SpeedButton6"), QStringLiteral("+"),
                                QRect(200, 25, 25, 20), "Взять текущий кадр как конечный");
    countLabel = createLabel(c, addRangeTab, QStringLiteral("Label8"), QStringLiteral("Количество кадров:"),
                             QRect(20, 80, 128, 16));
    se1 = spinEdit(c, addRangeTab, QStringLiteral("se1"), QRect(150, 77, 60, 20), 5);
    countLabel->setBuddy(se1);
    skipLabel = createLabel(c, addRangeTab, QStringLiteral("Label9"), QStringLiteral("Шаг k (кадров):"),
                            QRect(20, 131, 128, 16));
    // The step field and its caption start disabled because rb1, the divide-into-n mode, starts
    // checked. The two radio buttons share addRangeTab as parent, so Qt's auto-exclusivity lets
    // only one be on.
    se2 = spinEdit(c, addRangeTab, QStringLiteral("se2"), QRect(150, 128, 60, 20), 5);
    skipLabel->setBuddy(se2);
    skipLabel->setEnabled(false);
    se2->setEnabled(false);
    rb1 = c.create<WrappingRadioButton>(addRangeTab, QStringLiteral("rb1"), ComponentKind::RadioButton,
                                        QRect(4, 48, 226, 28));
    rb1->setText(QStringLiteral("Разделить участок на неск. кадров:"));
    rb1->setChecked(true);
    skipRadio = c.create<WrappingRadioButton>(addRangeTab, QStringLiteral("RadioButton2"), ComponentKind::RadioButton,
                                              QRect(4, 99, 226, 28));
    skipRadio->setText(QStringLiteral("Брать каждый k-й кадр участка:"));
    // The add button, at 154–228, shares its row with the reverse-order box, which ends at 152.
    addRangeButton = pushButton(c, addRangeTab, QStringLiteral("Button1"), QStringLiteral("Добавить"),
                                QRect(154, 151, 74, 23), "Добавить кадры участка в полосу");
    cbObratn =
        c.create<QCheckBox>(addRangeTab, QStringLiteral("cbObratn"), ComponentKind::CheckBox, QRect(4, 153, 148, 18));
    cbObratn->setText(QStringLiteral("В обратном порядке"));
}

void VideoDialog::createGifColumn()
{
    ComponentRegistry &c = m_components;
    // The GIF column fills the frames column below the tabs: 204 + 230 = 434.
    auto *gifColumn =
        c.create<Panel>(framesColumn, QStringLiteral("Panel5"), ComponentKind::Panel, QRect(0, 204, 238, 230));
    QLabel *delayCaption =
        createLabel(c, gifColumn, QStringLiteral("Label2"), QStringLiteral("Задержка (мс):"), QRect(4, 7, 140, 16));
    // Milliseconds a frame is shown; the GIF keeps the nearest hundredth of a second, 1 to 9999.
    seSpeed = spinEdit(c, gifColumn, QStringLiteral("seSpeed"), QRect(148, 4, 64, 21), 200);
    // The wider limits are set after spinEdit's 1 to 9999, so the 200 already set stays. 10 ms is
    // one hundredth and 99990 ms is 9999 hundredths. The default 200 is 20 hundredths, and each
    // step of 10 moves one hundredth. Five characters fit 99990.
    seSpeed->setRange(10, 99990);
    seSpeed->setMaxLength(5);
    seSpeed->setSingleStep(10);
    delayCaption->setBuddy(seSpeed);
    QLabel *gifCaption =
        createLabel(c, gifColumn, QStringLiteral("Label3"), QStringLiteral("Созданный GIF:"), QRect(4, 60, 140, 16));
    gifCaption->setFont(boldOf(gifCaption));
    btnCreateGIF = pushButton(c, gifColumn, QStringLiteral("btnCreateGIF"), QStringLiteral("Создать GIF"),
                              QRect(4, 31, 112, 25), "Собрать GIF из выбранных кадров");
    // GIF creation starts disabled, as no frames are chosen yet.
    btnCreateGIF->setEnabled(false);
    // The whole GIF, however tall or wide, plays in the preview.
    gifPreview = picture(c, gifColumn, QStringLiteral("Image2"), QRect(41, 74, 155, 155), QImage());
    gifPreview->setProportional(true);
}

void VideoDialog::createPictureArea()
{
    ComponentRegistry &c = m_components;
    // The picture area stacks the range bar (0–20), the film frame (20–355) and the scale panel
    // (355–434): 20 + 335 + 79 = 434.
    auto *pictureArea = c.create<Panel>(this, QStringLiteral("Panel3"), ComponentKind::Panel, QRect(0, 0, 544, 434));
    auto *rangeBar = c.create<Panel>(pictureArea, QStringLiteral("Panel4"), ComponentKind::Panel, QRect(0, 0, 544, 20));
    // The band's, markers', scale's and pointer's lefts and widths come from the timeline's
    // layout, so the controls sit where the timeline's own numbers place them.
    const FilmTimeline::Layout &layout = m_timeline.layout();
    shpMain = shape(c, rangeBar, QStringLiteral("shpMain"), QRect(layout.mainLeft, 4, layout.mainWidth, 9),
                    QColor(0xa6, 0xca, 0xf0));
    imPath = picture(c, rangeBar, QStringLiteral("imPath"), QRect(8, 4, 129, 9), TransportArt::rangeBar());
    // Mouse tracking delivers moves with no button pressed, and the open-hand cursor marks the bar
    // as something to drag.
    imPath->setCursor(Qt::OpenHandCursor);
    imPath->setMouseTracking(true);
    imPointer1 = picture(c, rangeBar, QStringLiteral("imPointer1"), QRect(0, 2, layout.markerWidth, 13),
                         TransportArt::filmMarker());
    // The marker is made last, so it is drawn on top, but mouse events pass through it to the
    // controls beneath.
    imPointer1->setAttribute(Qt::WA_TransparentForMouseEvents);

    paShkala = c.create<Panel>(pictureArea, QStringLiteral("paShkala"), ComponentKind::Panel, QRect(0, 355, 544, 79));
    // The scale art is drawn at scaleWidth by 17, the control's own size, so stretching it changes
    // nothing. The 25-tall pointer overlaps it from the same top.
    imShkala = picture(c, paShkala, QStringLiteral("imShkala"), QRect(layout.scaleLeft, 8, layout.scaleWidth, 17),
                       TransportArt::scale(layout.scaleWidth, 17));
    imPointer = picture(c, paShkala, QStringLiteral("imPointer"), QRect(layout.scaleLeft, 8, layout.pointerWidth, 25),
                        TransportArt::scalePointer());
    lb1 = createLabel(c, paShkala, QStringLiteral("lb1"), QStringLiteral("0"), QRect(8, 34, 90, 14));
    // lb2 is centred on the panel's middle, since 227 + 90 / 2 = 272 = 544 / 2. lb3 is
    // right-aligned, ending at 537.
    lb2 = createLabel(c, paShkala, QStringLiteral("lb2"), QStringLiteral("0"), QRect(227, 34, 90, 14));
    lb2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lb3 = createLabel(c, paShkala, QStringLiteral("lb3"), QStringLiteral("0"), QRect(447, 34, 90, 14));
    lb3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    createLabel(c, paShkala, QStringLiteral("Label5"), QStringLiteral("Текущий кадр:"), QRect(8, 55, 96, 16));
    lbFrame = createLabel(c, paShkala, QStringLiteral("lbFrame"), QStringLiteral("0"), QRect(106, 55, 70, 16));
    lbFrame->setFont(boldOf(lbFrame));
    QLabel *goToCaption = createLabel(c, paShkala, QStringLiteral("Label10"), QStringLiteral("Перейти к кадру:"),
                                      QRect(228, 55, 118, 16));
    seFrame =
        c.create<SpinEdit>(paShkala, QStringLiteral("seFrame"), ComponentKind::OtherControl, QRect(348, 52, 96, 21));
    goToCaption->setBuddy(seFrame);
    // The spin box allows the whole int range and so limits nothing; any typed number reaches the
    // go-to step as typed.
    seFrame->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    seFrame->setValue(0);
    goToFrameButton = flatButton(c, paShkala, QStringLiteral("SpeedButton1"), QStringLiteral("Перейти"),
                                 QRect(448, 50, 88, 25), "Перейти к набранному кадру");
    filmFrame = c.create<Panel>(pictureArea, QStringLiteral("Panel7"), ComponentKind::Panel, QRect(0, 20, 544, 335));
    filmFrame->setColor(Qt::black);
    // The display is inset one pixel on each side (542 × 333 inside 544 × 335), leaving a
    // one-pixel black border from the frame's colour.
    paFilm = c.create<FilmDisplay>(filmFrame, QStringLiteral("paFilm"), ComponentKind::Panel, QRect(1, 1, 542, 333));
    // The selection outline is a child of the display, so its coordinates are the picture's. It
    // starts 100 square at the origin, and its move cursor marks it as something to drag.
    imSel = c.create<QWidget>(paFilm, QStringLiteral("imSel"), ComponentKind::Image, QRect(0, 0, 100, 100));
    imSel->setCursor(Qt::SizeAllCursor);
}

// Tab goes through the picture's controls, the transport bar, the frame pages and the GIF
// column, then the dialog's buttons from left to right.
void VideoDialog::setReadingOrder()
{
    // The list holds 36 widgets. Each radio button is followed by its own field, and the four
    // dialog buttons follow their lefts (6, 124, 214, 310).
    const QList<QWidget *> order = {
        seFrame,         goToFrameButton, imFirst,        imPrev1,      imPlay,        imPause,    imStop,
        imNext1,         imLast,          imPlus,         imMinus,      pc1,           imSel1,     imSel2,
        imSel3,          sbPrev,          sbAdd,          sbDelete,     sbClear,       sbNext,     edFirst,
        takeFirstButton, edLast,          takeLastButton, rb1,          se1,           skipRadio,  se2,
        cbObratn,        addRangeButton,  seSpeed,        btnCreateGIF, saveGifButton, doneButton, skipButton,
        cancelButton};
    // Each widget is chained to the one before it, giving 35 calls for 36 widgets. Starting at 1
    // makes a list of fewer than two do nothing. Every control must already exist when this runs.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
