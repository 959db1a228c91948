// The curve file tests' folders on Windows: links where the system lets a test make
// them, hard links on NTFS; no pipes, devices, other users, file systems of their own or
// child processes made by fork.
#include "CurveFileFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

#include <windows.h>

namespace curvefixture {

namespace {

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

Kind kindAt(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(native(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Kind::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Kind::Link;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Directory : Kind::Regular;
}

QByteArray readSharingDeletion(const QString &path)
{
    const HANDLE handle = CreateFileW(native(path).c_str(), GENERIC_READ,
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
}

bool makeLink(const QString &target, const QString &at)
{
    // Only an administrator or a machine in developer mode may make one; Wine reports
    // success and makes nothing, so the link is looked for afterwards.
    const std::wstring to = native(target);
    const std::wstring name = native(at);
    const DWORD targetAttributes = GetFileAttributesW(to.c_str());
    const bool folder = targetAttributes != INVALID_FILE_ATTRIBUTES &&
                        (targetAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (!CreateSymbolicLinkW(name.c_str(), to.c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE |
                                 (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0)))
        return false;
    const DWORD made = GetFileAttributesW(name.c_str());
    return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool linksCanBeMade()
{
    static const bool can = [] {
        QTemporaryDir folder;
        QFile target(folder.filePath("target"));
        return target.open(QIODevice::WriteOnly) &&
               makeLink(folder.filePath("target"), folder.filePath("link"));
    }();
    return can;
}

bool makeHardLink(const QString &target, const QString &at)
{
    return CreateHardLinkW(native(at).c_str(), native(target).c_str(), nullptr) &&
           QFileInfo::exists(at);
}

bool makePipe(const QString &)
{
    return false;
}

bool makeDevice(const QString &)
{
    return false;
}

bool makeSparse(const QString &, qint64)
{
    return false;
}

qint64 sizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

bool setChangedSecondsAgo(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds),
                            QFileDevice::FileModificationTime);
}

int permissionsUnderUsualMask(const std::function<void()> &make, const QString &)
{
    make();
    return -1;
}

QByteArray inChild(const std::function<QByteArray()> &body)
{
    // The rows that run on Windows change nothing a child process would keep from the test.
    return body();
}

bool makeShared(const QString &)
{
    return false;
}

bool giveToOtherStudent(const QString &, bool)
{
    return false;
}

bool ownedByOtherStudent(const QString &)
{
    return false;
}

bool becomeThisStudent()
{
    return false;
}

bool mountSmallFileSystem(const QString &, Small)
{
    return false;
}

void fillUp(const QString &, Small) {}

bool withoutLocks()
{
    return false;
}

bool failFlushes()
{
    return false;
}

struct WriteLimit::State {};

WriteLimit::WriteLimit(qint64)
    : m_state(std::make_unique<State>())
{
}

WriteLimit::~WriteLimit() = default;

bool WriteLimit::effective() const
{
    return false;
}

struct ReadOnlyFolder::State {};

ReadOnlyFolder::ReadOnlyFolder(const QString &)
    : m_state(std::make_unique<State>())
{
}

ReadOnlyFolder::~ReadOnlyFolder() = default;

bool ReadOnlyFolder::effective() const
{
    return false;
}

struct LockHolder::State {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool locked = false;
};

LockHolder::LockHolder(const QString &path)
    : m_state(std::make_unique<State>())
{
    // Windows locks belong to the handle: one of the test's own holds it as a plotting
    // copy does, opened and locked.
    m_state->handle =
        CreateFileW(native(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    OVERLAPPED from = {};
    m_state->locked =
        m_state->handle != INVALID_HANDLE_VALUE &&
        LockFileEx(m_state->handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                   MAXDWORD, MAXDWORD, &from);
}

LockHolder::~LockHolder()
{
    if (m_state->handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_state->handle);
}

bool LockHolder::holds() const
{
    return m_state->locked;
}

bool killedInChild(const std::function<void()> &)
{
    return false;
}

void killThisProcess()
{
    TerminateProcess(GetCurrentProcess(), 9);
}

bool foldersAreFlushed()
{
    return false;
}

} // namespace curvefixture
