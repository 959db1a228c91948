#include "Keys.h"

#include <QCoreApplication>

namespace radovezu::sessions::keys {

namespace {

// How each name the table writes is said, in the catalogue's "SpokenKeyNames": where a
// language writes a key with an abbreviation a speech synthesizer spells out or misreads
// ("Re Pág", "Strg"), it says it there in full words. Only the catalogue reads this list.
[[maybe_unused]] constexpr const char *SpokenNames[] = {
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Tab"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Shift+Tab"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Arrow keys"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+arrow keys"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Page Up"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Page Down"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+Page Up"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+Page Down"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Home"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "End"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Space"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Enter"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Enter in the Time box"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "F1"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Alt"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+Tab"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+Shift+Tab"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+W"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Ctrl+F4"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "F7"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "F8"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "F9"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Shift+F1"),
    QT_TRANSLATE_NOOP("SpokenKeyNames", "Esc"),
};

// A name as written in the user's language, or as said: the spoken catalogue's words where
// it has its own, else the written ones.
using Words = QString (*)(const char *context, const char *english);

QString written(const char *context, const char *english)
{
    return QCoreApplication::translate(context, english);
}

QString said(const char *context, const char *english)
{
    const QString spoken = QCoreApplication::translate("SpokenKeyNames", english);
    return spoken != QLatin1String(english) ? spoken : written(context, english);
}

QString nameIn(const Key &row, Words words)
{
    if (row.name)
        return words("KeyboardPage", row.name);
    QString names;
    for (const char *key : keysOf(row)) {
        const QString each = words("KeyNames", key);
        //: Two keys or more, one after the other
        names = names.isEmpty()
                    ? each
                    : QCoreApplication::translate("KeyNames", "%1, %2").arg(names, each);
    }
    return names;
}

} // namespace

bool isOffered(const Key &row, const Abilities &here)
{
    switch (row.need) {
    case Need::Nothing:
        return true;
    case Need::Sound:
        return here.sound;
    case Need::Voice:
        return here.voice;
    }
    return true;
}

QString name(const Key &row)
{
    return nameIn(row, written);
}

QString spokenName(const Key &row)
{
    return nameIn(row, said);
}

} // namespace radovezu::sessions::keys
