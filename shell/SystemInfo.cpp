#include "SystemInfo.h"

#include <QString>

namespace radovezu::shell {

namespace {

constexpr const char *ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr const char *ToolFolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

} // namespace

bool getKeyValue(Platform &platform, RegistryRoot root, const std::string &keyName,
                 const std::string &valueName, std::string &value)
{
    const std::optional<RegistryValue> read = platform.queryValue(root, keyName, valueName);
    if (!read) {
        value.clear();
        return false;
    }
    if (read->type == RegistryText) {
        value = read->data.substr(0, read->data.find('\0'));
    } else if (read->type == RegistryNumber) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4 && i < read->data.size(); ++i)
            number |= static_cast<std::uint32_t>(static_cast<unsigned char>(read->data[i]))
                      << (8 * i);
        value = std::to_string(number);
    }
    return true;
}

bool startSystemInformationTool(Platform &platform)
{
    std::string path;
    if (getKeyValue(platform, RegistryRoot::LocalMachine, ToolKey, "PATH", path))
        return platform.startProgram(QString::fromStdString(path));
    if (getKeyValue(platform, RegistryRoot::LocalMachine, ToolFolderKey, "MSINFO", path)) {
        const QString program = QString::fromStdString(path) + QStringLiteral(R"(\MSINFO32.EXE)");
        return platform.fileExists(program) && platform.startProgram(program);
    }
    return false;
}

} // namespace radovezu::shell
