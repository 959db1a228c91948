// The user's languages as a POSIX desktop names them.
#include "Translations.h"

#include <QLocale>

namespace radovezu::shell {

QStringList userLanguages()
{
    // Qt's own list of the system's languages cannot serve on POSIX systems: it drops a
    // "C" the user put in LANGUAGE, and puts one of its own after an entry it does not
    // know ("bar:de" becomes "bar", "C", "de"), which would end the search in English.
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    QString messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    if (languages.isEmpty() && messages.isEmpty())
        return QLocale::system().uiLanguages();
    languages << (messages.isEmpty() ? QStringLiteral("C") : messages);
    return languages;
}

} // namespace radovezu::shell
