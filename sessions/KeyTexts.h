#pragma once

#include <QString>

// What the keys do to the cursors, told to a student where the cursors are described, in
// the user's language. Keys are named in words, as they are spoken.
namespace radovezu::sessions::spoken {

// The one key that opens the list of every key of the program, from any window.
inline constexpr char KeyboardPageKey[] = "Shift+F1";
// The keys of the curve's sound, anywhere in a session window.
inline constexpr char PlayCurveKey[] = "F7";
inline constexpr char SoundKey[] = "F8";

// A key as the keyboard of the user's language names it: "Maj+F1".
QString keyName(const char *key);

// "Control with an arrow moves it by a thousandth, ..."
QString ratioCursorKeys();
QString timeCursorKeys();
// "F7 plays the whole curve as sound; F8 switches the sound on or off."
QString soundKeys();
// A cursor's description followed by what its keys do.
QString withKeys(const QString &description, const QString &keys);

} // namespace radovezu::sessions::spoken
