#include "ShutdownSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace radovezu::app {

namespace {

// The one global of the program beyond its working record: a signal handler can reach
// nothing else. The handler only writes a byte here; the event loop reads it.
int signalWriteEnd = -1;

void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

} // namespace

void endOnShutdownSignals(QObject &owner, std::function<void()> end)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return; // the signals keep their usual effect
    signalWriteEnd = ends[1];
    auto *notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [readEnd = ends[0], end = std::move(end)] {
                         char bytes[64];
                         while (::read(readEnd, bytes, sizeof bytes) > 0) {
                         }
                         end();
                     });
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    // Restarted: a write of the curve file under way goes on as if nothing happened.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace radovezu::app
