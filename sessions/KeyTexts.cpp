#include "KeyTexts.h"

#include "Keys.h"

#include <QCoreApplication>
#include <QStringList>

namespace radovezu::sessions::spoken {

namespace {

using keys::Reach;

enum class Cursor { Ratio, Time };

// What the description of a cursor tells of the keys that act where the reach says, one
// after another as a sentence; empty where it tells of none.
QString sentence(Cursor cursor, Reach reach, const keys::Abilities &here)
{
    QString told;
    for (const keys::Key &row : keys::Table) {
        const char *own = cursor == Cursor::Ratio ? row.toldRatio : row.toldTime;
        const char *text = own ? own : row.toldBoth;
        if (row.reach != reach || !text || !keys::isOffered(row, here))
            continue;
        QString part = QCoreApplication::translate("KeyTexts", text);
        if (part.contains(QLatin1String("%1")))
            part = part.arg(keys::spokenName(row));
        if (told.isEmpty())
            told = part;
        else
            //: What the cursor's keys do, one after another
            told = QCoreApplication::translate("KeyTexts", "%1, %2").arg(told, part);
    }
    //: The end of a sentence
    return told.isEmpty() ? told : QCoreApplication::translate("KeyTexts", "%1.").arg(told);
}

QString sentences(std::initializer_list<QString> each)
{
    QStringList told;
    for (const QString &one : each) {
        if (!one.isEmpty())
            told.append(one);
    }
    return told.join(u' ');
}

} // namespace

QString ratioCursorKeys(const keys::Abilities &here)
{
    return sentences({sentence(Cursor::Ratio, Reach::Cursor, here),
                      sentence(Cursor::Ratio, Reach::Frame, here)});
}

QString timeCursorKeys(const keys::Abilities &here)
{
    return sentences(
        {sentence(Cursor::Time, Reach::Cursor, here), sentence(Cursor::Time, Reach::Frame, here)});
}

QString soundKeys(const keys::Abilities &here)
{
    return sentence(Cursor::Time, Reach::SessionWindow, here);
}

QString timeCursorEveryKey(const keys::Abilities &here)
{
    return sentences({timeCursorKeys(here), soundKeys(here)});
}

QString withKeys(const QString &description, const QString &keys)
{
    //: A cursor's description, then what its keys do
    return QCoreApplication::translate("KeyTexts", "%1. %2").arg(description, keys);
}

} // namespace radovezu::sessions::spoken
