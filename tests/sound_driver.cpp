// The real program with its practice open, Carbon 14 plotted and the focus on the time
// cursor, taking keys from its standard input, one a line: "sound" (F8), "curve" (F7) or
// "move" (an arrow). It answers each on its standard output once the window has handled
// it ("handled sound"), and tells what the sound system does: "available" or "unavailable"
// when a look at it found that, "started" when a sound has been handed to the device.
// tst_soundserver drives it while it stops, resumes and replaces the sound server.
#include "app/Program.h"
#include "graph/GraphNames.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PlotWindow.h"
#include "shell/MainWindow.h"
#include "toolkit/Form.h"
#include "toolkit/SoundOutput.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

using radovezu::toolkit::SoundOutput;

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

template <class T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

} // namespace

int main(int argc, char *argv[])
{
    using radovezu::sessions::PlotWindow;
    using radovezu::shell::MainWindow;
    return radovezu::app::runProgram(argc, argv, [](MainWindow &frame) {
        QWidget *practice = frame.open(MainWindow::Window::Practice);
        child<QAbstractButton>(
            practice, radovezu::sessions::isotopeButtonName(radovezu::model::Isotope::Carbon14))
            ->click();
        child<QAbstractButton>(practice, PlotWindow::PlotButton)->click();
        auto *time = child<QScrollBar>(practice, radovezu::graph::names::TimeScrollBar);
        time->setFocus();

        auto *output = frame.findChild<SoundOutput *>();
        QObject::connect(output, &SoundOutput::soundStarted, [] { say("started"); });
        QObject::connect(
            output, &SoundOutput::availabilityFound, [](SoundOutput::Availability availability) {
                say(availability == SoundOutput::Availability::Available ? "available"
                                                                         : "unavailable");
            });

        auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, practice);
        QObject::connect(
            input, &QSocketNotifier::activated, practice, [time, input, right = true]() mutable {
                char line[64];
                const ssize_t length = ::read(STDIN_FILENO, line, sizeof line - 1);
                if (length <= 0) {
                    input->setEnabled(false);
                    return;
                }
                line[length] = '\0';
                const QByteArrayList commands = QByteArray(line).trimmed().split('\n');
                for (const QByteArray &command : commands) {
                    if (command == "sound")
                        QTest::keySequence(time,
                                           QKeySequence(QString::fromLatin1(PlotWindow::SoundKey)));
                    else if (command == "curve")
                        QTest::keySequence(
                            time, QKeySequence(QString::fromLatin1(PlotWindow::PlayCurveKey)));
                    else if (command == "move")
                        QTest::keyClick(time, std::exchange(right, !right) ? Qt::Key_Right
                                                                           : Qt::Key_Left);
                    else
                        continue;
                    say(("handled " + command).constData());
                }
            });
        say("ready");
    });
}
