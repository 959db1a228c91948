#pragma once

#include <QtGlobal>

#include <cstdint>
#include <string_view>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <windows.h>
#endif

// Replaces what a plot wrote by other bytes, through the plot's own open file: the curve
// file changed by another program between its writing and its reading.
inline bool replaceThrough(std::intptr_t file, std::string_view text)
{
#ifdef Q_OS_UNIX
    const int written = static_cast<int>(file);
    return ::ftruncate(written, 0) == 0 &&
           ::pwrite(written, text.data(), text.size(), 0) == ssize_t(text.size());
#else
    const auto written = reinterpret_cast<HANDLE>(file);
    DWORD wrote = 0;
    OVERLAPPED atStart = {}; // at offset 0, whatever the file position
    return SetFilePointerEx(written, LARGE_INTEGER{}, nullptr, FILE_BEGIN) &&
           SetEndOfFile(written) &&
           WriteFile(written, text.data(), DWORD(text.size()), &wrote, &atStart) &&
           wrote == DWORD(text.size());
#endif
}
