#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// What the curve file tests make and look at in a folder, one implementation per system
// (CurveFileFixture_unix.cpp, CurveFileFixture_win.cpp). Where a system cannot make a
// thing, the call says so by failing, and the test skips.
namespace curvefixture {

// What stands at a name, not following a link.
enum class Kind { Missing, Regular, Directory, Link, Pipe, Other };
Kind kindAt(const QString &path);

// What a file holds, read by name; null when it cannot be opened. On Windows it is opened
// as this program's copies open it, letting others replace its name meanwhile.
QByteArray readSharingDeletion(const QString &path);

// A symbolic link at a name to a target (a path or a device such as /dev/full), where
// the system lets a test make one.
bool makeLink(const QString &target, const QString &at);
bool linksCanBeMade();
// A second name of the same file.
bool makeHardLink(const QString &target, const QString &at);
// A named pipe, or a character device like /dev/null: POSIX systems' only.
bool makePipe(const QString &at);
bool makeDevice(const QString &at);
// A file of this size that takes no room on the disk.
bool makeSparse(const QString &path, qint64 size);
qint64 sizeOf(const QString &path);
// Sets when the file was last changed, as a killed copy's file left long ago.
bool setChangedSecondsAgo(const QString &path, int seconds);

// The permission bits of a new file made under the usual mask 022, where the system has
// such bits; -1 where it has not.
int permissionsUnderUsualMask(const std::function<void()> &make, const QString &path);

// Runs body in a child process where the system makes them cheaply (it may become another
// user, mount a file system or lose its locks without touching the test), else here.
// Returns what body returned, or why the child died.
QByteArray inChild(const std::function<QByteArray()> &body);

// Another student, and the one who runs the program, in a shared classroom folder; POSIX
// systems' only. The shared folder is sticky and writable by all, like /tmp.
bool makeShared(const QString &folder);
bool giveToOtherStudent(const QString &path, bool othersMayWrite);
bool ownedByOtherStudent(const QString &path);
bool becomeThisStudent();

// A small file system of its own over the folder, in this process's own view of the
// mounts (call it in a child): few blocks, or few files.
enum class Small { Blocks, Inodes };
bool mountSmallFileSystem(const QString &folder, Small what);
// Takes what is left of it: its blocks with one file, or its files with empty ones.
void fillUp(const QString &folder, Small what);

// From now on, in this process, every lock fails as on a network file system whose lock
// service does not answer (ENOLCK). Call it in a child.
bool withoutLocks();

// From now on, in this process, every flush to the disk fails (EIO), as on a disk that
// reports a write error only then. Call it in a child.
bool failFlushes();

// The writes of this process fail beyond this many bytes of a file, as on a full disk.
class WriteLimit {
public:
    explicit WriteLimit(qint64 bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;
    bool effective() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A folder that refuses every new name, also to root; undone on destruction.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    // False where nothing here can stop this user from making a new file.
    bool effective() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Another process, or on Windows another handle, holds the file's lock, as a copy of the
// program does while it writes the file.
class LockHolder {
public:
    explicit LockHolder(const QString &path);
    ~LockHolder();
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;
    bool holds() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Runs body in a child process that the body's hook kills outright, where the system has
// fork; false where it has not.
bool killedInChild(const std::function<void()> &body);
void killThisProcess();

// Whether a new name is made durable by flushing its folder (POSIX), rather than by the
// rename itself (Windows' write-through).
bool foldersAreFlushed();

} // namespace curvefixture
