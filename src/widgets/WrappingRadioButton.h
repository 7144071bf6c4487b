// A radio button whose caption wraps over as many lines as its width needs, the indicator
// beside the first line; a click anywhere on it chooses it.
#pragma once

#include <QRadioButton>

class WrappingRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    // Where the caption goes in a button of that width, and the flags it is drawn with.
    QRect textRect(int width) const;
    static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
};
