// How long a cursor key takes to be heard: from the key event sent to the focused time
// cursor to the first part of its tone handed to the audio device, over many presses in
// the practice with Carbon 14 plotted and the sound on. The first press, which opens the
// audio stream, is reported apart. Needs a sound server (bench/run starts a private one):
//   bench_sound [PRESSES]      (200 unless given)
// Prints: first_ms=... median_ms=... p95_ms=... max_ms=... heard=N of M
#include "graph/GraphNames.h"
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PlotWindow.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/SoundOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace radovezu;

void press(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &up);
}

template <class T> T *child(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no %s\n", name);
        std::exit(2);
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    const int presses = argc > 1 ? std::atoi(argv[1]) : 200;
    // The curve file is written in the working folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    model::DatingModel model;
    const auto desktop = shell::createDesktopServices();
    shell::MainWindow frame(model, *desktop);
    frame.start();
    toolkit::Form *practice = frame.open(shell::MainWindow::Window::Practice);
    child<QAbstractButton>(practice, sessions::isotopeButtonName(model::Isotope::Carbon14))
        ->click();
    child<QAbstractButton>(practice, sessions::PlotWindow::PlotButton)->click();
    auto *time = child<QScrollBar>(practice, graph::names::TimeScrollBar);
    time->setFocus();
    auto *output = frame.findChild<toolkit::SoundOutput *>();
    if (!output) {
        std::fprintf(stderr, "the program has no sound output\n");
        return 2;
    }
    QElapsedTimer clock;
    qint64 heardAt = -1;
    QObject::connect(output, &toolkit::SoundOutput::soundStarted,
                     [&] { heardAt = clock.nsecsElapsed(); });
    press(time, Qt::Key_F8); // the sound on: no screen reader runs here

    std::vector<double> delays;
    double first = -1;
    int heard = 0;
    for (int i = 0; i <= presses; ++i) {
        heardAt = -1;
        clock.start();
        press(time, i % 2 ? Qt::Key_Left : Qt::Key_Right);
        // A tone is handed over while the key is handled, or by the feed that follows.
        while (heardAt < 0 && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (heardAt < 0)
            continue;
        const double ms = static_cast<double>(heardAt) / 1e6;
        if (i == 0) {
            first = ms;
        } else {
            delays.push_back(ms);
            ++heard;
        }
        // A student's pace: the next key after this tone has begun.
        const qint64 pause = clock.elapsed() + 60;
        while (clock.elapsed() < pause)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (delays.empty()) {
        std::printf("heard=0 of %d (is a sound server running?)\n", presses);
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    const auto at = [&](double share) {
        return delays[std::min(delays.size() - 1, static_cast<std::size_t>(share * delays.size()))];
    };
    std::printf("first_ms=%.3f median_ms=%.3f p95_ms=%.3f max_ms=%.3f heard=%d of %d\n", first,
                at(0.5), at(0.95), delays.back(), heard, presses);
    frame.endProgram();
    return 0;
}
