// The desktop routines of a system without a registry.
#include "PortableDesktopServices.h"

#include <QStandardPaths>
#include <QStringList>

namespace radovezu::shell {

namespace {

// The system information tool is the first of the desktops' own found on PATH.
class UnixDesktopServices final : public PortableDesktopServices {
public:
    std::optional<QString> systemInformationTool() override
    {
        static const QStringList programs{QStringLiteral("kinfocenter"),
                                          QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                          QStringLiteral("xfce4-about")};
        for (const QString &program : programs) {
            const QString found = QStandardPaths::findExecutable(program);
            if (!found.isEmpty())
                return found;
        }
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<DesktopServices> createDesktopServices()
{
    return std::make_unique<UnixDesktopServices>();
}

} // namespace radovezu::shell
