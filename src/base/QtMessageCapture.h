// Keeps what Qt and the libraries behind its readers say (qWarning and the like: libpng's
// "libpng error: IDAT: incorrect data check") off the terminal while one piece of work runs on
// this thread, so that it can become part of a message about the file instead. Messages from
// other threads, and from this one outside a capture, go where they went before.
#pragma once

#include <QStringList>

class QtMessageCapture {
public:
    QtMessageCapture();
    ~QtMessageCapture();
    QtMessageCapture(const QtMessageCapture &) = delete;
    QtMessageCapture &operator=(const QtMessageCapture &) = delete;

    // What was said since the capture began, in order.
    const QStringList &messages() const { return m_messages; }

private:
    friend class QtMessageCaptureHandler;
    QStringList m_messages;
    QtMessageCapture *m_outer; // a capture this one runs inside, restored at the end
};
