#include "skins/ControlLook.h"

#include "skins/SkinColor.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QWidget>

namespace {

int colorOf(const QWidget *control, QPalette::ColorRole role)
{
    // A colour that is the desktop's own reads as the system colour, so the control keeps
    // following the desktop when a template written from it is applied.
    const QColor color = control->palette().color(QPalette::Active, role);
    if (!control->palette().isBrushSet(QPalette::Active, role) &&
        color == QApplication::palette().color(QPalette::Active, role))
        return SkinColor::systemNumberOf(role);
    return SkinColor::numberOf(color);
}

// The colour of the active and inactive window; a disabled control keeps its greyed look.
void setColorOf(QWidget *control, QPalette::ColorRole role, int number)
{
    if (number == colorOf(control, role))
        return;
    const std::optional<QColor> color = SkinColor::fromNumber(number, QApplication::palette());
    if (!color)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Active, role, *color);
    palette.setColor(QPalette::Inactive, role, *color);
    control->setPalette(palette);
}

} // namespace

namespace ControlLook {

int color(const QWidget *control)
{
    return colorOf(control, control->backgroundRole());
}

void setColor(QWidget *control, int number)
{
    setColorOf(control, control->backgroundRole(), number);
}

int fontColor(const QWidget *control)
{
    return colorOf(control, control->foregroundRole());
}

void setFontColor(QWidget *control, int number)
{
    setColorOf(control, control->foregroundRole(), number);
}

int fontSize(const QWidget *control)
{
    const QFont &font = control->font();
    if (font.pointSize() > 0)
        return font.pointSize();
    // A face sized in pixels reads as its size in points on this screen.
    return qRound(font.pixelSize() * 72.0 / control->logicalDpiY());
}

void setFontSize(QWidget *control, int size)
{
    if (size <= 0 || size == fontSize(control))
        return;
    QFont font = control->font();
    font.setPointSize(size);
    control->setFont(font);
}

QString fontName(const QWidget *control)
{
    return control->font().family();
}

void setFontName(QWidget *control, const QString &name)
{
    if (name.isEmpty() || name == fontName(control))
        return;
    QFont font = control->font();
    font.setFamily(name);
    control->setFont(font);
}

bool transparent(const QWidget *control)
{
    const auto *image = qobject_cast<const ImageControl *>(control);
    return image && image->transparent();
}

void setTransparent(QWidget *control, bool transparent)
{
    auto *image = qobject_cast<ImageControl *>(control);
    if (image && image->transparent() != transparent)
        image->setTransparent(transparent);
}

void setPicture(QWidget *control, const QImage &picture)
{
    if (auto *image = qobject_cast<ImageControl *>(control))
        image->setPicture(picture);
}

} // namespace ControlLook
