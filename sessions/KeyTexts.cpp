#include "KeyTexts.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace radovezu::sessions::spoken {

namespace {

QString keyboardPageKey()
{
    return keyName(KeyboardPageKey);
}

} // namespace

QString ratioCursorKeys()
{
    //: How the keys move the ratio cursor; %1 is the key that lists every key
    return QCoreApplication::translate(
               "KeyTexts", "Control with an arrow moves it by a thousandth, Page Up and Page "
                           "Down by a hundredth, Control with them to the next tenth. %1 lists "
                           "every key.")
        .arg(keyboardPageKey());
}

QString timeCursorKeys()
{
    //: How the keys move the time cursor, in units of the time axis; %1 is the key that
    //: lists every key
    return QCoreApplication::translate(
               "KeyTexts", "Control with an arrow moves it by a hundredth of the axis's unit, "
                           "Page Up and Page Down by a tenth, Control with them to the next whole "
                           "unit. %1 lists every key.")
        .arg(keyboardPageKey());
}

QString keyName(const char *key)
{
    return QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::NativeText);
}

QString soundKeys()
{
    //: %1 and %2 are keys
    return QCoreApplication::translate(
               "KeyTexts", "%1 plays the whole curve as sound; %2 switches the sound on or off.")
        .arg(keyName(PlayCurveKey), keyName(SoundKey));
}

QString withKeys(const QString &description, const QString &keys)
{
    //: A cursor's description, then what its keys do
    return QCoreApplication::translate("KeyTexts", "%1. %2").arg(description, keys);
}

} // namespace radovezu::sessions::spoken
