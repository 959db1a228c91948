#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace radovezu::shell {

// The desktop routines the About box and the help page rely on: each system has its own
// (DesktopServices_unix.cpp, DesktopServices_win.cpp); tests use a fake.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Opens a web address with the desktop's default handler; no shell sees it.
    virtual void openLink(const QString &address) = 0;
    // The program this system offers to tell about itself, as the system records it;
    // nothing when it offers none.
    virtual std::optional<QString> systemInformationTool() = 0;
    // Starts a program by its path in a normal, focused window, with no shell between.
    virtual bool startProgram(const QString &path) = 0;
};

// The routines of the desktop this program was built for.
std::unique_ptr<DesktopServices> createDesktopServices();

} // namespace radovezu::shell
