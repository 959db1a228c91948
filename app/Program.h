#pragma once

#include "model/CurveFile.h"

#include <functional>

namespace radovezu::shell {
class MainWindow;
}

namespace radovezu::app {

// The whole program as main() runs it: the command line, the application, the frame and
// its event loop, and the way out. started, if given, runs once the frame shows (a test
// drives the real program through it); curveWritten, if given, runs in every plot
// between the writing of the curve file and its reading (a test ends the program there).
// Returns the exit status.
int runProgram(int argc, char *argv[], const std::function<void(shell::MainWindow &)> &started = {},
               const model::CurveWrittenHook &curveWritten = {});

} // namespace radovezu::app
