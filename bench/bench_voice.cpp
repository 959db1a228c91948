// How long an announcement takes to reach the speech engine: from the practice's window
// announcing a text, as it does a plot, to that text handed to the engine on the voice's
// own thread, over many announcements with the own voice on. The engine records what it is given
// and speaks nothing, so that the figure is the program's own part, whatever the speech
// server costs after it:
//   bench_voice [ANNOUNCEMENTS]      (200 unless given)
// Prints: first_ms=... median_ms=... p95_ms=... max_ms=... said=N of M
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/Keys.h"
#include "sessions/PlotWindow.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
#include "toolkit/Announcements.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Keys.h"
#include "toolkit/SpeechEngine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace radovezu;
using Clock = std::chrono::steady_clock;

// When the engine was last given a text, in the clock's nanoseconds since its epoch.
struct Stamp {
    std::atomic<long long> saidAt{-1};
};

class StampingEngine : public toolkit::SpeechEngine {
public:
    explicit StampingEngine(std::shared_ptr<Stamp> stamp)
        : m_stamp(std::move(stamp))
    {
    }
    void say(const QString &, const QString &) override
    {
        m_stamp->saidAt = Clock::now().time_since_epoch().count();
    }
    void cancel() override {}
    bool isSpeaking() override { return false; }
    QStringList voices(const QString &) override { return {}; }

private:
    std::shared_ptr<Stamp> m_stamp;
};

template <class T> T *child(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(2);
    }
    return found;
}

// Waits for the engine to be given a text; the delay since start in milliseconds, or -1.
double waitForSaid(const Stamp &stamp, Clock::time_point start)
{
    while (stamp.saidAt < 0 && Clock::now() - start < std::chrono::seconds(2))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (stamp.saidAt < 0)
        return -1;
    return static_cast<double>(stamp.saidAt - start.time_since_epoch().count()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    const int announcements = argc > 1 ? std::atoi(argv[1]) : 200;
    // The curve file is written in the working folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    auto stamp = std::make_shared<Stamp>();
    model::DatingModel model;
    const auto desktop = shell::createDesktopServices();
    shell::MainWindow frame(model, *desktop, nullptr,
                            [stamp] { return std::make_unique<StampingEngine>(stamp); });
    frame.start();
    toolkit::Form *practice = frame.open(shell::MainWindow::Window::Practice);
    child<QAbstractButton>(practice, sessions::isotopeButtonName(model::Isotope::Carbon14))
        ->click();

    // F9, as the frame binds it; its answer, which opens the engine, is reported apart.
    const QKeySequence f9 =
        toolkit::keySequence(sessions::keys::keysOf(sessions::keys::Action::SwitchVoice).front());
    QAction *switchVoice = nullptr;
    for (QAction *action : frame.actions()) {
        if (action->shortcuts().contains(f9))
            switchVoice = action;
    }
    if (!switchVoice) {
        std::fprintf(stderr, "the frame binds no F9\n");
        return 2;
    }
    Clock::time_point start = Clock::now();
    switchVoice->trigger();
    const double first = waitForSaid(*stamp, start);

    child<QAbstractButton>(practice, sessions::PlotWindow::PlotButton)->click();
    const QString told = QStringLiteral("Carbon 14 plotted");
    std::vector<double> delays;
    for (int i = 0; i < announcements; ++i) {
        QCoreApplication::processEvents();
        stamp->saidAt = -1;
        start = Clock::now();
        toolkit::announce(practice, told);
        const double ms = waitForSaid(*stamp, start);
        if (ms >= 0)
            delays.push_back(ms);
    }
    if (delays.empty()) {
        std::printf("said=0 of %d\n", announcements);
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    const auto at = [&](double share) {
        return delays[std::min(delays.size() - 1, static_cast<std::size_t>(share * delays.size()))];
    };
    std::printf("first_ms=%.3f median_ms=%.3f p95_ms=%.3f max_ms=%.3f said=%zu of %d\n", first,
                at(0.5), at(0.95), delays.back(), delays.size(), announcements);
    frame.endProgram();
    return frame.finishVoice() ? 0 : 1;
}
