/*
 * Carries out links and program starts through Qt's own desktop and process routines, with nothing
 * particular to any one system.
 */
#include "PortableDesktopServices.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace radovezu::shell {

void PortableDesktopServices::openLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool PortableDesktopServices::startProgram(const QString &path)
{
    // An empty path is refused before QProcess is asked to start anything.
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

} // namespace radovezu::shell
