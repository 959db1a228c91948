#include "SystemInfo.h"

#include <QString>

namespace radovezu::shell {

namespace {

constexpr const char *ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr const char *ToolFolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

} // namespace

bool GetKeyValue(Platform &platform, RegistryRoot KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal)
{
    const std::optional<RegistryValue> value = platform.queryValue(KeyRoot, KeyName, SubKeyRef);
    if (!value) {
        KeyVal.clear();
        return false;
    }
    if (value->type == RegistryText) {
        KeyVal = value->data.substr(0, value->data.find('\0'));
    } else if (value->type == RegistryNumber) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4 && i < value->data.size(); ++i)
            number |= static_cast<std::uint32_t>(static_cast<unsigned char>(value->data[i]))
                      << (8 * i);
        KeyVal = std::to_string(number);
    }
    return true;
}

bool StartSystemInformationTool(Platform &platform)
{
    std::string path;
    if (GetKeyValue(platform, RegistryRoot::LocalMachine, ToolKey, "PATH", path))
        return platform.startProgram(QString::fromStdString(path));
    if (GetKeyValue(platform, RegistryRoot::LocalMachine, ToolFolderKey, "MSINFO", path)) {
        const QString program = QString::fromStdString(path) + QStringLiteral(R"(\MSINFO32.EXE)");
        return platform.fileExists(program) && platform.startProgram(program);
    }
    return false;
}

} // namespace radovezu::shell
