#pragma once

#include "DesktopServices.h"

#include <optional>
#include <string>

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

// One value of a key under the machine's part of the registry, opened for reading only, in
// the system's code page: a text up to its first NUL, a number as its decimal digits, any
// other type as an empty text; nothing when the key or the value cannot be read.
std::optional<std::string> machineRegistryValue(const std::string &keyName,
                                                const std::string &valueName);

} // namespace radovezu::shell
