#pragma once

#include "DesktopPlatform.h"

#include <windows.h>

#include <shellapi.h>

namespace radovezu::shell {

// The routines as Windows has them: links handed to the shell, the registry read.
class WindowsPlatform : public DesktopPlatform {
public:
    // The shell's routine that opens a link; a test may watch what is asked of it.
    using ShellExecuteFunction = HINSTANCE(WINAPI *)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

    explicit WindowsPlatform(ShellExecuteFunction shellExecute = ::ShellExecuteA);

    void openLink(const QString &address) override;
    std::optional<RegistryValue> queryValue(RegistryRoot root, const std::string &keyName,
                                            const std::string &valueName) override;

private:
    ShellExecuteFunction m_shellExecute;
};

} // namespace radovezu::shell
