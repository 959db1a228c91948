// The user's languages as Windows names them: the display languages of the user's
// settings, most wanted first.
#include "Translations.h"

#include <QLocale>

namespace radovezu::shell {

QStringList userLanguages()
{
    return QLocale::system().uiLanguages();
}

} // namespace radovezu::shell
