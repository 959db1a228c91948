// Starts the program exactly as its main does and reports once the welcome page is
// painted. With "all", it first opens every window once, for the peak memory figure.
#include "FirstPaint.h"
#include "ProbeReport.h"
#include "model/DatingModel.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
#include "shell/ProgramIdentity.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    using namespace radovezu;
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    toolkit::setApplicationIdentity(QString::fromLatin1(shell::identity::DesktopId),
                                    QString::fromLatin1(shell::identity::Icon));
    model::DatingModel model;
    const auto desktop = shell::createDesktopServices();
    shell::MainWindow frame(model, *desktop);
    using Window = shell::MainWindow::Window;
    frame.start();

    const bool allWindows = argc > 1 && qstrcmp(argv[1], "all") == 0;
    if (!allWindows) {
        const FirstPaint painted(frame.openWindow(Window::Welcome),
                                 [] { reportAndQuit("program"); });
        return QApplication::exec();
    }
    QTimer::singleShot(0, [&frame] {
        for (const Window window :
             {Window::Demonstration, Window::Practice, Window::GeneralHelp,
              Window::DemonstrationHelp, Window::PracticeHelp, Window::Keyboard})
            frame.open(window);
        frame.open(Window::About); // closes the welcome page, as the menu does
        frame.open(Window::Welcome);
        QTimer::singleShot(200, [] { reportAndQuit("program-all-windows"); });
    });
    return QApplication::exec();
}
