// The real program, plotting in its demonstration window over and over until something
// ends it: what the kill rounds of tst_program end at random moments of a plot. With
// PLOT_THEN=terminate, the program sends itself SIGTERM in the middle of its first plot,
// between the writing of the curve file and its reading; with PLOT_THEN=storm, it first
// queues a storm of clicks on the Plot button, as a user hammering the mouse would. On
// the way out it prints how many plots began after the signal.
#include "app/Program.h"
#include "sessions/PlotWindow.h"
#include "shell/MainWindow.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    using radovezu::shell::MainWindow;
    const QByteArray then = qgetenv("PLOT_THEN");
    QPointer<QAbstractButton> plot;
    int plotsAfterSignal = -1; // none sent yet
    const auto curveWritten = [&](std::intptr_t, const std::filesystem::path &) {
        if (plotsAfterSignal >= 0) {
            ++plotsAfterSignal;
            return;
        }
        if (then.isEmpty())
            return;
        if (then == "storm" && plot) {
            const QPointF centre = QRectF(plot->rect()).center();
            for (int i = 0; i < 1000; ++i) {
                for (const QEvent::Type type :
                     {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QCoreApplication::postEvent(
                        plot, new QMouseEvent(
                                  type, centre, plot->mapToGlobal(centre), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier));
                }
            }
        }
        plotsAfterSignal = 0;
        std::raise(SIGTERM);
    };
    const int status = radovezu::app::runProgram(
        argc, argv,
        [&](MainWindow &frame) {
            QWidget *demonstration = frame.open(MainWindow::Window::Demonstration);
            plot = demonstration->findChild<QAbstractButton *>(
                QLatin1String(radovezu::sessions::PlotWindow::PlotButton));
            auto *again = new QTimer(demonstration);
            QObject::connect(again, &QTimer::timeout, plot, &QAbstractButton::click);
            again->start(0);
            std::puts("plotting");
            std::fflush(stdout);
        },
        curveWritten);
    if (plotsAfterSignal >= 0)
        std::printf("plots begun after the signal: %d\n", plotsAfterSignal);
    return status;
}
