#pragma once

// What a start-up probe tells the runner when it is done: the wall clock at that moment
// (the runner knows when it started the process) and the process's peak resident size.
// The process ends there: the moment is taken, and tearing down is not part of the figure.
[[noreturn]] void reportAndQuit(const char *what);
