/*
 * Readies the application in a fixed order: translations, the toolkit's set-up, accessibility,
 * then the window identity and icon.
 */
#include "Startup.h"

#include "ProgramIdentity.h"
#include "Translations.h"
#include "toolkit/AccessibleFactory.h"
#include "toolkit/Application.h"

#include <QApplication>

namespace radovezu::shell {

QString prepareApplication(QApplication &application)
{
    // The language returned here is handed back to the caller unchanged.
    const QString language = installTranslations(application);
    toolkit::initializeApplication();
    toolkit::installAccessibility();
    toolkit::setApplicationIdentity(QString::fromLatin1(identity::DesktopId),
                                    QString::fromLatin1(identity::Icon));
    return language;
}

} // namespace radovezu::shell
