// The desktop routines of Windows; built on Windows only.
#include "WindowsPlatform.h"

#include <array>

namespace radovezu::shell {

WindowsPlatform::WindowsPlatform(ShellExecuteFunction shellExecute)
    : m_shellExecute(shellExecute)
{
}

void WindowsPlatform::openLink(const QString &address)
{
    // A link label hands its text to the shell as it stands: no owner window, the
    // default verb, shown normally. What the shell answers changes nothing here.
    const QByteArray text = address.toLocal8Bit();
    m_shellExecute(nullptr, nullptr, text.constData(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::optional<RegistryValue> WindowsPlatform::queryValue(RegistryRoot root,
                                                         const std::string &keyName,
                                                         const std::string &valueName)
{
    HKEY key = nullptr;
    // Read access only: all access under the machine's keys is refused to a standard
    // user, and nothing here writes.
    if (RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(root)), keyName.c_str(), 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::array<char, 1024> buffer{};
    DWORD size = static_cast<DWORD>(buffer.size());
    DWORD type = 0;
    const LONG result = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE *>(buffer.data()), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    return RegistryValue{type, std::string(buffer.data(), size)};
}

std::unique_ptr<Platform> createDesktopPlatform()
{
    return std::make_unique<WindowsPlatform>();
}

} // namespace radovezu::shell
