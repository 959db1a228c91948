#include "ShutdownSignals.h"

namespace radovezu::app {

// Systems without these signals end a program through its windows.
void endOnShutdownSignals(QObject &, std::function<void()>) {}

} // namespace radovezu::app
