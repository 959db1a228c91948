// The registry as Windows has it; built on Windows only.
#include "DesktopPlatform.h"

#include <windows.h>

#include <array>

namespace radovezu::shell {

namespace {

class WindowsPlatform : public DesktopPlatform {
public:
    std::optional<RegistryValue> queryValue(RegistryRoot root, const std::string &keyName,
                                            const std::string &valueName) override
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
};

} // namespace

std::unique_ptr<Platform> createDesktopPlatform()
{
    return std::make_unique<WindowsPlatform>();
}

} // namespace radovezu::shell
