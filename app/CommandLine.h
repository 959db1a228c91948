#pragma once

#include <optional>

namespace radovezu::app {

// Answers --help, --version and wrong arguments without a display. Returns the exit code
// when the program ends here, or nothing when it goes on to open its window.
// Call before the QApplication exists.
std::optional<int> answerCommandLine(int argc, char *argv[]);

} // namespace radovezu::app
