#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>
#include <span>

class QWidget;

namespace radovezu::toolkit {

// Keys are written as the program writes them, the same on every system: "Shift+F1",
// "Ctrl+Page Up". What each stands for in the user's language is the program's to say.
using Keys = std::span<const char *const>;

QKeySequence keySequence(const char *key);
QList<QKeySequence> keySequences(Keys keys);

// Keys the owner takes wherever the focus is within the reach given (its window, or its
// own children), beside any menu.
void addKey(QWidget *owner, Keys keys, Qt::ShortcutContext reach, std::function<void()> onPress);

} // namespace radovezu::toolkit
