#pragma once

#include "DesktopPlatform.h"

#include <QStringList>

namespace radovezu::shell {

// Where no registry exists: the two system information keys are answered from the
// system information programs found on PATH; nothing else is.
class StandInRegistryPlatform : public DesktopPlatform {
public:
    std::optional<RegistryValue> queryValue(RegistryRoot root, const std::string &keyName,
                                            const std::string &valueName) override;

    // The programs tried, in order.
    static const QStringList &systemInfoPrograms();
};

} // namespace radovezu::shell
