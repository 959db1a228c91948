#include "SystemInfo.h"

#include "DesktopServices.h"

namespace radovezu::shell {

namespace {

constexpr const char *ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr const char *ToolFolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

} // namespace

bool startSystemInformationTool(DesktopServices &desktop)
{
    if (const auto path = desktop.machineRegistryValue(ToolKey, "PATH"))
        return desktop.startProgram(QString::fromStdString(*path));
    if (const auto folder = desktop.machineRegistryValue(ToolFolderKey, "MSINFO")) {
        const QString program =
            QString::fromStdString(*folder) + QStringLiteral(R"(\MSINFO32.EXE)");
        return desktop.fileExists(program) && desktop.startProgram(program);
    }
    return false;
}

} // namespace radovezu::shell
