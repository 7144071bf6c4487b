// A hook that sees every tooltip of the program before it is shown: installed on the
// application, it hands each tooltip request to a function, which may show the tooltip in
// its own way and say so, or leave it to the usual display.
#pragma once

#include <QObject>

#include <functional>

class ToolTipHook : public QObject {
public:
    // Receives the object the tooltip is asked for; true when it has dealt with it.
    using Handler = std::function<bool(QObject *receiver)>;

    // Installed for as long as the owner lives.
    ToolTipHook(QObject *owner, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};
