#include "ShutdownSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace radovezu::app {

namespace {

// The one global of the program beyond its working record: a signal handler can reach
// nothing else. The handler only writes a byte here and raises the flag; the event loop
// does the rest.
int signalWriteEnd = -1;
volatile std::sig_atomic_t signalled = 0;

void noteSignal(int)
{
    const int saved = errno;
    signalled = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Once a signal came, input still queued (a storm of clicks or keys the window system
// delivers before the signal's notifier gets its turn) is dropped, and the event loops
// are told to end at once: the program ends after the plot under way, whatever waits.
class InputAfterSignal : public QObject {
public:
    InputAfterSignal(QObject &owner, std::function<void()> end)
        : QObject(&owner)
        , m_end(std::move(end))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!signalled)
            return QObject::eventFilter(watched, event);
        if (!m_ending) {
            m_ending = true;
            m_end();
        }
        return isInput(event->type());
    }

private:
    std::function<void()> m_end;
    bool m_ending = false;
};

// Whether the program was started with the signal ignored: by nohup for SIGHUP, or by a
// shell for a background job's SIGINT. Such a signal stays ignored, as the starter wants.
bool ignoredAtStart(int signal)
{
    struct sigaction current = {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void endOnShutdownSignals(QObject &owner, std::function<void()> end)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return; // the signals keep their usual effect
    signalWriteEnd = ends[1];
    auto *filter = new InputAfterSignal(owner, end);
    QCoreApplication::instance()->installEventFilter(filter);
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
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (!ignoredAtStart(signal))
            ::sigaction(signal, &action, nullptr);
    }
}

} // namespace radovezu::app
