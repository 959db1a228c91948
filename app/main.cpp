#include "CommandLine.h"
#include "model/DatingModel.h"
#include "shell/MainWindow.h"
#include "shell/Platform.h"
#include "shell/ProgramIdentity.h"
#include "shell/Translations.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto exitCode = radovezu::app::answerCommandLine(argc, argv))
        return *exitCode;
    QApplication application(argc, argv);
    radovezu::shell::installTranslations(application);
    radovezu::toolkit::initializeApplication();
    radovezu::toolkit::installAccessibility();
    radovezu::toolkit::setApplicationIdentity(
        QString::fromLatin1(radovezu::shell::identity::DesktopId),
        QString::fromLatin1(radovezu::shell::identity::Icon));

    // The working record lives as long as the program.
    radovezu::model::DatingModel model;
    const auto platform = radovezu::shell::createDesktopPlatform();
    radovezu::shell::MainWindow frame(model, *platform);
    frame.start();
    return QApplication::exec();
}
