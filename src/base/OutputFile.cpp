#include "base/OutputFile.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "base/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Temporary names differ between processes (the process id) and between the threads of one
// process (the counter); a name left by a process that was killed is passed over.
QByteArray temporaryPath(const QString &path, int attempt)
{
    static std::atomic<unsigned> counter{0};
    const QFileInfo info(path);
    // A part of the name only, so that a name near the system's length limit still fits.
    const QString name =
        QStringLiteral(".%1.%2-%3-%4.part").arg(info.fileName().left(64)).arg(::getpid()).arg(counter++).arg(attempt);
    return QFile::encodeName(QDir(info.path()).filePath(name));
}

} // namespace

OutputFile::OutputFile(QString path) : m_path(std::move(path))
{
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_partial = temporaryPath(m_path, attempt);
        // 0666 less the umask, as any new file the user makes.
        m_fd = ::open(m_partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && (errno != EEXIST || attempt >= 100)) {
            const int error = errno;
            m_partial.clear();
            fail(error);
        }
    }
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_partial.isEmpty())
        ::unlink(m_partial.constData());
    m_partial.clear();
}

void OutputFile::fail(int error)
{
    discard();
    throw AppError(Reasons::text("ReasonCannotCreate").arg(QDir::toNativeSeparators(m_path), systemReason(error)));
}

void OutputFile::write(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A write short of a full disk or the file-size limit is followed by one that
        // fails with the reason.
        if (written < 0)
            fail(errno);
        if (written == 0)
            fail(ENOSPC);
        data += written;
        size -= written;
    }
}

void OutputFile::commit()
{
    if (::fdatasync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (::rename(m_partial.constData(), QFile::encodeName(m_path).constData()) != 0)
        fail(errno);
    m_partial.clear();
}

void writeOutputFile(const QString &path, const QByteArray &bytes)
{
    OutputFile file(path);
    file.write(bytes);
    file.commit();
}
