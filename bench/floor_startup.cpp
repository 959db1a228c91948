// The floor for start-up and memory: a bare Qt program with a maximized frame holding one
// empty maximized child window, done once the child is painted.
#include "FirstPaint.h"
#include "ProbeReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow frame;
    auto *area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto *child = new QWidget;
    area->addSubWindow(child)->showMaximized();
    const FirstPaint painted(child, [] { reportAndQuit("floor"); });
    frame.showMaximized();
    return QApplication::exec();
}
