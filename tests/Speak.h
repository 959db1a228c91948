#pragma once

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QString>

// Shows the program's texts in a language from now on: "en" for the texts as written.
// False when the program does not speak it.
inline bool speak(const QString &language)
{
    const QString chosen = radovezu::shell::installTranslations(*qApp, {language});
    return chosen == (language == u"en" ? QString() : language);
}
