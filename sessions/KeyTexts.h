#pragma once

#include "Keys.h"

#include <QString>

// What the keys do to the cursors, told to a student where the cursors are described, in
// the user's language, from the program's table of keys.
namespace radovezu::sessions::spoken {

// "Control with an arrow moves it by a thousandth, ... Shift+F1 lists every key."; of the
// keys the computer can use here.
QString ratioCursorKeys(const keys::Abilities &here);
QString timeCursorKeys(const keys::Abilities &here);
// "F7 plays the whole curve as sound; F8 switches the sound on or off."
QString soundKeys(const keys::Abilities &here);
// Every key the time cursor's description tells: its steps and the sound's.
QString timeCursorEveryKey(const keys::Abilities &here);
// A cursor's description followed by what its keys do.
QString withKeys(const QString &description, const QString &keys);

} // namespace radovezu::sessions::spoken
