#pragma once

#include "Platform.h"

#include <string>

namespace radovezu::shell {

// Reads the value SubKeyRef of the registry key KeyName under KeyRoot into KeyVal. A text
// value is cut at its first NUL; a number value reads as its decimal digits; a value of
// any other type leaves KeyVal as it was. False, with KeyVal emptied, when the key or the
// value cannot be read.
bool GetKeyValue(Platform &platform, RegistryRoot KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal);

// Starts the system information tool, as the registry names it; false when it cannot.
bool StartSystemInformationTool(Platform &platform);

} // namespace radovezu::shell
