#pragma once

#include <QString>

class QApplication;

namespace radovezu::shell {

// Readies the application as the program starts, before its first window: the user's
// language, the look every window is designed for, and the program's identity and icon.
// Returns the language chosen, such as "de", or nothing for English.
QString prepareApplication(QApplication &application);

} // namespace radovezu::shell
