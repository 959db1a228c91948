#pragma once

#include <functional>

class QObject;

namespace radovezu::app {

// Runs end in the event loop when the system asks the program to end (SIGTERM at a
// logout, SIGINT, SIGHUP), after whatever the program is doing then has finished: a
// plot under way completes; input still queued then is dropped. A signal ignored when
// the program started (nohup, a background job) stays ignored. Lives as long as owner.
void endOnShutdownSignals(QObject &owner, std::function<void()> end);

} // namespace radovezu::app
