// A picture control: shows a picture at its own size from the top-left corner (cut to the
// control) or stretched to the control, optionally transparent, where the colour of the
// picture's bottom-left pixel is not drawn, and optionally sizing itself to its picture.
// A picture used as a button takes the focus from the Tab key and shows it with a frame.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

class GifPlayback;
class QPainter;
class TGIFImage;

class ImageControl : public QWidget {
    Q_OBJECT
public:
    // What a picture is to the keyboard and to screen readers: a picture only, or a button,
    // a page tab, or one choice of a group (of which the keyboard reaches the chosen one).
    enum class ButtonRole { None, Button, PageTab, Choice };

    explicit ImageControl(QWidget *parent = nullptr);
    ~ImageControl() override;

    const QImage &picture() const { return m_picture; }
    // Shows a still picture; a GIF playing in the control stops at once.
    void setPicture(const QImage &picture);
    // Plays a GIF of several frames with PlayFrames set, composed on what the control shows
    // under it (its background colour); any other GIF shows its first frame. Another picture
    // or GIF, or the control's end, stops it at once.
    void setAnimation(std::shared_ptr<const TGIFImage> gif);
    bool isPlaying() const { return m_playback != nullptr; }

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool autoSize() const { return m_autoSize; }
    // A stretched picture keeps its proportions, centred and smoothly scaled (a preview).
    void setProportional(bool proportional);
    void setAutoSize(bool autoSize);

    // A picture the user clicks: the hand cursor, the button role, and a name for screen
    // readers (see NamedControl) that is also its hint until a language file makes them differ.
    void makeButton(ButtonRole role, const QString &name);
    ButtonRole buttonRole() const { return m_buttonRole; }
    // A button and a page tab take the focus from the Tab key, a choice only while chosen; the
    // mouse leaves the focus where it is. Clicks come from ClickFilter.
    void setButtonRole(ButtonRole role);
    // The page tab shown, the choice made: the one of its group that screen readers call chosen.
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void rebuild();
    void showFrame(const QImage &picture);
    void drawPicture(QPainter &painter);
    void drawFocusFrame(QPainter &painter);
    void takeFocusByRole();

    QImage m_picture;
    QPixmap m_shown; // the picture as drawn: with its key colour cut out when transparent
    // A proportional preview scaled smoothly to the size it is shown at, made again when the
    // picture or that size changes.
    QPixmap m_scaledPreview;
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_proportional = false;
    ButtonRole m_buttonRole = ButtonRole::None;
    bool m_chosen = false;
    std::unique_ptr<GifPlayback> m_playback;
};
