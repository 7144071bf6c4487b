// A picture control: shows a picture at its own size from the top-left corner (cut to the
// control) or stretched to the control, optionally transparent, where the colour of the
// picture's bottom-left pixel is not drawn, and optionally sizing itself to its picture.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    QImage m_picture;
    QPixmap m_shown; // the picture as drawn: with its key colour cut out when transparent
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
};
