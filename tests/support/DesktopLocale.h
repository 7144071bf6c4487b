// The desktop's locale (LC_ALL) for as long as the object lives: a first start of the window
// picks its language from it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class DesktopLocale {
public:
    explicit DesktopLocale(const char *locale) : m_saved(qgetenv("LC_ALL")) { qputenv("LC_ALL", locale); }
    ~DesktopLocale() { m_saved.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", m_saved); }
    DesktopLocale(const DesktopLocale &) = delete;
    DesktopLocale &operator=(const DesktopLocale &) = delete;

private:
    QByteArray m_saved;
};
