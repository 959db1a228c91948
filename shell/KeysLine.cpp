/*
 * Composes the help pages' line of keys twice from one routine, once with shown key names and once
 * with spoken ones, and writes both into a label. The ListKeys sentence is always present; the
 * other sentences are added only for what this computer can do.
 */
#include "KeysLine.h"

#include "toolkit/Controls.h"

#include <QCoreApplication>

namespace radovezu::shell {

namespace {

namespace keys = sessions::keys;

QString line(const keys::Abilities &here, QString (*name)(const keys::Key &))
{
    QString text = QCoreApplication::translate("KeysLine", "%1 lists every key.")
                       .arg(name(keys::key(keys::Action::ListKeys)));
    const keys::Key &play = keys::key(keys::Action::PlayCurve);
    const keys::Key &onOff = keys::key(keys::Action::SwitchSound);
    // Play and on/off share one sentence, so both keys must be offered or the sentence is left
    // out.
    if (keys::isOffered(play, here) && keys::isOffered(onOff, here)) {
        //: %1 and %2 are keys; "it" is the curve's sound
        text += u' ' + QCoreApplication::translate(
                           "KeysLine", "%1 plays the curve as sound, %2 switches it on or off.")
                           .arg(name(play), name(onOff));
    }
    const keys::Key &voice = keys::key(keys::Action::SwitchVoice);
    if (keys::isOffered(voice, here)) {
        //: %1 is a key that switches the program's own voice on or off
        text += u' ' + QCoreApplication::translate("KeysLine", "%1 reads aloud.").arg(name(voice));
    }
    return text;
}

} // namespace

QString keysLine(const keys::Abilities &here)
{
    return line(here, keys::name);
}

QString spokenKeysLine(const keys::Abilities &here)
{
    return line(here, keys::spokenName);
}

void showKeysLine(toolkit::Label *label, const keys::Abilities &here)
{
    const QString shown = keysLine(here);
    const QString spoken = spokenKeysLine(here);
    label->setText(shown);
    // An empty accessible name leaves the screen reader to the shown text when the two match.
    label->setAccessibleName(spoken != shown ? spoken : QString());
}

} // namespace radovezu::shell
