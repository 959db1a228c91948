#include "Keys.h"

#include <QCoreApplication>

namespace radovezu::sessions::keys {

bool isOffered(const Key &row, const Abilities &here)
{
    switch (row.need) {
    case Need::Nothing:
        return true;
    case Need::Sound:
        return here.sound;
    }
    return true;
}

QString name(const Key &row)
{
    if (row.name)
        return QCoreApplication::translate("KeyboardPage", row.name);
    QString names;
    for (const char *key : keysOf(row)) {
        const QString each = QCoreApplication::translate("KeyNames", key);
        //: Two keys or more, one after the other
        names = names.isEmpty()
                    ? each
                    : QCoreApplication::translate("KeyNames", "%1, %2").arg(names, each);
    }
    return names;
}

} // namespace radovezu::sessions::keys
