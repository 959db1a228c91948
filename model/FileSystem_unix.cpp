#include "FileSystem.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace radovezu::model::files {

namespace {

int descriptorOf(std::intptr_t native)
{
    return static_cast<int>(native);
}

int openedOrError(std::intptr_t &native, int descriptor)
{
    if (descriptor < 0)
        return errno;
    native = descriptor;
    return 0;
}

} // namespace

OpenFile::~OpenFile()
{
    if (isOpen())
        ::close(descriptorOf(m_native));
}

bool OpenFile::isOpen() const
{
    return m_native >= 0;
}

int OpenFile::createNew(const std::filesystem::path &path)
{
    // The mode is the one any new file gets, so the curve file keeps the permissions it
    // always had.
    return openedOrError(
        m_native, ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
}

int OpenFile::openExisting(const std::filesystem::path &path)
{
    return openedOrError(m_native,
                         ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

int OpenFile::tryLock()
{
    // flock, not fcntl locks: those vanish when any descriptor of the file in this process
    // closes, and a read of the file by name elsewhere in the program would drop ours.
    for (;;) {
        if (::flock(descriptorOf(m_native), LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

bool OpenFile::isAt(const std::filesystem::path &path) const
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(descriptorOf(m_native), &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

int OpenFile::status(FileStatus &status) const
{
    struct stat open = {};
    if (::fstat(descriptorOf(m_native), &open) != 0)
        return errno;
    status.kind = S_ISREG(open.st_mode)   ? FileKind::Regular
                  : S_ISDIR(open.st_mode) ? FileKind::Directory
                                          : FileKind::Other;
    status.links = static_cast<std::uint64_t>(open.st_nlink);
    status.size = static_cast<std::uint64_t>(open.st_size);
    return 0;
}

int OpenFile::reserve(std::uint64_t bytes)
{
    if (bytes == 0)
        return 0;
#ifdef __linux__
    // The size kept: if the disk has too little room, nothing of the file changes at all.
    if (::fallocate(descriptorOf(m_native), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes)) == 0)
        return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? ENOTSUP : errno;
#else
    // posix_fallocate may lengthen the file, and where the file system cannot allocate,
    // the C library emulates it by writing; neither may happen to a file kept as it is.
    return ENOTSUP;
#endif
}

int OpenFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(descriptorOf(m_native), bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return done < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

int OpenFile::rewind()
{
    return ::lseek(descriptorOf(m_native), 0, SEEK_SET) == 0 ? 0 : errno;
}

int OpenFile::resize(std::uint64_t size)
{
    return ::ftruncate(descriptorOf(m_native), static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int OpenFile::read(char *buffer, std::size_t size, std::size_t &got)
{
    for (;;) {
        const ssize_t done = ::read(descriptorOf(m_native), buffer, size);
        if (done >= 0) {
            got = static_cast<std::size_t>(done);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

int OpenFile::flush()
{
    return ::fsync(descriptorOf(m_native)) == 0 ? 0 : errno;
}

int OpenFile::close()
{
    const int result = ::close(descriptorOf(m_native));
    m_native = -1;
    return result == 0 ? 0 : errno;
}

int replaceFile(const std::filesystem::path &from, const std::filesystem::path &to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool flushFolderOf(const std::filesystem::path &file)
{
    // A new name is durable only once the folder that holds it is.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false; // the curve is in place; a folder that cannot be opened cannot be synced
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

int removeFile(const std::filesystem::path &path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

namespace {

// Whether the file open at descriptor is abandoned: its lock free, or, where the file
// system keeps no locks, unchanged for longer than staleAfter (a plot takes moments).
// A lock taken stays until the descriptor closes.
bool abandoned(int descriptor, const struct stat &open, std::chrono::seconds staleAfter)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (!lockingUnsupported(errno))
        return false;
    const auto changed = std::chrono::system_clock::from_time_t(open.st_mtime);
    return std::chrono::system_clock::now() - changed > staleAfter;
}

// The first bytes of the file, at most limit of them.
bool readStart(int descriptor, std::size_t limit, std::string &bytes)
{
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t done =
            ::pread(descriptor, bytes.data() + got, limit - got, static_cast<off_t>(got));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return false;
        if (done == 0)
            break;
        got += static_cast<std::size_t>(done);
    }
    bytes.resize(got);
    return true;
}

} // namespace

bool removeIfUnlocked(const std::filesystem::path &path, std::size_t maxBytes,
                      const std::function<bool(std::string_view bytes)> &madeHere,
                      std::chrono::seconds staleAfter)
{
    struct stat named = {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid())
        return false;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat open = {};
    std::string bytes;
    // The lock is held until the name is gone: a copy that still writes its file holds
    // the lock, and one that takes it later finds its name missing and starts afresh.
    const bool removed = ::fstat(descriptor, &open) == 0 && open.st_dev == named.st_dev &&
                         open.st_ino == named.st_ino && S_ISREG(open.st_mode) &&
                         open.st_nlink == 1 && abandoned(descriptor, open, staleAfter) &&
                         readStart(descriptor, maxBytes + 1, bytes) && madeHere(bytes) &&
                         ::unlink(path.c_str()) == 0;
    ::close(descriptor);
    return removed;
}

bool lockingUnsupported(int error)
{
    return error != 0 && error != EWOULDBLOCK && error != EAGAIN && error != EINTR;
}

bool ownedByAnotherUser(const std::filesystem::path &path)
{
    struct stat named = {};
    return ::lstat(path.c_str(), &named) == 0 && named.st_uid != ::geteuid();
}

bool lacksRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

bool lacksPermission(int error)
{
    return error == EACCES || error == EPERM;
}

} // namespace radovezu::model::files
