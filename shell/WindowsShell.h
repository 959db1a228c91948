#pragma once

#include "DesktopServices.h"

namespace radovezu::shell {

// What the Windows desktop asks of the shell to open a link, in plain types, so that a
// test can take the shell's place without the system's headers.
struct ShellExecuteCall {
    const void *owner;
    const char *verb;
    const char *file;
    const char *parameters;
    const char *folder;
    int show;
};
using ShellExecuteSeam = void (*)(const ShellExecuteCall &call);

// The Windows desktop with its shell routine replaced; createDesktopServices() hands
// links to the real one.
std::unique_ptr<DesktopServices> createWindowsDesktopServices(ShellExecuteSeam shellExecute);

} // namespace radovezu::shell
