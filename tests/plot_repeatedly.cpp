// The real program, plotting in its demonstration window over and over until something
// ends it: what the kill rounds of tst_program end at random moments of a plot.
#include "app/Program.h"
#include "sessions/PlotWindow.h"
#include "shell/MainWindow.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    using radovezu::shell::MainWindow;
    return radovezu::app::runProgram(argc, argv, [](MainWindow &frame) {
        QWidget *demonstration = frame.open(MainWindow::Window::Demonstration);
        auto *plot = demonstration->findChild<QAbstractButton *>(
            QLatin1String(radovezu::sessions::PlotWindow::PlotButton));
        auto *again = new QTimer(demonstration);
        QObject::connect(again, &QTimer::timeout, plot, &QAbstractButton::click);
        again->start(0);
        std::puts("plotting");
        std::fflush(stdout);
    });
}
