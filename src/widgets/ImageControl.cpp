/*
 * A widget that keeps one source picture and turns it, in rebuild, into the pixmap it draws, cut
 * out by key colour when transparent. paintEvent draws that pixmap at its own size, stretched, or
 * proportionally. A GIF of several frames is played by an owned GifPlayback whose frames come back
 * through showFrame into the same rebuild. The button role sets the focus policy and what the
 * accessible interface, installed in the constructor, reports.
 */
#include "widgets/ImageControl.h"

#include "gif/GifImage.h"
#include "picture/Resampler.h"
#include "widgets/GifPlayback.h"
#include "widgets/ImageControlAccessible.h"
#include "widgets/NamedControl.h"

#include <QAccessible>
#include <QPainter>

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    ImageControlAccessible::install();
}

ImageControl::~ImageControl() = default;

void ImageControl::setPicture(const QImage &picture)
{
    // Resetting the playback destroys it, which stops its timer before the still picture replaces
    // its frames.
    m_playback.reset();
    showFrame(picture);
}

void ImageControl::setAnimation(std::shared_ptr<const TGIFImage> gif)
{
    m_playback.reset();
    if (gif->count() < 2 || !gif->drawOptions().testFlag(TGIFDrawOption::PlayFrames)) {
        showFrame(gif->bitmap());
        return;
    }
    // The underlay is filled with the control's background colour, so the transparent parts of
    // frames show what the control shows under them.
    const QRgb background = palette().color(backgroundRole()).rgb();
    QImage underlay(gif->width(), gif->height(), QImage::Format_RGB32);
    underlay.fill(background);
    // The callback uses this; the playback is owned by the control, so the callback cannot outlive
    // it.
    m_playback = std::make_unique<GifPlayback>(std::move(gif), underlay, background,
                                               [this](const QImage &frame) { showFrame(frame); });
}

void ImageControl::showFrame(const QImage &picture)
{
    m_picture = picture;
    rebuild();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::setProportional(bool proportional)
{
    m_proportional = proportional;
    update();
}

void ImageControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    rebuild();
}

void ImageControl::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    rebuild();
}

void ImageControl::makeButton(ButtonRole role, const QString &name)
{
    setCursor(Qt::PointingHandCursor);
    setButtonRole(role);
    NamedControl::setName(this, name);
    setToolTip(name);
}

void ImageControl::setButtonRole(ButtonRole role)
{
    m_buttonRole = role;
    takeFocusByRole();
}

void ImageControl::setChosen(bool chosen)
{
    // Returns early when nothing changes, so screen readers hear a state change only when the
    // chosen flag really flips.
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    takeFocusByRole();
    QAccessible::State changed;
    // The change event names only the state the role uses: checked for a choice, selected for a
    // page tab.
    changed.checked = m_buttonRole == ButtonRole::Choice;
    changed.selected = m_buttonRole == ButtonRole::PageTab;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ImageControl::takeFocusByRole()
{
    const bool takesFocus = m_buttonRole == ButtonRole::Button || m_buttonRole == ButtonRole::PageTab ||
                            (m_buttonRole == ButtonRole::Choice && m_chosen);
    // TabFocus, not StrongFocus, so a click never moves the focus to the picture.
    setFocusPolicy(takesFocus ? Qt::TabFocus : Qt::NoFocus);
}

void ImageControl::rebuild()
{
    // Any change to the source or to transparency drops the scaled preview; drawPicture makes it
    // again when it is needed.
    m_scaledPreview = QPixmap();
    if (m_picture.isNull()) {
        m_shown = QPixmap();
    } else if (m_transparent) {
        QImage keyed = m_picture.convertToFormat(QImage::Format_ARGB32);
        // The key is the bottom-left pixel forced to be opaque, and each pixel is compared the
        // same way, so alpha never stops a pixel from matching; each match becomes fully
        // transparent.
        const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xff000000u;
        for (int y = 0; y < keyed.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x) {
                if ((row[x] | 0xff000000u) == key)
                    row[x] = 0;
            }
        }
        m_shown = QPixmap::fromImage(keyed);
    } else {
        m_shown = QPixmap::fromImage(m_picture);
    }
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_shown.isNull())
        drawPicture(painter);
    if (hasFocus())
        drawFocusFrame(painter);
}

void ImageControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Stretched skin pictures repeat or drop whole pixels, so that their key colour stays exact;
// a proportional preview shows what a file holds, scaled by the program's filter.
void ImageControl::drawPicture(QPainter &painter)
{
    if (m_stretch && m_proportional) {
        QRect place(QPoint(), m_shown.size().scaled(size(), Qt::KeepAspectRatio));
        place.moveCenter(rect().center());
        // Transparent pictures and an empty place use the painter's smooth scaling instead of the
        // resampler.
        if (m_transparent || place.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(place, m_shown);
            return;
        }
        // In the screen's own pixels, which are more than the window's at a scale above 1.
        const qreal ratio = devicePixelRatioF();
        // For example, a 200x150 place at ratio 1.5 needs a 300x225 preview; it is resampled only
        // when this size differs from the one kept.
        const QSize pixels = (QSizeF(place.size()) * ratio).toSize();
        if (m_scaledPreview.size() != pixels) {
            m_scaledPreview = QPixmap::fromImage(Resampler::scaled(m_picture, pixels));
            m_scaledPreview.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(place.topLeft(), m_scaledPreview);
    } else if (m_stretch) {
        painter.drawPixmap(rect(), m_shown);
    } else {
        painter.drawPixmap(0, 0, m_shown);
    }
}

// Dashes of white over a black line, seen on whatever colours a skin gives the picture.
void ImageControl::drawFocusFrame(QPainter &painter)
{
    // Shrunk by one so that the right and bottom lines of a one-pixel pen fall inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(frame);
}
