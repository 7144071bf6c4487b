// The video dialog's display panel `paFilm`: the frame the player shows, scaled to the
// panel, with the selection frame's white dashed outline drawn over it.
#pragma once

#include "widgets/Panel.h"

#include <QImage>

class FilmDisplay : public Panel {
    Q_OBJECT
public:
    explicit FilmDisplay(QWidget *parent = nullptr);

    void showFrame(const QImage &frame);
    void setOutline(const QRect &outline);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    QRect m_outline;
};
