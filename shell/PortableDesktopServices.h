#pragma once

#include "DesktopServices.h"

namespace radovezu::shell {

// What every desktop does alike: links through the desktop's handler, programs started
// directly. Where the system information tool is, each system answers its own way.
class PortableDesktopServices : public DesktopServices {
public:
    void openLink(const QString &address) override;
    bool startProgram(const QString &path) override;
};

} // namespace radovezu::shell
