// The desktop routines of a system without a registry; Windows has its own.
#include "StandInPlatform.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace radovezu::shell {

// Tried in this order, so the first one found on PATH answers; the list is built once, on the
// first call.
const QStringList &StandInRegistryPlatform::systemInfoPrograms()
{
    static const QStringList programs{QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"),
                                      QStringLiteral("hardinfo"), QStringLiteral("xfce4-about")};
    return programs;
}

std::optional<RegistryValue> StandInRegistryPlatform::queryValue(RegistryRoot root,
                                                                 const std::string &keyName,
                                                                 const std::string &valueName)
{
    // Only the machine's root is answered; any other root gives nothing.
    if (root != RegistryRoot::LocalMachine)
        return std::nullopt;
    QString found;
    // The search runs before the key is looked at, so with none of the programs installed every
    // key gives nothing.
    for (const QString &program : systemInfoPrograms()) {
        found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            break;
    }
    if (found.isEmpty())
        return std::nullopt;
    // The path key gets the program's full path, for example /usr/bin/kinfocenter.
    if (keyName == R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)" && valueName == "PATH")
        return RegistryValue{RegistryText, found.toStdString()};
    // The location key gets only its folder, for example /usr/bin.
    if (keyName == R"(SOFTWARE\Microsoft\Shared Tools Location)" && valueName == "MSINFO")
        return RegistryValue{RegistryText, QFileInfo(found).absolutePath().toStdString()};
    return std::nullopt;
}

std::unique_ptr<Platform> createDesktopPlatform()
{
    return std::make_unique<StandInRegistryPlatform>();
}

} // namespace radovezu::shell
