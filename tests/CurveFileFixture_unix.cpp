// The curve file tests' folders on Linux and other POSIX systems.
#include "CurveFileFixture.h"

#include "FileGuards.h"
#include "ReadOnlyDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace curvefixture {

namespace {

// Implements the curve file fixture with POSIX and Linux calls, each working on the byte path from
// native and mostly answering success as a bool, so a test can skip what the machine refuses.
// Calls that change the whole process for good (a mount namespace, a seccomp filter, a user
// switch) are meant for the child that inChild forks, which sends the body's bytes back through a
// pipe. LockHolder likewise forks a child that holds flock until the destructor kills it.
// OtherStudent and ThisStudent are fixed numeric ids, so chown and setuid to them need root.
constexpr uid_t OtherStudent = 4242;
constexpr uid_t ThisStudent = 4343;

// QFile::encodeName gives the bytes in the local file name encoding, which is what the system
// calls below take.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

Kind kindAt(const QString &path)
{
    struct stat status = {};
    // lstat does not follow links, so a link to a folder reads as Link; any lstat failure, not
    // only a missing name, reads as Missing.
    if (::lstat(native(path).constData(), &status) != 0)
        return Kind::Missing;
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return Kind::Regular;
    case S_IFDIR:
        return Kind::Directory;
    case S_IFLNK:
        return Kind::Link;
    case S_IFIFO:
        return Kind::Pipe;
    default:
        return Kind::Other;
    }
}

// On POSIX an open file does not stop its name being replaced, so a plain QFile read behaves as
// the Windows sharing open does.
QByteArray readSharingDeletion(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeLink(const QString &target, const QString &at)
{
    return ::symlink(native(target).constData(), native(at).constData()) == 0;
}

bool linksCanBeMade()
{
    return true;
}

bool makeHardLink(const QString &target, const QString &at)
{
    return ::link(native(target).constData(), native(at).constData()) == 0;
}

bool makePipe(const QString &at)
{
    return ::mkfifo(native(at).constData(), 0666) == 0;
}

bool makeDevice(const QString &at)
{
    return ::mknod(native(at).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; // as /dev/null
}

bool makeSparse(const QString &path, qint64 size)
{
    const int file = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // ftruncate grows the new empty file with a hole, so the size is reported while no blocks are
    // written; the descriptor is closed even when ftruncate fails.
    const bool made = file >= 0 && ::ftruncate(file, off_t(size)) == 0;
    if (file >= 0)
        ::close(file);
    return made;
}

qint64 sizeOf(const QString &path)
{
    struct stat status = {};
    // For a link this is the link's own size; -1 when lstat fails.
    return ::lstat(native(path).constData(), &status) == 0 ? qint64(status.st_size) : -1;
}

bool setChangedSecondsAgo(const QString &path, int seconds)
{
    timeval now = {};
    ::gettimeofday(&now, nullptr);
    // Both access and change times are set; with seconds 3600 the file looks an hour old.
    now.tv_sec -= seconds;
    const timeval times[2] = {now, now};
    return ::utimes(native(path).constData(), times) == 0;
}

int permissionsUnderUsualMask(const std::function<void()> &make, const QString &path)
{
    // The mask is 022 only while make runs; a file made with mode 0666 reads back as 0644, while a
    // missing file reads as 0.
    const mode_t previous = ::umask(022);
    make();
    ::umask(previous);
    struct stat status = {};
    return ::lstat(native(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : 0;
}

QByteArray inChild(const std::function<QByteArray()> &body)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    // The child closes the read end, writes the report in as many partial writes as needed, then
    // leaves with _exit so that no exit handlers or destructors copied from the test process run.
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
    // The parent closed its own write end first, so read returns 0 once the child has exited and
    // closed the last write end.
    QByteArray report;
    char chunk[4096];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) != 0;) {
        // An interrupted read is retried; any other error ends the loop with what arrived so far.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        report.append(chunk, got);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal replaces its report, which may be partial, with the signal's
    // number.
    if (WIFSIGNALED(status))
        return "the child died of signal " + QByteArray::number(WTERMSIG(status));
    return report;
}

bool makeShared(const QString &folder)
{
    // The sticky bit 01000 with 0777 lets everyone make names while only a file's owner may remove
    // or rename it.
    return ::chmod(native(folder).constData(), 01777) == 0;
}

bool giveToOtherStudent(const QString &path, bool othersMayWrite)
{
    return ::chown(native(path).constData(), OtherStudent, OtherStudent) == 0 &&
           ::chmod(native(path).constData(), othersMayWrite ? 0666 : 0644) == 0;
}

bool ownedByOtherStudent(const QString &path)
{
    struct stat status = {};
    return ::lstat(native(path).constData(), &status) == 0 && status.st_uid == OtherStudent;
}

bool becomeThisStudent()
{
    // The group changes first, because once the user id is dropped the process may no longer
    // change its group.
    return ::setgid(ThisStudent) == 0 && ::setuid(ThisStudent) == 0;
}

bool mountSmallFileSystem(const QString &folder, Small what)
{
    const char *options = what == Small::Blocks ? "size=64k" : "nr_inodes=16";
    // unshare gives the process its own mount table and making / recursively private keeps the
    // tmpfs from spreading back to the test's view; the order of the three calls matters.
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", native(folder).constData(), "tmpfs", 0, options) == 0;
}

void fillUp(const QString &folder, Small what)
{
    const char block[4096] = {};
    for (int i = 0;; ++i) {
        // Names run filler0, filler1 and on; O_EXCL stops the loop from reusing a name.
        const QByteArray name = native(QDir(folder).filePath(QStringLiteral("filler%1").arg(i)));
        const int filler = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (filler < 0)
            return;
        if (what == Small::Blocks) {
            // Blocks fills one file: writes of 4096 bytes go on until one fails, then the size
            // halves 2048, 1024 and down to 1 and 0, taking the last free bytes.
            for (std::size_t size = sizeof block; size > 0;) {
                if (::write(filler, block, size) <= 0)
                    size /= 2; // the last blocks, to the last byte
            }
        }
        ::close(filler);
        // Inodes instead keeps making empty files until open fails.
        if (what == Small::Blocks)
            return;
    }
}

namespace {

// A filter on the system calls of this process: these answer the error and do nothing;
// everything else runs as ever.
bool failSystemCalls(std::initializer_list<long> numbers, int error)
{
    // The program loads the call number, then for each number tests it and returns the error on a
    // match or jumps over that return; three numbers make 1 + 2×3 + 1 = 8 instructions.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long number : numbers) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, std::uint32_t(number), 0, 1));
        // The error rides in the low bits that SECCOMP_RET_DATA keeps.
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog program = {static_cast<unsigned short>(filter.size()), filter.data()};
    // An unprivileged process may install a filter only with no_new_privs set; the filter cannot
    // be removed afterwards.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace

bool withoutLocks()
{
    // flock answers ENOLCK, as it does on an NFS mount whose lock service is gone.
    return failSystemCalls({__NR_flock}, ENOLCK);
}

bool failFlushes()
{
    return failSystemCalls({__NR_fsync, __NR_fdatasync, __NR_syncfs}, EIO);
}

// The file size limit lives as long as the WriteLimit, and its destructor restores the earlier
// limit and SIGXFSZ handler.
struct WriteLimit::State {
    explicit State(qint64 bytes)
        : limit(rlim_t(bytes))
    {
    }
    FileSizeLimit limit;
};

WriteLimit::WriteLimit(qint64 bytes)
    : m_state(std::make_unique<State>(bytes))
{
}

WriteLimit::~WriteLimit() = default;

bool WriteLimit::effective() const
{
    return true;
}

struct ReadOnlyFolder::State {
    explicit State(const QString &path)
        : directory(path)
    {
    }
    ReadOnlyDirectory directory;
};

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : m_state(std::make_unique<State>(path))
{
}

ReadOnlyFolder::~ReadOnlyFolder() = default;

bool ReadOnlyFolder::effective() const
{
    return m_state->directory.effective();
}

struct LockHolder::State {
    // -1 means no child holds the lock.
    pid_t holder = -1;
};

LockHolder::LockHolder(const QString &path)
    : m_state(std::make_unique<State>())
{
    int ready[2];
    if (::pipe(ready) != 0)
        return;
    const QByteArray at = native(path);
    m_state->holder = ::fork();
    // The child opens its own file description, so its flock conflicts with any lock the test
    // takes; it reports a held lock with one byte and then pauses until killed.
    if (m_state->holder == 0) {
        const int held = ::open(at.constData(), O_RDWR);
        if (held >= 0 && ::flock(held, LOCK_EX) == 0) {
            [[maybe_unused]] const ssize_t told = ::write(ready[1], "!", 1);
        }
        ::close(ready[1]);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    // A child that could not lock closes the pipe without writing, so read returns 0 and the child
    // is killed and reaped; a failed fork leaves holder at -1 the same way.
    if (::read(ready[0], &byte, 1) != 1 && m_state->holder > 0) {
        ::kill(m_state->holder, SIGKILL);
        ::waitpid(m_state->holder, nullptr, 0);
        m_state->holder = -1;
    }
    ::close(ready[0]);
}

LockHolder::~LockHolder()
{
    // Killing the child closes its descriptor, which frees the lock; waitpid reaps it.
    if (m_state->holder > 0) {
        ::kill(m_state->holder, SIGKILL);
        ::waitpid(m_state->holder, nullptr, 0);
    }
}

bool LockHolder::holds() const
{
    return m_state->holder > 0;
}

// True only when the child died of SIGKILL; a body that returns normally exits with 0 and gives
// false.
bool killedInChild(const std::function<void()> &body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// SIGKILL cannot be caught, so nothing is flushed or destroyed, as when a running copy is killed.
void killThisProcess()
{
    ::raise(SIGKILL);
}

bool foldersAreFlushed()
{
    return true;
}

} // namespace curvefixture
