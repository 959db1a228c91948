#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace radovezu::shell {

// Shows the program's texts, and Qt's own, in the first of the user's languages that the
// program speaks; English, the language the texts are written in, ends the search, as
// does the C locale. The languages are those the system names (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), most wanted first. A later call replaces what an earlier one
// installed. Returns the language chosen, such as "de", or nothing for English.
QString installTranslations(QCoreApplication &application,
                            const QStringList &languages = QLocale::system().uiLanguages());

} // namespace radovezu::shell
