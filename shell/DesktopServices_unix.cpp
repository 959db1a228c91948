// The desktop routines of a system without a registry.
#include "PortableDesktopServices.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace radovezu::shell {

namespace {

// The two system information keys are answered from the first system information
// program found on PATH; nothing else is.
class RegistryStandIn final : public PortableDesktopServices {
public:
    std::optional<std::string> machineRegistryValue(const std::string &keyName,
                                                    const std::string &valueName) override
    {
        static const QStringList programs{QStringLiteral("kinfocenter"),
                                          QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                          QStringLiteral("xfce4-about")};
        QString found;
        for (const QString &program : programs) {
            found = QStandardPaths::findExecutable(program);
            if (!found.isEmpty())
                break;
        }
        if (found.isEmpty())
            return std::nullopt;
        if (keyName == R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)" && valueName == "PATH")
            return found.toStdString();
        if (keyName == R"(SOFTWARE\Microsoft\Shared Tools Location)" && valueName == "MSINFO")
            return QFileInfo(found).absolutePath().toStdString();
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<DesktopServices> createDesktopServices()
{
    return std::make_unique<RegistryStandIn>();
}

} // namespace radovezu::shell
