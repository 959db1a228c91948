#pragma once

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The languages the program speaks besides English, the one its texts are written in: one
// for each catalogue in translations/, as the build found them.
inline QStringList translatedLanguages()
{
    return QStringLiteral(RADOVEZU_TRANSLATED_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// Shows the program's texts in a language from now on: "en" for the texts as written.
// False when the program does not speak it.
inline bool speak(const QString &language)
{
    const QString chosen = radovezu::shell::installTranslations(*qApp, {language});
    return chosen == (language == u"en" ? QString() : language);
}
