#pragma once

#include "DesktopServices.h"

namespace radovezu::shell {

// What every desktop does alike: links through the desktop's handler, programs started
// directly, files tested on disk. The registry is each system's own.
class PortableDesktopServices : public DesktopServices {
public:
    void openLink(const QString &address) override;
    bool fileExists(const QString &path) override;
    bool startProgram(const QString &path) override;
};

} // namespace radovezu::shell
