#include "app/TerminationSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing: it writes one byte into a socket that the event
// loop watches. The socket pair is the TerminationSignal's; this is the end it writes to.
int g_writeEnd = -1;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
}

} // namespace

void DescriptorClose::operator()(pointer descriptor) const
{
    ::close(descriptor.fd);
}

TerminationSignal::TerminationSignal(std::function<void()> action) : m_action(std::move(action))
{
    int sockets[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        return;
    m_writeEnd.reset(DescriptorClose::pointer(sockets[0]));
    m_readEnd.reset(DescriptorClose::pointer(sockets[1]));
    g_writeEnd = sockets[0];
    m_notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_readEnd.get().fd, &byte, 1);
        m_action();
    });
    struct sigaction handler = {};
    handler.sa_handler = onSignal;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &handler, nullptr);
    sigaction(SIGINT, &handler, nullptr);
}

// The handlers go before the sockets they write to; the notifier before the socket it watches.
TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    g_writeEnd = -1;
    delete m_notifier;
}
