#pragma once

#include "Platform.h"

namespace radovezu::shell {

// What every desktop does alike: links through the desktop's handler, programs started
// directly, files tested on disk. The registry is each platform's own.
class DesktopPlatform : public Platform {
public:
    void openLink(const QString &address) override;
    bool fileExists(const QString &path) override;
    bool startProgram(const QString &path) override;
};

#ifndef _WIN32
// Where no registry exists: the two system information keys are answered from the
// system information programs found on PATH; nothing else is.
class StandInRegistryPlatform : public DesktopPlatform {
public:
    std::optional<RegistryValue> queryValue(RegistryRoot root, const std::string &keyName,
                                            const std::string &valueName) override;

    // The programs tried, in order.
    static const QStringList &systemInfoPrograms();
};
#endif

} // namespace radovezu::shell
