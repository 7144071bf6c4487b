#include "widgets/WrappingRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingRadioButton::WrappingRadioButton(QWidget *parent) : QRadioButton(parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect WrappingRadioButton::textRect(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect room(contents.left() + 2, 0, std::max(contents.width() - 2, 1), 10000);
    return fontMetrics().boundingRect(room, kTextFlags, text());
}

int WrappingRadioButton::heightForWidth(int width) const
{
    return std::max(textRect(width).bottom() + 2, QRadioButton::sizeHint().height());
}

// As wide as the button is now (its text wraps to that width), as high as the wrapped text.
QSize WrappingRadioButton::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : QRadioButton::sizeHint().width();
    return QSize(width, heightForWidth(width));
}

void WrappingRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.moveTop((fontMetrics().height() - indicator.height()) / 2 + 1);
    option.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect(width()), kTextFlags, text());
}

bool WrappingRadioButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}
