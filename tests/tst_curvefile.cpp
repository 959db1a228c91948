#include "FileGuards.h"
#include "ReplaceThrough.h"
#include "WorkingDirectory.h"
#include "model/CurveFile.h"
#include "model/CurveText.h"
#include "model/Dating.h"
#include "model/Isotopes.h"
#include "model/FileSystem.h"
#include "sessions/CurveFileMessage.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <sys/stat.h>
#ifdef Q_OS_UNIX
#include "ReadOnlyDirectory.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace radovezu::model;

namespace {

// The curve file of half-life 8 and of 2.45 as the program has always written them.
const QByteArray HalfLife8Sha256 =
    "a9c54880a7059c8399c1337766fe06964320ee2eb5b7467cc2d6acb352e3b3b3";
const QByteArray HalfLife245Sha256 =
    "a99e3a9d2c9348ee551a1750be8a9da7fbbf02927618dd5d89be12f96c52385d";

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line end
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

std::filesystem::path curvePath(const WorkingDirectory &directory)
{
    return directory.filePath("plot.dat").toStdString();
}

// New files a writer left beside the curve file.
QStringList strayFiles(const WorkingDirectory &directory)
{
    return QDir(directory.path())
        .entryList({"plot.dat.*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

#ifdef Q_OS_UNIX
mode_t linkedMode(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}
#else
// What stands at a name, as far as the tests here make things on Windows.
constexpr mode_t S_IFLNK = 0120000;

mode_t linkedMode(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return S_IFLNK;
    if (info.isDir())
        return S_IFDIR;
    return info.isFile() ? S_IFREG : 0;
}
#endif

// What a file holds, read by name; null when it cannot be opened. On Windows it is opened
// as this program's copies open it, letting others replace its name meanwhile.
QByteArray readSharingDeletion(const QString &path)
{
#ifdef Q_OS_UNIX
    return fileBytes(path);
#else
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return QByteArray();
    QByteArray bytes("");
    char chunk[16384];
    DWORD got = 0;
    while (ReadFile(handle, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(handle);
    return bytes;
#endif
}

// A symbolic link at a name, where this system lets a test make one: Windows lets only
// an administrator or a machine in developer mode make one. Wine reports success and
// makes nothing, so the link is looked for afterwards.
bool makeLink(const QByteArray &target, const QByteArray &at)
{
#ifdef Q_OS_UNIX
    return ::symlink(target.constData(), at.constData()) == 0;
#else
    const std::wstring to = QFile::decodeName(target).toStdWString();
    const std::wstring name = QFile::decodeName(at).toStdWString();
    const DWORD targetAttributes = GetFileAttributesW(to.c_str());
    const bool folder = targetAttributes != INVALID_FILE_ATTRIBUTES &&
                        (targetAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (!CreateSymbolicLinkW(name.c_str(), to.c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE |
                                 (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0)))
        return false;
    const DWORD made = GetFileAttributesW(name.c_str());
    return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_REPARSE_POINT);
#endif
}

// Whether this system lets the test make links at all.
bool linksCanBeMade()
{
    static const bool can = [] {
        QTemporaryDir folder;
        return writeBytes(folder.filePath("target"), "") &&
               makeLink(QFile::encodeName(folder.filePath("target")),
                        QFile::encodeName(folder.filePath("link")));
    }();
    return can;
}

constexpr const char *NoLinks = "this system does not let the test make a link";

// Why a row cannot run on this system, for the rows that make POSIX links, pipes, devices,
// other users or child processes by fork.
constexpr const char *NeedsPosix =
    "needs what only a POSIX system makes (links, pipes, devices, other users, fork)";

// The message a window shows, the path set apart from the sentence.
QString message(const std::filesystem::path &file, const char *action, const QString &reason)
{
    return QStringLiteral("The curve file \"\u2068%1\u2069\" could not be %2: %3.")
        .arg(QString::fromStdString(file.string()), QLatin1String(action), reason);
}

// What a window tells the user of a failure; empty when there was none.
QString shown(const std::optional<CurveFileError> &error)
{
    return error ? radovezu::sessions::curveFileMessage(*error) : QString();
}

// Plots the curve into the file; what the window would tell the user, or nothing.
std::optional<QString> plot(const std::filesystem::path &file, double halfLife)
{
    const CurveRead read = writeAndReadBackCurveFile(file, halfLife);
    if (read.error)
        return shown(read.error);
    if (read.points.size() != 300)
        return QString("the read-back holds %1 points").arg(read.points.size());
    return std::nullopt;
}

// The curve a reader of the file by name finds there now.
CurveRead readByName(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    return parseCurveText(std::string_view(bytes.constData(), bytes.size()));
}

bool sameCurve(const std::vector<CurvePoint> &read, const std::vector<CurvePoint> &written)
{
    if (read.size() != written.size())
        return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        // The general form keeps 15 digits: close, not bit-equal.
        if (qAbs(read[i].t - written[i].t) > 1e-12 || qAbs(read[i].y - written[i].y) > 1e-12)
            return false;
    }
    return true;
}

// What may stand where the curve file goes before a plot.
enum class Occupant {
    LinkToFile,
    DanglingLink,
    LinkToDirectory,
    LinkToFullDevice,
    LinkToNamedPipe,
    NamedPipe,
    Directory,
    DeviceNode,
    LinkToDevice,
    LinkToCurve,
};

// Puts an occupant at plot.dat; anything a link points to lies in another folder.
bool place(Occupant occupant, const WorkingDirectory &directory, const QTemporaryDir &outside)
{
    const QByteArray at = QFile::encodeName(directory.filePath("plot.dat"));
    const QByteArray beyond = QFile::encodeName(outside.filePath("target"));
    switch (occupant) {
    case Occupant::LinkToFile:
        return writeBytes(outside.filePath("target"), "not a curve\n") && makeLink(beyond, at);
    case Occupant::DanglingLink:
        return makeLink(beyond, at);
    case Occupant::LinkToDirectory:
        return QDir(outside.path()).mkdir("target") && makeLink(beyond, at);
    case Occupant::Directory:
        return QDir(directory.path()).mkdir("plot.dat");
    case Occupant::LinkToCurve:
        return writeBytes(outside.filePath("target"), "0 5\r\n") && makeLink(beyond, at);
#ifdef Q_OS_UNIX
    case Occupant::LinkToFullDevice:
        return makeLink("/dev/full", at);
    case Occupant::LinkToNamedPipe:
        return ::mkfifo(beyond.constData(), 0644) == 0 && makeLink(beyond, at);
    case Occupant::NamedPipe:
        return ::mkfifo(at.constData(), 0644) == 0;
    case Occupant::DeviceNode:
        return ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; // like /dev/null
    case Occupant::LinkToDevice:
        return makeLink("/dev/zero", at);
#endif
    default:
        return false; // pipes and devices at a name of its own are POSIX's
    }
}

QByteArray curveBytes(double halfLife)
{
    return QByteArray::fromStdString(curveText(halfLife));
}

#ifdef Q_OS_UNIX
// Runs body in a child process, which may become another user or mount a file system of
// its own without touching the test; returns what body returned, or why the child died.
QByteArray inChild(const std::function<QByteArray()> &body)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const QByteArray report = body();
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t wrote = ::write(ends[1], report.constData() + done, report.size() - done);
            if (wrote <= 0)
                break;
            done += wrote;
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    QByteArray report;
    char chunk[4096];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        report.append(chunk, got);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "the child died of signal " + QByteArray::number(WTERMSIG(status));
    return report;
}

// Another student, and the one who runs the program, in a shared classroom folder.
constexpr uid_t OtherStudent = 4242;
constexpr uid_t ThisStudent = 4343;
#else
// The rows that run on Windows change nothing a child process would keep from the test.
QByteArray inChild(const std::function<QByteArray()> &body)
{
    return body();
}
#endif

// Where the curve file is to be written.
enum class Folder {
    Plain,
    ReadOnly, // refuses every new name, also to root
    Shared,   // sticky and writable by all, like /tmp; the plot runs as ThisStudent
    FullDisk, // a small file system of its own, every block taken
    NoInodes, // a small file system of its own, every inode taken
};

// What stands at plot.dat before the plot.
enum class AtName {
    Nothing,
    OldCurve,
    Folder,
    Pipe,
    LinkOutside,
    OthersWritableCurve, // OtherStudent's, mode 0666
    OthersCurve,         // OtherStudent's, mode 0644
};

// What happens to the plot on its way.
enum class Meddle { None, SizeLimit, CutOffAfterWrite, EmptyAfterWrite, TooLargeAfterWrite };

// What plot.dat holds afterwards.
enum class After { NewCurve, OldCurve, WhatWasRead, Untouched };

// Whether a row of the folder table can run here: on Windows, the rows of a plain folder
// with a curve, a folder or nothing at the name; the others need POSIX's folders, users,
// pipes or file size limit.
bool runsHere([[maybe_unused]] Folder folder, [[maybe_unused]] AtName atName,
              [[maybe_unused]] Meddle meddle)
{
#ifdef Q_OS_UNIX
    return true;
#else
    return folder == Folder::Plain && meddle != Meddle::SizeLimit &&
           (atName == AtName::Nothing || atName == AtName::OldCurve || atName == AtName::Folder);
#endif
}

// Puts at plot.dat in the folder what a row of the folder table asks for.
bool placeAtName(AtName atName, const QString &folder, const QByteArray &oldCurve,
                 [[maybe_unused]] const QByteArray &target)
{
    const QString file = folder + "/plot.dat";
    [[maybe_unused]] const QByteArray at = QFile::encodeName(file);
    switch (atName) {
    case AtName::Nothing:
        return true;
    case AtName::OldCurve:
        return writeBytes(file, oldCurve);
    case AtName::Folder:
        return QDir(folder).mkdir("plot.dat");
#ifdef Q_OS_UNIX
    case AtName::Pipe:
        return ::mkfifo(at.constData(), 0666) == 0;
    case AtName::LinkOutside:
        return makeLink(target, at);
    case AtName::OthersWritableCurve:
    case AtName::OthersCurve:
        return writeBytes(file, oldCurve) &&
               ::chown(at.constData(), OtherStudent, OtherStudent) == 0 &&
               ::chmod(at.constData(), atName == AtName::OthersCurve ? 0644 : 0666) == 0;
#endif
    default:
        return false;
    }
}

#ifdef Q_OS_UNIX
// Mounts a small file system of its own over the folder, in this process's own view of
// the mounts; false where the system does not allow it.
bool mountSmallFileSystem(const QByteArray &folder, const char *options)
{
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.constData(), "tmpfs", 0, options) == 0;
}

// Takes what is left of the file system: its blocks with one file, or its inodes with
// empty files.
void fillUp(const QString &folder, Folder how)
{
    const char block[4096] = {};
    for (int i = 0;; ++i) {
        const QByteArray name =
            QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler%1").arg(i)));
        const int filler = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (filler < 0)
            return;
        if (how == Folder::FullDisk) {
            for (std::size_t size = sizeof block; size > 0;) {
                if (::write(filler, block, size) <= 0)
                    size /= 2; // the last blocks, to the last byte
            }
        }
        ::close(filler);
        if (how == Folder::FullDisk)
            return;
    }
}
#endif

} // namespace

Q_DECLARE_METATYPE(Occupant)
Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(AtName)
Q_DECLARE_METATYPE(Meddle)
Q_DECLARE_METATYPE(After)
Q_DECLARE_METATYPE(CurveFileError)

class CurveFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyHalfLifeGivesThreeHundredLines()
    {
        WorkingDirectory directory;
        for (const Isotope &isotope : Isotopes) {
            for (const double halfLife : {isotope.demoHalfLife, isotope.practiceHalfLife}) {
                QVERIFY(!plot(CurveFileName, halfLife));
                const QStringList lines = fileLines(directory.filePath("plot.dat"));
                QCOMPARE(lines.size(), 300);
                QCOMPARE(lines.first(), "0 5");
                QVERIFY2(lines.last().startsWith("29.9"), qPrintable(lines.last()));
            }
        }
    }

    void contentIsAsAlwaysWritten_data()
    {
        QTest::addColumn<double>("halfLife");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("Iodine 131") << 8.0 << HalfLife8Sha256;
        QTest::newRow("Uranium 234") << 2.45 << HalfLife245Sha256;
    }
    void contentIsAsAlwaysWritten()
    {
        QFETCH(double, halfLife);
        QFETCH(QByteArray, digest);
        WorkingDirectory directory;
#ifdef Q_OS_UNIX
        const mode_t previousMask = ::umask(022);
#endif
        const auto error = plot(curvePath(directory), halfLife);
#ifdef Q_OS_UNIX
        ::umask(previousMask);
#endif
        QVERIFY2(!error, error ? qPrintable(*error) : "");
        const QByteArray bytes = fileBytes(directory.filePath("plot.dat"));
        QCOMPARE(bytes.count("\r\n"), 300);
        QCOMPARE(bytes.count('\n'), 300);
        QCOMPARE(sha256(bytes), digest);
#ifdef Q_OS_UNIX
        // A new file as any other the program creates: the usual mask applies.
        QCOMPARE(linkedMode(directory.filePath("plot.dat")), mode_t(S_IFREG | 0644));
#endif
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void whateverStandsAtTheNameIsReplacedNotFollowed_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::newRow("link to a file in another folder") << Occupant::LinkToFile;
        QTest::newRow("dangling link") << Occupant::DanglingLink;
        QTest::newRow("link to a folder") << Occupant::LinkToDirectory;
        QTest::newRow("link to a full device") << Occupant::LinkToFullDevice;
        QTest::newRow("link to a named pipe") << Occupant::LinkToNamedPipe;
        QTest::newRow("named pipe") << Occupant::NamedPipe;
        QTest::newRow("device node") << Occupant::DeviceNode;
        QTest::newRow("link to a device") << Occupant::LinkToDevice;
    }
    void whateverStandsAtTheNameIsReplacedNotFollowed()
    {
        QFETCH(Occupant, occupant);
        WorkingDirectory directory;
        QTemporaryDir outside;
        if (!place(occupant, directory, outside))
            QSKIP("this system does not let the test make that file");
        const BlockingGuard guard;
        const auto error = plot(curvePath(directory), 8);
        QVERIFY2(!error, error ? qPrintable(*error) : "");
        QCOMPARE(linkedMode(directory.filePath("plot.dat")) & S_IFMT, mode_t(S_IFREG));
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        QCOMPARE(strayFiles(directory), QStringList());
        // Nothing outside the folder was written, created or removed.
        const QString target = outside.filePath("target");
        switch (occupant) {
        case Occupant::LinkToFile:
            QCOMPARE(fileBytes(target), QByteArray("not a curve\n"));
            break;
        case Occupant::DanglingLink:
            QVERIFY(!QFileInfo::exists(target));
            break;
        case Occupant::LinkToDirectory:
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
            break;
        case Occupant::LinkToNamedPipe:
            QCOMPARE(linkedMode(target) & S_IFMT, mode_t(S_IFIFO));
            break;
        default:
            break;
        }
    }

    // Windows keeps its devices under names every folder has: a curve file given such a
    // name is never opened, and the plot says why.
    void deviceNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("console") << "CON";
        QTest::newRow("null device") << "NUL";
        QTest::newRow("null device, with a suffix") << "nul.dat";
        QTest::newRow("serial port") << "COM1";
    }
    void deviceNamesAreRefused()
    {
        QFETCH(QString, name);
#ifndef Q_OS_WIN
        QSKIP("device names are Windows'; POSIX devices are rows of the table above");
#else
        WorkingDirectory directory;
        const CurveRead read = writeAndReadBackCurveFile(name.toStdString(), 8);
        QVERIFY(read.error);
        QCOMPARE(read.error->step, CurveFileError::Step::Create);
        QCOMPARE(read.error->reason, CurveFileError::Reason::NotRegularFile);
        QVERIFY(read.points.empty());
        QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
#endif
    }

    // Every way the curve file can fail, and the folders where a new file beside it cannot
    // be made but the old one can be rewritten in place: the message the window shows
    // (none where the plot works), what plot.dat holds afterwards, and no file left
    // beside it. Each row runs in a child process, which may become another user or
    // mount a small file system of its own.
    void plotInEveryFolder_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<AtName>("atName");
        QTest::addColumn<Meddle>("meddle");
        QTest::addColumn<QString>("action"); // empty where the plot works
        QTest::addColumn<QString>("reason"); // empty for the system's, which varies
        QTest::addColumn<After>("after");
        const auto row = [](const char *name, Folder folder, AtName atName, Meddle meddle,
                            const char *action, const char *reason, After after) {
            QTest::newRow(name) << folder << atName << meddle << QString::fromLatin1(action)
                                << QString::fromLatin1(reason) << after;
        };
        using F = Folder;
        using A = AtName;
        using M = Meddle;
        using R = After;
        row("folder at the name", F::Plain, A::Folder, M::None, "created", "Is a directory",
            R::Untouched);
        row("write cut short", F::Plain, A::OldCurve, M::SizeLimit, "written", "File too large",
            R::OldCurve);
        row("cut off between writing and reading", F::Plain, A::OldCurve, M::CutOffAfterWrite,
            "read", "line 2 is cut off", R::WhatWasRead);
        row("emptied between writing and reading", F::Plain, A::OldCurve, M::EmptyAfterWrite,
            "read", "it holds no points", R::WhatWasRead);
        row("grown too large between writing and reading", F::Plain, A::OldCurve,
            M::TooLargeAfterWrite, "read", "it is too large", R::OldCurve);
        // No new file can be made: the old one is rewritten in place, read back the same way.
        row("read-only folder, old curve", F::ReadOnly, A::OldCurve, M::None, "", "", R::NewCurve);
        row("read-only folder, cut off in place", F::ReadOnly, A::OldCurve, M::CutOffAfterWrite,
            "read", "line 2 is cut off", R::WhatWasRead);
        row("shared folder, another student's writable curve", F::Shared, A::OthersWritableCurve,
            M::None, "", "", R::NewCurve);
        row("full disk, old curve", F::FullDisk, A::OldCurve, M::None, "", "", R::NewCurve);
        row("no free inode, old curve", F::NoInodes, A::OldCurve, M::None, "", "", R::NewCurve);
        // ... but never anything but a regular file, never through a link, never waiting.
        row("read-only folder, nothing", F::ReadOnly, A::Nothing, M::None, "created", "",
            R::Untouched);
        row("read-only folder, named pipe", F::ReadOnly, A::Pipe, M::None, "created", "",
            R::Untouched);
        row("read-only folder, link outside", F::ReadOnly, A::LinkOutside, M::None, "created", "",
            R::Untouched);
        row("shared folder, another student's curve", F::Shared, A::OthersCurve, M::None, "created",
            "Operation not permitted", R::Untouched);
        row("full disk, nothing", F::FullDisk, A::Nothing, M::None, "written",
            "No space left on device", R::Untouched);
    }
    void plotInEveryFolder()
    {
        QFETCH(Folder, folder);
        QFETCH(AtName, atName);
        QFETCH(Meddle, meddle);
        QFETCH(QString, action);
        QFETCH(QString, reason);
        QFETCH(After, after);
        if (!runsHere(folder, atName, meddle))
            QSKIP(NeedsPosix);
        QTemporaryDir top;
        QTemporaryDir outside;
        QVERIFY(top.isValid() && outside.isValid());
#ifdef Q_OS_UNIX
        // Reachable by another user; the folder itself is made in the child.
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
#endif
        const QString path = top.filePath("class");
        QVERIFY(QDir(top.path()).mkdir("class"));
        const std::filesystem::path file = QFile::encodeName(path + "/plot.dat").toStdString();
        const QByteArray oldCurve = curveBytes(2.45);
        const QByteArray target = QFile::encodeName(outside.filePath("target"));
        QVERIFY(writeBytes(outside.filePath("target"), "a student's notes\n"));

        const QByteArray report = inChild([&]() -> QByteArray {
#ifdef Q_OS_UNIX
            if (folder == Folder::FullDisk || folder == Folder::NoInodes) {
                const char *options = folder == Folder::FullDisk ? "size=64k" : "nr_inodes=16";
                if (!mountSmallFileSystem(QFile::encodeName(path), options))
                    return "SKIP this system lets no test mount a small file system";
            }
            if (folder == Folder::Shared &&
                ::chmod(QFile::encodeName(path).constData(), 01777) != 0)
                return "no shared folder";
#endif
            if (!placeAtName(atName, path, oldCurve, target))
                return "could not place what stands at plot.dat";
#ifdef Q_OS_UNIX
            if (folder == Folder::FullDisk || folder == Folder::NoInodes)
                fillUp(path, folder);
            std::optional<ReadOnlyDirectory> readOnly;
            if (folder == Folder::ReadOnly) {
                readOnly.emplace(path);
                if (!readOnly->effective())
                    return "SKIP this file system cannot refuse root a new file";
            }
            if (folder == Folder::Shared &&
                (::setgid(ThisStudent) != 0 || ::setuid(ThisStudent) != 0))
                return "could not become another user";
            std::optional<FileSizeLimit> sizeLimit;
            if (meddle == Meddle::SizeLimit)
                sizeLimit.emplace(4096);
#endif
            QByteArray read;
            const CurveWrittenHook hook = [&](std::intptr_t descriptor, const auto &) {
                QByteArray text;
                if (meddle == Meddle::CutOffAfterWrite)
                    text = "0 5\r\n0.1";
                else if (meddle == Meddle::TooLargeAfterWrite)
                    text = QByteArray("0 5\r\n").repeated((2 << 20) / 5);
                else if (meddle != Meddle::EmptyAfterWrite)
                    return;
                replaceThrough(descriptor, text.toStdString());
                read = text;
            };
            const BlockingGuard guard;
            const CurveRead plotted = writeAndReadBackCurveFile(file, 8, hook);
#ifdef Q_OS_UNIX
            sizeLimit.reset();
            readOnly.reset();
#endif

            QByteArray outcome;
            QDataStream out(&outcome, QIODevice::WriteOnly);
            const bool whole = !plotted.error && sameCurve(plotted.points, decayCurve(8));
            const int type = int(linkedMode(path + "/plot.dat") & S_IFMT);
            // A pipe is not opened here either: that would wait for a writer.
            out << shown(plotted.error) << whole
                << (type == S_IFREG ? fileBytes(path + "/plot.dat") : QByteArray()) << type << read
                << QDir(path).entryList({"plot.dat.*"}, QDir::AllEntries | QDir::System);
#ifdef Q_OS_UNIX
            struct stat status = {};
            const QByteArray at = QByteArray::fromStdString(file.string());
            out << (::lstat(at.constData(), &status) == 0 ? int(status.st_uid) : -1);
#else
            out << -1;
#endif
            return outcome;
        });
        if (report.startsWith("SKIP "))
            QSKIP(report.sliced(5).constData());
        QDataStream in(report);
        QString text;
        bool whole = false;
        QByteArray bytes;
        int type = 0;
        QByteArray read;
        QStringList strays;
        int owner = -1;
        in >> text >> whole >> bytes >> type >> read >> strays >> owner;
        QVERIFY2(in.status() == QDataStream::Ok, report.constData());

        if (action.isEmpty()) {
            QVERIFY2(text.isEmpty(), qPrintable(text));
            QVERIFY(whole);
        } else if (reason.isEmpty()) {
            QVERIFY2(text.startsWith(message(file, qPrintable(action), "").chopped(1)),
                     qPrintable(text));
        } else {
            QCOMPARE(text, message(file, qPrintable(action), reason));
        }
        switch (after) {
        case After::NewCurve:
            QCOMPARE(sha256(bytes), HalfLife8Sha256);
            break;
        case After::OldCurve:
            QCOMPARE(bytes, oldCurve);
            break;
        case After::WhatWasRead:
            QCOMPARE(bytes, read);
            break;
        case After::Untouched:
            switch (atName) {
            case AtName::Nothing:
                QCOMPARE(type, 0);
                break;
            case AtName::Folder:
                QCOMPARE(type, int(S_IFDIR));
                break;
            case AtName::Pipe:
                QCOMPARE(type, int(S_IFIFO));
                break;
            case AtName::LinkOutside:
                QCOMPARE(type, int(S_IFLNK));
                break;
            default:
                QCOMPARE(bytes, oldCurve);
                break;
            }
            break;
        }
#ifdef Q_OS_UNIX
        if (folder == Folder::Shared)
            QCOMPARE(owner, int(OtherStudent)); // rewritten, not replaced
#endif
        QCOMPARE(fileBytes(outside.filePath("target")), QByteArray("a student's notes\n"));
        QCOMPARE(strays, QStringList());
    }

    void readBackIsWhatThisPlotWrote_data()
    {
        QTest::addColumn<bool>("throughDescriptor");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("y");
        QTest::newRow("far right, descriptor") << true << QByteArray("1e8 0\r\n") << 1e8 << 0.0;
        QTest::newRow("far down, new file") << false << QByteArray("0 -1e8\r\n") << 0.0 << -1e8;
        QTest::newRow("huge, descriptor")
            << true << QByteArray("1e300 1e300\r\n") << 1e300 << 1e300;
        QTest::newRow("beyond float, new file") << false << QByteArray("3e38 0\r\n") << 3e38 << 0.0;
    }
    void readBackIsWhatThisPlotWrote()
    {
        QFETCH(bool, throughDescriptor);
        QFETCH(QByteArray, text);
        QFETCH(double, t);
        QFETCH(double, y);
#ifdef Q_OS_WIN
        if (!throughDescriptor)
            QSKIP("on Windows no other program can write the new file while the plot holds it");
#endif
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        bool hooked = false;
        bool inPlaceEarly = false;
        const CurveRead read = writeAndReadBackCurveFile(
            file, 8, [&](std::intptr_t descriptor, const std::filesystem::path &newFile) {
                hooked = true;
                inPlaceEarly = QFileInfo::exists(directory.filePath("plot.dat"));
                if (throughDescriptor) {
                    QVERIFY(replaceThrough(descriptor, text.toStdString()));
                } else {
                    QVERIFY(writeBytes(QString::fromStdString(newFile.string()), text));
                }
            });
        QVERIFY(hooked);
        QVERIFY(!inPlaceEarly); // a reader by name never meets the unfinished file
        QVERIFY2(!read.error, qPrintable(shown(read.error)));
        QCOMPARE(read.points.size(), std::size_t{1});
        QCOMPARE(read.points[0].t, t);
        QCOMPARE(read.points[0].y, y);
        // The file left on disk is the one the points came from.
        QCOMPARE(fileBytes(directory.filePath("plot.dat")), text);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void twoCopiesInOneFolderKeepTheirOwnCurves_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("Iodine 131 and Uranium 234") << 8.04 << 2.45;
        QTest::newRow("Carbon 14 and Strontium 90") << 5.715 << 2.91;
    }
    void twoCopiesInOneFolderKeepTheirOwnCurves()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        // In alternation, each plot's whole write and read-back falls between the other's
        // write and read-back.
        for (int turn = 0; turn < 4; ++turn) {
            const double outer = turn % 2 == 0 ? first : second;
            const double inner = turn % 2 == 0 ? second : first;
            CurveRead innerRead;
            const CurveRead outerRead =
                writeAndReadBackCurveFile(file, outer, [&](int, const std::filesystem::path &) {
                    innerRead = writeAndReadBackCurveFile(file, inner);
                });
            QVERIFY2(!outerRead.error, qPrintable(shown(outerRead.error)));
            QVERIFY2(!innerRead.error, qPrintable(shown(innerRead.error)));
            QVERIFY(sameCurve(outerRead.points, decayCurve(outer)));
            QVERIFY(sameCurve(innerRead.points, decayCurve(inner)));
            // The last to finish owns the file, whole.
            QVERIFY(
                sameCurve(readByName(directory.filePath("plot.dat")).points, decayCurve(outer)));
        }
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void copiesPlottingAtOnceNeverSeeHalfACurve()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 8));
        std::atomic<int> crossed = 0;
        std::atomic<int> failed = 0;
        std::atomic<int> broken = 0;
        std::atomic<bool> plotting = true;
        const auto plotMany = [&](double halfLife) {
            const std::vector<CurvePoint> own = decayCurve(halfLife);
            for (int i = 0; i < 300; ++i) {
                const CurveRead read = writeAndReadBackCurveFile(file, halfLife);
                if (read.error)
                    ++failed;
                else if (!sameCurve(read.points, own))
                    ++crossed;
            }
        };
        std::thread iodine(plotMany, 8.04);
        std::thread uranium(plotMany, 2.45);
        // A reader of the file by name finds one whole curve or the other, never a mix.
        // (Windows may refuse the open for a moment while the name is being replaced; a
        // reader tries again then, and what it reads must still be whole. On Windows the
        // reader lets the name be replaced while it reads, as a copy of this program
        // does; one that does not holds the replace off until it is done.)
        std::atomic<int> refused = 0;
        std::thread reader([&] {
            while (plotting) {
                const QByteArray bytes = readSharingDeletion(directory.filePath("plot.dat"));
                if (bytes.isNull()) {
                    ++refused;
                    continue;
                }
                const CurveRead read =
                    parseCurveText(std::string_view(bytes.constData(), bytes.size()));
                if (read.points.size() != 300)
                    ++broken;
            }
        });
        iodine.join();
        uranium.join();
        plotting = false;
        reader.join();
        QCOMPARE(crossed.load(), 0);
        QCOMPARE(failed.load(), 0);
        QCOMPARE(broken.load(), 0);
#ifdef Q_OS_UNIX
        QCOMPARE(refused.load(), 0);
#else
        qInfo("opens refused while the name was replaced: %d", refused.load());
#endif
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void killedWhilePlottingLeavesTheOldCurve()
    {
#ifndef Q_OS_UNIX
        QSKIP(NeedsPosix);
#else
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 8));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            writeAndReadBackCurveFile(file, 2.45,
                                      [](std::intptr_t, const auto &) { ::raise(SIGKILL); });
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        // Its new file is left behind, until the next plot.
        QCOMPARE(strayFiles(directory).size(), 1);
        QVERIFY(!plot(file, 8));
        QCOMPARE(strayFiles(directory), QStringList());
#endif
    }

    // The new file's name is steered here: something stands at it by the time the plot
    // creates its file. The plot must take another name and leave that alone.
    void newFileNeverOpensWhatStandsAtItsName_data()
    {
        QTest::addColumn<QString>("occupant");
        QTest::newRow("another program's file") << "file";
        QTest::newRow("link to a file outside") << "link";
        QTest::newRow("dangling link") << "dangling";
    }
    void newFileNeverOpensWhatStandsAtItsName()
    {
        QFETCH(QString, occupant);
        if (occupant != "file" && !linksCanBeMade())
            QSKIP(NoLinks);
        WorkingDirectory directory;
        QTemporaryDir outside;
        const QString taken = directory.filePath("plot.dat.~Taken1");
        const QByteArray takenName = QFile::encodeName(taken);
        const QString target = outside.filePath("target");
        const QByteArray targetName = QFile::encodeName(target);
        if (occupant != "dangling")
            QVERIFY(writeBytes(target, "a student's notes\n"));
        QStringList names = {"Taken1", "Fresh1"};
        bool planted = false;
        // Planted when the name is asked for, after the plot's sweep of leftovers.
        const NameSuffixSource suffixes = [&]() -> std::string {
            if (!planted) {
                planted = occupant == "file" ? writeBytes(taken, "another program's file\n")
                                             : makeLink(targetName, takenName);
            }
            return names.isEmpty() ? std::string("Spare1") : names.takeFirst().toStdString();
        };
        const CurveRead read = writeAndReadBackCurveFile(curvePath(directory), 8, {}, suffixes);
        QVERIFY(planted);
        QVERIFY2(!read.error, qPrintable(shown(read.error)));
        QVERIFY(names.isEmpty());
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        if (occupant == "file") {
            QCOMPARE(fileBytes(taken), QByteArray("another program's file\n"));
        } else {
            QCOMPARE(linkedMode(taken) & S_IFMT, mode_t(S_IFLNK));
            if (occupant == "dangling")
                QVERIFY(!QFileInfo::exists(target));
            else
                QCOMPARE(fileBytes(target), QByteArray("a student's notes\n"));
        }
    }

    // Before each plot, what copies killed while plotting left beside the curve file goes;
    // what a copy still writes, or what is not such a leftover, stays.
    void leftoversOfKilledCopiesGoOthersStay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a killed copy's") << "plot.dat.~Xy3kQ9"
                                         << "file" << true;
        QTest::newRow("empty, a killed copy's") << "plot.dat.~000000"
                                                << "empty" << true;
        QTest::newRow("held by a copy still plotting") << "plot.dat.~Xy3kQ9"
                                                       << "held" << false;
        QTest::newRow("another user's") << "plot.dat.~Xy3kQ9"
                                        << "other user" << false;
        QTest::newRow("a link") << "plot.dat.~Xy3kQ9"
                                << "link" << false;
        QTest::newRow("a folder") << "plot.dat.~Xy3kQ9"
                                  << "folder" << false;
        QTest::newRow("five letters") << "plot.dat.~Xy3kQ"
                                      << "file" << false;
        QTest::newRow("seven letters") << "plot.dat.~Xy3kQ9a"
                                       << "file" << false;
        QTest::newRow("not a letter") << "plot.dat.~Xy3-Q9"
                                      << "file" << false;
        QTest::newRow("another name") << "plot.dbt.~Xy3kQ9"
                                      << "file" << false;
        QTest::newRow("a backup") << "plot.dat.bak"
                                  << "file" << false;
        // A user's own copy of the curve, named with six letters, held by nobody.
        QTest::newRow("a user's copy") << "plot.dat.backup"
                                       << "file" << false;
        QTest::newRow("without the mark") << "plot.dat.Xy3kQ9"
                                          << "file" << false;
        // A name the system's code page cannot spell must not stop the plot.
        QTest::newRow("a name in another script") << "グラフの練習.dat"
                                                  << "file" << false;
    }
    void leftoversOfKilledCopiesGoOthersStay()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
#ifndef Q_OS_UNIX
        if (kind == "other user")
            QSKIP(NeedsPosix);
#endif
        if (kind == "link" && !linksCanBeMade())
            QSKIP(NoLinks);
        WorkingDirectory directory;
        QTemporaryDir outside;
        const QString path = directory.filePath(name);
        const QByteArray at = QFile::encodeName(path);
        QVERIFY(writeBytes(outside.filePath("target"), "a student's notes\n"));
        if (kind == "link") {
            QVERIFY(makeLink(QFile::encodeName(outside.filePath("target")), at));
        } else if (kind == "folder") {
            QVERIFY(QDir(directory.path()).mkdir(name));
        } else {
            QVERIFY(writeBytes(path, kind == "empty" ? QByteArray() : curveBytes(2.45)));
        }
#ifdef Q_OS_UNIX
        pid_t holder = -1;
        if (kind == "other user")
            QVERIFY(::chown(at.constData(), OtherStudent, OtherStudent) == 0);
        if (kind == "held") {
            // Another process holds the lock, as a copy does while it writes.
            int ready[2];
            QVERIFY(::pipe(ready) == 0);
            holder = ::fork();
            if (holder == 0) {
                const int held = ::open(at.constData(), O_RDWR);
                ::flock(held, LOCK_EX);
                [[maybe_unused]] const ssize_t told = ::write(ready[1], "!", 1);
                ::pause();
                ::_exit(0);
            }
            char byte = 0;
            QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
            ::close(ready[0]);
            ::close(ready[1]);
        }
#else
        // Windows locks belong to the handle: one of the test's own holds it as a plotting
        // copy does, opened and locked.
        files::OpenFile holder;
        if (kind == "held") {
            QCOMPARE(holder.openExisting(path.toStdWString()), 0);
            QCOMPARE(holder.tryLock(), 0);
        }
#endif
        const auto error = plot(curvePath(directory), 8);
#ifdef Q_OS_UNIX
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        }
#endif
        QVERIFY2(!error, error ? qPrintable(*error) : "");
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        QCOMPARE(fileBytes(outside.filePath("target")), QByteArray("a student's notes\n"));
    }

    void halfLifeEightHalvesAtLine81()
    {
        const std::vector<CurvePoint> curve = decayCurve(8);
        QCOMPARE(curve.size(), std::size_t{300});
        QVERIFY(qAbs(curve[80].t - 8) < 1e-9);
        QVERIFY(qAbs(curve[80].y - 2.5) < 1e-9);
        // The step is added to a running value, not multiplied from the index.
        QCOMPARE(curve[3].t, 0.1 + 0.1 + 0.1);
        std::string line;
        appendCurveLine(line, curve[3]);
        QCOMPARE(QString::fromStdString(line).left(4), "0.3 ");
        QCOMPARE(plotXFor(curve[0].t), 1400.0);
        QCOMPARE(plotYFor(curve[0].y), 0.0);
        QVERIFY(qAbs(plotXFor(curve[80].t) - 4600) < 1e-6);
        QVERIFY(qAbs(plotYFor(curve[80].y) - 3500) < 1e-6);
    }

    void writtenFileReadsBackAsTheCurve()
    {
        WorkingDirectory directory;
        const CurveRead read = writeAndReadBackCurveFile(CurveFileName, 2.45);
        QVERIFY2(!read.error, qPrintable(shown(read.error)));
        const std::vector<CurvePoint> curve = decayCurve(2.45);
        QCOMPARE(read.points.size(), curve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            QVERIFY(qAbs(read.points[i].t - curve[i].t) < 1e-12);
            QVERIFY(qAbs(read.points[i].y - curve[i].y) < 1e-12);
        }
        // Uranium's tail falls below the time axis line at 6765, down to 7000.
        QVERIFY(plotYFor(read.points[125].y) > 6765);
        QVERIFY(plotYFor(read.points.back().y) <= 7000);
    }

    void readerLayouts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("lastY");
        QTest::newRow("as written") << QByteArray("0 5\r\n0.1 4.9\r\n") << 2 << 4.9;
        QTest::newRow("runs of blanks") << QByteArray("   0      5   \r\n") << 1 << 5.0;
        QTest::newRow("tabs") << QByteArray("\t0\t5\n") << 1 << 5.0;
        QTest::newRow("comma") << QByteArray("0,5\r\n1 , 2.5\r\n") << 2 << 2.5;
        QTest::newRow("exponents") << QByteArray("1E-1 2.5e+0\n+3 -1e-3\n") << 2 << -0.001;
        QTest::newRow("line feeds only") << QByteArray("0 5\n1 4\n") << 2 << 4.0;
        QTest::newRow("empty") << QByteArray() << 0 << 0.0;
        QTest::newRow("one number") << QByteArray("0 5\r\n0.1\r\n") << 0 << 0.0;
        QTest::newRow("three numbers") << QByteArray("0 5 6\r\n") << 0 << 0.0;
        QTest::newRow("no separator") << QByteArray("0-5\r\n") << 0 << 0.0;
        QTest::newRow("two commas") << QByteArray("0,,5\r\n") << 0 << 0.0;
        QTest::newRow("word") << QByteArray("0 5\r\nzero five\r\n") << 0 << 0.0;
        QTest::newRow("blank line") << QByteArray("0 5\r\n\r\n1 4\r\n") << 0 << 0.0;
        QTest::newRow("cut off") << QByteArray("0 5\r\n0.1 4.9") << 0 << 0.0;
        QTest::newRow("infinity") << QByteArray("0 inf\r\n") << 0 << 0.0;
        QTest::newRow("not a number") << QByteArray("nan 5\r\n") << 0 << 0.0;
        QTest::newRow("nul byte") << QByteArray("0 5\0\r\n", 6) << 0 << 0.0;
    }
    void readerLayouts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, points);
        QFETCH(double, lastY);
        const CurveRead read = parseCurveText(std::string_view(text.constData(), text.size()));
        QCOMPARE(static_cast<int>(read.points.size()), points);
        QCOMPARE(read.error.has_value(), points == 0);
        if (points > 0)
            QCOMPARE(read.points.back().y, lastY);
    }
};

QTEST_APPLESS_MAIN(CurveFileTest)
#include "tst_curvefile.moc"
