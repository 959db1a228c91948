#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace radovezu::shell {

// The languages the user asked for, most wanted first. On POSIX systems as the variables
// name them: the entries of LANGUAGE, then the locale for messages (LC_ALL, else
// LC_MESSAGES, else LANG), each as written ("de_AT.UTF-8", "C"); "C" where those name no
// locale; where none of the variables is set, the system's own list. On Windows, the
// display languages of the user's settings.
QStringList userLanguages();

// Shows the program's texts, and Qt's own, in the first of the user's languages that the
// program speaks; English, the language the texts are written in, ends the search, as
// does the C locale. A language unknown to Qt is passed over. A later call replaces what
// an earlier one installed; the spoken numbers follow the language the program's catalogue
// names (toolkit/SpokenNumbers.h). Returns the language chosen, such as "de", or nothing
// for English.
QString installTranslations(QCoreApplication &application,
                            const QStringList &languages = userLanguages());

} // namespace radovezu::shell
