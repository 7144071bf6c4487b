// Draws the pictures of the shipped skins: Skins/default/, the program's own look as it draws
// it when no skin is installed, and Skins/Light/. Pictures with see-through parts are laid on
// the grey of the dialog's panels, which their skins then name as transparent.
//
//   skin-pictures <Skins folder>
#include "LightSkinArt.h"
#include "app/BuiltInArt.h"
#include "video/TransportArt.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

const QColor kPanelGrey(0xef, 0xef, 0xef);

// The picture laid on the panels' grey. Where its lower-left pixel lets the grey through,
// that pixel is all grey, since an image control leaves out the colour of that pixel when
// transparent.
QImage onPanel(const QImage &picture)
{
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(kPanelGrey);
    QPainter(&laid).drawImage(0, 0, picture);
    if (picture.pixelColor(0, picture.height() - 1).alpha() < 255)
        laid.setPixelColor(0, laid.height() - 1, kPanelGrey);
    return laid;
}

bool save(const QString &folder, const char *name, const QImage &picture)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "skin-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

// The video dialog's pictures, each drawn as `style` makes it.
bool saveVideoPictures(const QString &folder, const std::function<QImage(const QImage &)> &style)
{
    using TransportArt::Button;
    const std::pair<const char *, Button> buttons[] = {
        {"first.png", Button::First}, {"prev.png", Button::Previous}, {"play.png", Button::Play},
        {"pause.png", Button::Pause}, {"stop.png", Button::Stop},     {"next.png", Button::Next},
        {"last.png", Button::Last},   {"plus.png", Button::Enlarge},  {"minus.png", Button::Shrink},
    };
    bool ok = true;
    for (const auto &[name, button] : buttons)
        ok &= save(folder, name, onPanel(style(TransportArt::button(button))));
    ok &= save(folder, "path.png", onPanel(style(TransportArt::rangeBar())));
    ok &= save(folder, "pointer1.png", onPanel(style(TransportArt::filmMarker())));
    ok &= save(folder, "shkala.png", onPanel(style(TransportArt::scale(529, 17))));
    ok &= save(folder, "pointer.png", onPanel(style(TransportArt::scalePointer())));
    return ok;
}

bool saveDefault(const QString &folder)
{
    using BuiltInArt::Glyph;
    bool ok = save(folder, "fon.png", BuiltInArt::windowBackground(QSize(760, 557)));
    ok &= save(folder, "active.png", BuiltInArt::tab(true, QSize(185, 25)));
    ok &= save(folder, "passive.png", BuiltInArt::tab(false, QSize(185, 25)));
    ok &= save(folder, "button.png", BuiltInArt::exitButton(QSize(73, 25)));
    ok &= save(folder, "minimize.png", BuiltInArt::titleButton(Glyph::Minimise));
    ok &= save(folder, "close.png", BuiltInArt::titleButton(Glyph::Close));
    ok &= save(folder, "help.png", BuiltInArt::titleButton(Glyph::Help));
    ok &= save(folder, "prop.png", BuiltInArt::titleButton(Glyph::Settings));
    ok &= save(folder, "top.png", BuiltInArt::titleButton(Glyph::StayOnTop));
    return saveVideoPictures(folder, [](const QImage &picture) { return picture; }) && ok;
}

bool saveLight(const QString &folder)
{
    using LightSkinArt::Glyph;
    bool ok = save(folder, "background.png", LightSkinArt::windowBackground());
    ok &= save(folder, "active.png", LightSkinArt::tab(true));
    ok &= save(folder, "passive.png", LightSkinArt::tab(false));
    ok &= save(folder, "button.png", LightSkinArt::exitButton());
    ok &= save(folder, "minimize.png", LightSkinArt::titleButton(Glyph::Minimise));
    ok &= save(folder, "close.png", LightSkinArt::titleButton(Glyph::Close));
    ok &= save(folder, "help.png", LightSkinArt::titleButton(Glyph::Help));
    ok &= save(folder, "prop.png", LightSkinArt::titleButton(Glyph::Settings));
    ok &= save(folder, "top.png", LightSkinArt::titleButton(Glyph::StayOnTop));
    ok &= save(folder, "page.png", LightSkinArt::page());
    ok &= save(folder, "about.png", LightSkinArt::aboutBackground());
    return saveVideoPictures(folder, LightSkinArt::warmed) && ok;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skin-pictures <Skins folder>\n");
        return 2;
    }
    const QString skins = QString::fromLocal8Bit(argv[1]);
    const QString defaultFolder = skins + QStringLiteral("/default");
    const QString lightFolder = skins + QStringLiteral("/Light");
    if (!QDir().mkpath(defaultFolder) || !QDir().mkpath(lightFolder)) {
        std::fprintf(stderr, "skin-pictures: cannot make the folders under %s\n", argv[1]);
        return 1;
    }
    return saveDefault(defaultFolder) && saveLight(lightFolder) ? 0 : 1;
}
