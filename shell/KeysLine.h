#pragma once

#include "sessions/Keys.h"

#include <QString>

namespace radovezu::toolkit {
class Label;
}

namespace radovezu::shell {

// The name of the label that ends the welcome page and each help page, not one of the
// design's: a line that names the keys a sighted student would not find in a menu, the one
// that lists every key, where the computer plays sound the curve's, and where it has a
// voice for the program the one that switches it.
inline constexpr char KeysLineLabel[] = "lblKeys";

// That line, its keys named as the keys page names them, in the user's language.
QString keysLine(const sessions::keys::Abilities &here);
// The same line as a screen reader should say it, each key in full words.
QString spokenKeysLine(const sessions::keys::Abilities &here);

// Writes the line into its label, which gives screen readers the spoken line where the
// two differ.
void showKeysLine(toolkit::Label *label, const sessions::keys::Abilities &here);

} // namespace radovezu::shell
