#include "FileSystem.h"

#include <cerrno>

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

int OpenFile::kind(FileKind &kind) const
{
    struct stat status = {};
    if (::fstat(descriptorOf(m_native), &status) != 0)
        return errno;
    kind = S_ISREG(status.st_mode)   ? FileKind::Regular
           : S_ISDIR(status.st_mode) ? FileKind::Directory
                                     : FileKind::Other;
    return 0;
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

int OpenFile::truncate()
{
    return ::ftruncate(descriptorOf(m_native), 0) == 0 ? 0 : errno;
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
    if (::rename(from.c_str(), to.c_str()) != 0)
        return errno;
    // The new name is durable only once the folder that holds it is.
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return 0; // the curve is in place; a folder that cannot be opened cannot be synced
    ::fsync(descriptor);
    ::close(descriptor);
    return 0;
}

int removeFile(const std::filesystem::path &path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

bool removeIfUnlocked(const std::filesystem::path &path)
{
    struct stat named = {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid())
        return false;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat open = {};
    // The lock is held until the name is gone: a copy that still writes its file holds
    // the lock, and one that takes it later finds its name missing and starts afresh.
    const bool removed = ::fstat(descriptor, &open) == 0 && open.st_dev == named.st_dev &&
                         open.st_ino == named.st_ino &&
                         ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0;
    ::close(descriptor);
    return removed;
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
