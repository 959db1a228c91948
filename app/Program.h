#pragma once

#include <functional>

namespace radovezu::shell {
class MainWindow;
}

namespace radovezu::app {

// The whole program as main() runs it: the command line, the application, the frame and
// its event loop, and the way out. started, if given, runs once the frame shows (a test
// drives the real program through it). Returns the exit status.
int runProgram(int argc, char *argv[],
               const std::function<void(shell::MainWindow &)> &started = {});

} // namespace radovezu::app
