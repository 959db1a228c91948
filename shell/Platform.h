#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace radovezu::shell {

// A registry root key, by its handle value.
enum class RegistryRoot : std::uint32_t { LocalMachine = 0x80000002u };

// The registry's value types the About box tells apart.
inline constexpr std::uint32_t RegistryText = 1;
inline constexpr std::uint32_t RegistryNumber = 4;

struct RegistryValue {
    std::uint32_t type = 0;
    std::string data; // the value's bytes, as the registry returns them
};

// The desktop routines the About box and the help page rely on. Each platform has its
// own; tests use a fake.
class Platform {
public:
    virtual ~Platform() = default;

    // Opens a web address with the desktop's default handler; no shell sees it.
    virtual void openLink(const QString &address) = 0;
    // One value of a registry key opened for reading only, or nothing when the key or
    // the value cannot be read.
    virtual std::optional<RegistryValue> queryValue(RegistryRoot root, const std::string &keyName,
                                                    const std::string &valueName) = 0;
    virtual bool fileExists(const QString &path) = 0;
    // Starts a program by its path in a normal, focused window, with no shell between.
    virtual bool startProgram(const QString &path) = 0;
};

// The routines of the desktop this program was built for.
std::unique_ptr<Platform> createDesktopPlatform();

} // namespace radovezu::shell
