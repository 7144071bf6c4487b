// Clicks on widgets that have no click of their own (labels, pictures): a left-button
// press and release over the same widget.
#pragma once

#include <QObject>

class QWidget;

class ClickFilter : public QObject {
    Q_OBJECT
public:
    // The widget's click source, made on first use and owned by the widget.
    static ClickFilter *of(QWidget *widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ClickFilter(QWidget *widget);

    bool m_pressed = false;
};
