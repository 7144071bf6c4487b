// SIGTERM and SIGINT handled as a normal request to close: the signal only wakes the event
// loop, which then runs the given action like any other event.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class TerminationSignal : public QObject {
public:
    explicit TerminationSignal(std::function<void()> action);
    ~TerminationSignal() override;

private:
    std::function<void()> m_action;
    QSocketNotifier *m_notifier = nullptr;
};
