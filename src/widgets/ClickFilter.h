// Clicks on widgets that have no click of their own (labels, pictures): a left-button
// press and release over the same widget, or Space or Enter while the widget has the focus
// (for the pictures that take it, see ImageControl::setButtonRole).
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class ClickFilter : public QObject {
    Q_OBJECT
public:
    // The widget's click source, made on first use and owned by the widget.
    static ClickFilter *of(QWidget *widget);
    // Runs a handler, through the handler guard, on every click of the widget.
    static void onClick(QWidget *widget, QObject *context, std::function<void()> handler);

    // Clicks the widget as the mouse or the keyboard does: a screen reader's press.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ClickFilter(QWidget *widget);

    bool m_pressed = false;
};
