// The desktop routines of Windows: links handed to the shell, the registry read for the
// system information tool.
#include "PortableDesktopServices.h"
#include "WindowsShell.h"

#include <QFileInfo>

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <cstdint>
#include <string>

namespace radovezu::shell {

namespace {

// Where the system information tool is recorded: the program itself, or the folder of the
// shared tools it stands in.
constexpr char ToolKey[] = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr char ToolFolderKey[] = R"(SOFTWARE\Microsoft\Shared Tools Location)";

void executeInShell(const ShellExecuteCall &call)
{
    ShellExecuteA(static_cast<HWND>(const_cast<void *>(call.owner)), call.verb, call.file,
                  call.parameters, call.folder, call.show);
}

class WindowsDesktopServices final : public PortableDesktopServices {
public:
    explicit WindowsDesktopServices(ShellExecuteSeam shellExecute)
        : m_shellExecute(shellExecute)
    {
    }

    void openLink(const QString &address) override
    {
        // A link label hands its text to the shell as it stands: no owner window, the
        // default verb, shown normally. What the shell answers changes nothing here.
        const QByteArray text = address.toLocal8Bit();
        m_shellExecute({nullptr, nullptr, text.constData(), nullptr, nullptr, SW_SHOWNORMAL});
    }

    // The tool's own key first; failing that, the folder's key, and the tool must then be
    // found in that folder. The registry's texts are in the system's code page.
    std::optional<QString> systemInformationTool() override
    {
        if (const auto path = machineRegistryValue(ToolKey, "PATH"))
            return QString::fromLocal8Bit(*path);
        if (const auto folder = machineRegistryValue(ToolFolderKey, "MSINFO")) {
            const QString program =
                QString::fromLocal8Bit(*folder) + QStringLiteral(R"(\MSINFO32.EXE)");
            if (QFileInfo(program).isFile())
                return program;
        }
        return std::nullopt;
    }

private:
    ShellExecuteSeam m_shellExecute;
};

} // namespace

std::optional<std::string> machineRegistryValue(const std::string &keyName,
                                                const std::string &valueName)
{
    HKEY key = nullptr;
    // Read access only: all access under the machine's keys is refused to a standard
    // user, and nothing here writes.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::array<char, 1024> buffer{};
    DWORD size = static_cast<DWORD>(buffer.size());
    DWORD type = 0;
    const LONG result = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE *>(buffer.data()), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    const std::string data(buffer.data(), size);
    if (type == REG_SZ)
        return data.substr(0, data.find('\0'));
    if (type == REG_DWORD) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4 && i < data.size(); ++i)
            number |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
        return std::to_string(number);
    }
    return std::string();
}

std::unique_ptr<DesktopServices> createWindowsDesktopServices(ShellExecuteSeam shellExecute)
{
    return std::make_unique<WindowsDesktopServices>(shellExecute);
}

std::unique_ptr<DesktopServices> createDesktopServices()
{
    return createWindowsDesktopServices(executeInShell);
}

} // namespace radovezu::shell
