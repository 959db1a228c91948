#pragma once

#include <QtGlobal>

#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

// Kills the test if a file operation blocks, instead of hanging the run. Where there is
// no alarm, CTest's time limit ends a hung test.
class [[maybe_unused]] BlockingGuard {
public:
#ifdef Q_OS_UNIX
    BlockingGuard()
    {
        ::alarm(20);
    }
    ~BlockingGuard()
    {
        ::alarm(0);
    }
#else
    BlockingGuard() = default;
#endif
    BlockingGuard(const BlockingGuard &) = delete;
    BlockingGuard &operator=(const BlockingGuard &) = delete;
};

#ifdef Q_OS_UNIX
// Lowers the largest file this process may write, so that a write fails half-way as on a
// full disk (a link to /dev/full no longer works: the link is replaced).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous = {};
    void (*m_previousHandler)(int) = SIG_DFL;
};
#endif
