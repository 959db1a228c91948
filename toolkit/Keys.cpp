/*
 * Turns the program's key names into Qt key sequences and binds them to a handler through an
 * action the owner keeps.
 */
#include "Keys.h"

#include <QAction>
#include <QWidget>

namespace radovezu::toolkit {

QKeySequence keySequence(const char *key)
{
    // Read as portable text, so a name means the same key whatever the system's language.
    return QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText);
}

QList<QKeySequence> keySequences(Keys keys)
{
    QList<QKeySequence> sequences;
    for (const char *key : keys)
        sequences.append(keySequence(key));
    return sequences;
}

void addKey(QWidget *owner, Keys keys, Qt::ShortcutContext reach, std::function<void()> onPress)
{
    // Parented to the owner, the action and its keys go when the owner is destroyed.
    auto *action = new QAction(owner);
    action->setShortcuts(keySequences(keys));
    action->setShortcutContext(reach);
    QObject::connect(action, &QAction::triggered, owner, std::move(onPress));
    owner->addAction(action);
}

} // namespace radovezu::toolkit
