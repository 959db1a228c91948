#include "KeyTexts.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace radovezu::sessions::spoken {

namespace {

// The page's key as the keyboard of the user's language names it.
QString keyboardPageKey()
{
    return QKeySequence(QString::fromLatin1(KeyboardPageKey)).toString(QKeySequence::NativeText);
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

QString withKeys(const QString &description, const QString &keys)
{
    //: A cursor's description, then what its keys do
    return QCoreApplication::translate("KeyTexts", "%1. %2").arg(description, keys);
}

} // namespace radovezu::sessions::spoken
