// Outputs that the file system refuses: a full disk and a read-only one (a small tmpfs in a
// mount namespace of the test's own), the file-size limit, a folder the user may not write and
// a folder in the way of the output's name. Each refusal names the file and the system's reason
// in one format, for JPEG, GIF and video GIF outputs alike, and leaves no temporary file.
#include "CliFixture.h"

#include <QFile>

#include <unistd.h>

namespace {

enum class Fault { DiskFull, ReadOnly, FileSizeLimit, NoPermission, FolderInTheWay };

// What a case converts: the command, the input and the output's name.
struct Output {
    const char *command;
    const char *input;
    const char *output;
};

class FileSystemFaultsCliTest : public CliTest {
protected:
    // Noise, scaled up: outputs of some hundred kilobytes that no disk of the test takes.
    void SetUp() override
    {
        CliTest::SetUp();
        jpeg(QStringLiteral("photo.jpg"), 80, 60);
        const TestTools::ToolResult gif = TestTools::runTool(
            QStringLiteral("/usr/bin/convert"),
            {QStringLiteral("-size"), QStringLiteral("80x60"), QStringLiteral("xc:gray"), QStringLiteral("+noise"),
             QStringLiteral("Random"), QStringLiteral("("), QStringLiteral("-size"), QStringLiteral("80x60"),
             QStringLiteral("xc:gray"), QStringLiteral("+noise"), QStringLiteral("Random"), QStringLiteral(")"),
             QStringLiteral("-loop"), QStringLiteral("0"), in(QStringLiteral("noise.gif"))});
        ASSERT_EQ(gif.exitCode, 0) << gif.err.toStdString();
        const TestTools::ToolResult video = TestTools::runTool(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
             QStringLiteral("-i"), QStringLiteral("nullsrc=s=160x120:r=10,geq=random(1)*255:128:128"),
             QStringLiteral("-t"), QStringLiteral("0.3"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"),
             QStringLiteral("-q:v"), QStringLiteral("2"), in(QStringLiteral("noise.avi"))});
        ASSERT_EQ(video.exitCode, 0) << video.err.toStdString();
    }

    QStringList arguments(const Output &output, const QString &language) const
    {
        QStringList args{QString::fromLatin1(output.command), QStringLiteral("--size"), QStringLiteral("1000x800")};
        if (QLatin1String(output.command) == QLatin1String("video-gif"))
            args << QStringLiteral("--every") << QStringLiteral("1") << QStringLiteral("--delay")
                 << QStringLiteral("10");
        else
            args << QStringLiteral("--quality") << QStringLiteral("100");
        if (!language.isEmpty())
            args << QStringLiteral("--language") << language;
        return args << QStringLiteral("--out") << out() << in(QString::fromLatin1(output.input));
    }

    // Runs the command under the fault; `left` receives what the output folder holds after it
    // (the names of all its entries, hidden ones too).
    CliResult runUnder(Fault fault, const QStringList &args, QStringList *left)
    {
        const QString listing = dir.filePath(QStringLiteral("left.txt"));
        QFile::remove(listing);
        CliResult result;
        switch (fault) {
        case Fault::DiskFull:
        case Fault::ReadOnly: {
            // The output folder becomes a tmpfs of 64 KiB seen by this command alone; what it holds
            // is listed before the namespace, and the tmpfs with it, is gone.
            const QString options =
                fault == Fault::DiskFull ? QStringLiteral("size=64k") : QStringLiteral("ro,size=64k");
            const QString script = QStringLiteral("mount -t tmpfs -o %1 tmpfs \"$1\" || exit 99; out=$1; list=$2; "
                                                  "shift 2; \"$@\"; status=$?; ls -A \"$out\" > \"$list\"; "
                                                  "exit $status")
                                       .arg(options);
            // Root makes the namespace itself; another user is root in a user namespace of its own.
            const QStringList unshare =
                ::geteuid() == 0 ? QStringList{QStringLiteral("-m")} : QStringList{QStringLiteral("-rm")};
            result = cli(unshare +
                             QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                                         out(), listing, QStringLiteral(QUORVEX_CLI)} +
                             args,
                         {}, As::Caller, QStringLiteral("unshare"));
            *left = QString::fromUtf8(TestTools::readFile(listing)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return result;
        }
        case Fault::FileSizeLimit:
            result = cli(QStringList{QStringLiteral("--fsize=20000"), QStringLiteral(QUORVEX_CLI)} + args, {},
                         As::Caller, QStringLiteral("prlimit"));
            break;
        case Fault::NoPermission:
            result = cli(args, {}, As::Unprivileged);
            break;
        case Fault::FolderInTheWay:
            result = cli(args);
            break;
        }
        *left = QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return result;
    }
};

TEST_F(FileSystemFaultsCliTest, EachRefusalNamesTheFileAndTheSystemsReason)
{
    const Output jpegOutput{"convert", "photo.jpg", "photo.jpg"};
    const Output gifOutput{"convert", "noise.gif", "noise.gif"};
    const Output videoOutput{"video-gif", "noise.avi", "noise.gif"};
    const struct {
        Fault fault;
        Output output;
        const char *reason;
        QString language;
    } cases[] = {
        {Fault::DiskFull, jpegOutput, "No space left on device", {}},
        {Fault::DiskFull, gifOutput, "No space left on device", {}},
        {Fault::DiskFull, videoOutput, "No space left on device", {}},
        {Fault::ReadOnly, jpegOutput, "Read-only file system", {}},
        {Fault::ReadOnly, videoOutput, "Read-only file system", {}},
        {Fault::FileSizeLimit, jpegOutput, "File too large", {}},
        {Fault::FileSizeLimit, gifOutput, "File too large", {}},
        {Fault::FileSizeLimit, videoOutput, "File too large", {}},
        {Fault::NoPermission, jpegOutput, "Permission denied", {}},
        {Fault::NoPermission, videoOutput, "Permission denied", {}},
        {Fault::FolderInTheWay, jpegOutput, "Is a directory", {}},
        {Fault::FolderInTheWay, gifOutput, "Is a directory", {}},
        {Fault::FolderInTheWay, videoOutput, "Is a directory", {}},
        // In the user's language where the language file words the reason.
        {Fault::DiskFull, jpegOutput, "Не удаётся создать файл %1: На диске нет места", QStringLiteral("Russian")},
        {Fault::FolderInTheWay, videoOutput, "Не удаётся создать файл %1: Это папка", QStringLiteral("Russian")},
    };
    // The user nobody reads the pictures but may not write the output folder.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther;
    for (const QString &folder : {dir.path(), in()})
        ASSERT_TRUE(QFile::setPermissions(folder, readable));
    for (const QString &file : QDir(in()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::setPermissions(in(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadGroup | QFileDevice::ReadOther));
    for (const auto &c : cases) {
        const QString output = out(QString::fromLatin1(c.output.output));
        SCOPED_TRACE(QStringLiteral("%1 of %2 (%3)").arg(c.reason, c.output.input, c.language).toStdString());
        ASSERT_TRUE(QDir(out()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(out()));
        if (c.fault == Fault::FolderInTheWay)
            ASSERT_TRUE(QDir().mkpath(output + QStringLiteral("/inside")));
        if (c.fault == Fault::NoPermission)
            ASSERT_TRUE(QFile::setPermissions(out(), readable & ~QFileDevice::WriteOwner));

        QStringList left;
        const CliResult result = runUnder(c.fault, arguments(c.output, c.language), &left);
        ASSERT_TRUE(QFile::setPermissions(out(), readable));

        const QString text = QString::fromUtf8(c.reason);
        const QString message = text.contains(QLatin1String("%1"))
                                    ? text.arg(output)
                                    : QStringLiteral("Cannot create file %1: %2").arg(output, text);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QStringLiteral("quorvex-cli %1: %2\n").arg(c.output.command, message)))
            << result.err.toStdString();
        // Nothing half written, no temporary file: only the folder that stood in the way.
        EXPECT_EQ(left,
                  c.fault == Fault::FolderInTheWay ? QStringList{QString::fromLatin1(c.output.output)} : QStringList{});
    }
}

} // namespace
