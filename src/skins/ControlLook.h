// The look of one control as skin files see it: background and text colours as colour
// numbers, the font's size in points and its face name, and an image's transparency and
// picture. Colours are the control's palette roles; one the control takes from the desktop
// reads as the system colour of that role.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace ControlLook {
int color(const QWidget *control);
void setColor(QWidget *control, int number);
int fontColor(const QWidget *control);
void setFontColor(QWidget *control, int number);
// In points; a size below 1 leaves the font as it is.
int fontSize(const QWidget *control);
void setFontSize(QWidget *control, int size);
QString fontName(const QWidget *control);
void setFontName(QWidget *control, const QString &name);

// Only picture controls have these; anything else reads as opaque and keeps its look.
bool transparent(const QWidget *control);
void setTransparent(QWidget *control, bool transparent);
void setPicture(QWidget *control, const QImage &picture);
} // namespace ControlLook
