#include "Program.h"

#include "CommandLine.h"
#include "ShutdownSignals.h"
#include "WindowSystemStart.h"
#include "model/DatingModel.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace radovezu::app {

int runProgram(int argc, char *argv[], const std::function<void(shell::MainWindow &)> &started,
               const model::CurveWrittenHook &curveWritten)
{
    if (const auto exitCode = answerCommandLine(argc, argv))
        return *exitCode;
    std::optional<WindowSystemStart> windowSystemStart(std::in_place, argc, argv);
    QApplication application(argc, argv);
    windowSystemStart.reset();
    shell::prepareApplication(application);

    // The working record lives as long as the program.
    model::DatingModel model;
    model.setCurveWrittenHook(curveWritten);
    const auto desktop = shell::createDesktopServices();
    shell::MainWindow frame(model, *desktop);
    // Every event loop ends, a message box's too, so whatever opened one returns first;
    // then the windows go as on Exit.
    endOnShutdownSignals(application, [] { QCoreApplication::exit(0); });
    frame.start();
    if (started)
        started(frame);
    const int status = QApplication::exec();
    frame.endProgram();
    const bool soundEnded = frame.finishSound();
    const bool voiceEnded = frame.finishVoice();
    if (!soundEnded || !voiceEnded) {
        // A sound or speech server that never answered holds its thread inside that
        // system, whose cleanup at the end of the process would wait on it for ever: the
        // program ends here, as it would have after that cleanup.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace radovezu::app
