#pragma once

#include "Platform.h"

#include <string>

namespace radovezu::shell {

// Reads the value valueName of the registry key keyName under root into value. A text
// value is cut at its first NUL; a number value reads as its decimal digits; a value of
// any other type leaves value as it was. False, with value emptied, when the key or the
// value cannot be read.
bool getKeyValue(Platform &platform, RegistryRoot root, const std::string &keyName,
                 const std::string &valueName, std::string &value);

// Starts the system information tool, as the registry names it; false when it cannot.
bool startSystemInformationTool(Platform &platform);

} // namespace radovezu::shell
