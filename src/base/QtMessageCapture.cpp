#include "base/QtMessageCapture.h"

#include <QtGlobal>

#include <mutex>

namespace {

thread_local QtMessageCapture *t_capture = nullptr;
QtMessageHandler g_previous = nullptr;

} // namespace

// The handler is installed once and stays: it only looks at the capture of the calling thread.
class QtMessageCaptureHandler {
public:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (t_capture && type != QtFatalMsg)
            t_capture->m_messages << message;
        else if (g_previous)
            g_previous(type, context, message);
    }
};

QtMessageCapture::QtMessageCapture() : m_outer(t_capture)
{
    static std::once_flag installed;
    std::call_once(installed, [] { g_previous = qInstallMessageHandler(QtMessageCaptureHandler::handle); });
    t_capture = this;
}

QtMessageCapture::~QtMessageCapture()
{
    t_capture = m_outer;
}
