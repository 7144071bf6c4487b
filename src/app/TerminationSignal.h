// SIGTERM and SIGINT handled as a normal request to close: the signal only wakes the event
// loop, which then runs the given action like any other event.
#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <memory>

class QSocketNotifier;

// A file descriptor owned as any other C resource: a unique_ptr whose stateless deleter closes
// it. Its "pointer" is the descriptor, -1 for none.
struct DescriptorClose {
    struct pointer {
        pointer(std::nullptr_t = nullptr) : fd(-1) {}
        explicit pointer(int descriptor) : fd(descriptor) {}
        explicit operator bool() const { return fd >= 0; }
        bool operator==(const pointer &) const = default;
        int fd;
    };
    void operator()(pointer descriptor) const;
};
using Descriptor = std::unique_ptr<int, DescriptorClose>;

class TerminationSignal : public QObject {
public:
    explicit TerminationSignal(std::function<void()> action);
    ~TerminationSignal() override;

private:
    std::function<void()> m_action;
    // The socket pair: the signal handler writes into one end, the event loop reads the other.
    Descriptor m_writeEnd;
    Descriptor m_readEnd;
    QSocketNotifier *m_notifier = nullptr;
};
