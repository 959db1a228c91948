#pragma once

#include "toolkit/Version.h"

// What ties the program's windows to its desktop entry, and the picture they all show.
namespace radovezu::shell::identity {
inline constexpr const char *DesktopId = ApplicationId;
inline constexpr const char *Icon = ":/icons/radovezu.png";
} // namespace radovezu::shell::identity
