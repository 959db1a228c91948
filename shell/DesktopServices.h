#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace radovezu::shell {

// The desktop routines the About box and the help page rely on: each system has its own
// (DesktopServices_unix.cpp, DesktopServices_win.cpp); tests use a fake.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Opens a web address with the desktop's default handler; no shell sees it.
    virtual void openLink(const QString &address) = 0;
    // One value of a key under the machine's part of the registry, opened for reading only:
    // a text up to its first NUL, a number as its decimal digits, any other type as an
    // empty text; nothing when the key or the value cannot be read.
    virtual std::optional<std::string> machineRegistryValue(const std::string &keyName,
                                                            const std::string &valueName) = 0;
    virtual bool fileExists(const QString &path) = 0;
    // Starts a program by its path in a normal, focused window, with no shell between.
    virtual bool startProgram(const QString &path) = 0;
};

// The routines of the desktop this program was built for.
std::unique_ptr<DesktopServices> createDesktopServices();

} // namespace radovezu::shell
