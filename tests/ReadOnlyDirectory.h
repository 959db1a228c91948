#pragma once

#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a directory refuse new files, also to root (tests run as root in CI, where a
// plain chmod would not stop anything): the immutable attribute where the file system
// has it, otherwise write permission removed. Undone on destruction.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const QString &path)
        : m_path(path.toLocal8Bit())
    {
        m_immutable = setImmutable(true);
        if (!m_immutable)
            ::chmod(m_path.constData(), 0555);
    }
    ~ReadOnlyDirectory()
    {
        if (m_immutable)
            setImmutable(false);
        else
            ::chmod(m_path.constData(), 0755);
    }
    ReadOnlyDirectory(const ReadOnlyDirectory &) = delete;
    ReadOnlyDirectory &operator=(const ReadOnlyDirectory &) = delete;

    // False when nothing here can stop root from writing into the directory.
    bool effective() const { return m_immutable || ::geteuid() != 0; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_immutable = false;
};
