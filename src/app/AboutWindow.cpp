// The About window's components by the names language and skin files give them:
//   name                       control                                 handler
//   fmAbout                    the window (AboutWindow)
//   Image1                     background picture
//   Label1, Label6             the program's name and version (never translated)
//   Label2                     its purpose
//   Label4, Label8             captions of the web and mail addresses
//   Label7, Label5             the web and mail addresses (never translated)
//   Label9, Label20            the author's caption and name
//   SpeedButton1               OK                                      accept
#include "app/AboutWindow.h"

#include "widgets/ImageControl.h"
#include "widgets/Label.h"

#include <QApplication>
#include <QToolButton>

namespace {

const int kNeverTranslated = 11111;
const QColor kAqua(0x00, 0xff, 0xff);
const QColor kFuchsia(0xff, 0x00, 0xff);
const QColor kSkyBlue(0xa6, 0xca, 0xf0);

struct AboutLabel {
    const char *name;
    const char *text;
    QRect place;
    QColor color;
    int pixelSize; // 0: the window's own face
    bool bold;
    bool italic;
    bool underline;
    Qt::Alignment alignment;
    int tag;
};

// In the order the window owns them.
const AboutLabel kLabels[] = {
    {"Label1", "Quorvex", QRect(4, 4, 365, 36), kAqua, 27, true, true, false, Qt::AlignHCenter, kNeverTranslated},
    {"Label2", "Программа предназначена для изменения размеров картинок для мобильных телефонов.",
     QRect(8, 62, 361, 58), kSkyBlue, 15, true, true, false, Qt::AlignHCenter, 0},
    {"Label4", "По всем вопросам обращаться по адресу:", QRect(8, 152, 217, 33), kSkyBlue, 0, false, false, false,
     Qt::AlignRight, 0},
    {"Label5", "dev@quorvex.example", QRect(224, 200, 156, 16), kAqua, 0, true, false, true, Qt::AlignLeft,
     kNeverTranslated},
    {"Label6", "Version 4.0", QRect(8, 39, 361, 25), kFuchsia, 19, true, false, false, Qt::AlignHCenter,
     kNeverTranslated},
    {"Label7", "quorvex.example", QRect(232, 168, 140, 16), kAqua, 0, true, false, true, Qt::AlignLeft,
     kNeverTranslated},
    {"Label8", "или по E-Mail:", QRect(117, 184, 108, 16), kSkyBlue, 0, false, false, false, Qt::AlignRight, 0},
    {"Label9", "Автор программы:", QRect(8, 121, 200, 16), kSkyBlue, 0, true, false, false, Qt::AlignLeft, 0},
    {"Label20", "Quorvex developers", QRect(8, 136, 250, 16), kSkyBlue, 0, false, false, false, Qt::AlignLeft,
     kNeverTranslated},
};

} // namespace

AboutWindow::AboutWindow() : m_components(this)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(382, 276);
    setModal(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    auto *background =
        m_components.create<ImageControl>(this, QStringLiteral("Image1"), ComponentKind::Image, QRect(0, 0, 382, 276));
    background->setStretch(true);
    for (const AboutLabel &entry : kLabels) {
        QLabel *label = createLabel(m_components, this, QString::fromLatin1(entry.name), QString::fromUtf8(entry.text),
                                    entry.place, entry.tag);
        QFont face(entry.pixelSize ? QStringLiteral("Times New Roman") : font().family());
        if (entry.pixelSize)
            face.setPixelSize(entry.pixelSize);
        face.setBold(entry.bold);
        face.setItalic(entry.italic);
        face.setUnderline(entry.underline);
        label->setFont(face);
        label->setAlignment(entry.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, entry.color);
        label->setPalette(text);
        if (entry.underline)
            label->setCursor(Qt::PointingHandCursor);
    }

    auto *ok = m_components.create<QToolButton>(this, QStringLiteral("SpeedButton1"), ComponentKind::SpeedButton,
                                                QRect(88, 232, 201, 33));
    ok->setText(QStringLiteral("OK"));
    ok->setAutoRaise(true);
    ok->setCursor(Qt::PointingHandCursor);
    QFont bold = ok->font();
    bold.setBold(true);
    bold.setPixelSize(19);
    ok->setFont(bold);
    QPalette okPalette = ok->palette();
    okPalette.setColor(QPalette::ButtonText, kAqua);
    ok->setPalette(okPalette);
    connect(ok, &QToolButton::clicked, this, &QDialog::accept);
}

AboutWindow *AboutWindow::find()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<AboutWindow *>(window))
            return about;
    }
    return nullptr;
}
