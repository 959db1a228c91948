#pragma once

#include <QString>

namespace radovezu::shell {

// "Version 2.0.0": the word and the program's major, minor and revision numbers.
QString versionLine();

} // namespace radovezu::shell
