// A window's look as designed, before any skin: the bounds, colours, fonts, transparency and
// pictures of every control a skin file can change, taken once and put back before another skin
// is applied. A skin then changes what its file names over the designed look, never over the
// skin before it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class ComponentRegistry;

class DesignedLook {
public:
    explicit DesignedLook(const ComponentRegistry &window);

    // Whether the look was taken of this window (and not of one closed since at the same place).
    bool isOf(const ComponentRegistry &window) const;
    void restore() const;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        QPalette palette;
        bool fillsBackground;
        QFont font;
        bool transparent;
        QImage picture;
        bool isImage;
    };
    QPointer<QWidget> m_window;
    std::vector<Control> m_controls;
};
