#include "CommandLine.h"
#include "model/Module1.h"
#include "shell/MDIForm1.h"
#include "shell/Platform.h"
#include "shell/ProgramIdentity.h"
#include "toolkit/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto exitCode = radovezu::app::answerCommandLine(argc, argv))
        return *exitCode;
    QApplication application(argc, argv);
    radovezu::toolkit::initializeApplication();
    radovezu::toolkit::setApplicationIdentity(
        QString::fromLatin1(radovezu::shell::identity::DesktopId),
        QString::fromLatin1(radovezu::shell::identity::Icon));

    // The working record lives as long as the program.
    radovezu::model::Module1 module;
    const auto platform = radovezu::shell::createDesktopPlatform();
    radovezu::shell::MDIForm1 frame(module, *platform);
    frame.start();
    return QApplication::exec();
}
