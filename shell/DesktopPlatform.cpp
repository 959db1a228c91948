/*
 * Shared desktop routines through Qt: links opened by the desktop's handler, files tested on disk,
 * programs started detached.
 */
#include "DesktopPlatform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace radovezu::shell {

void DesktopPlatform::openLink(const QString &address)
{
    // Strict parsing leaves a malformed address invalid rather than repaired.
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool DesktopPlatform::fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool DesktopPlatform::startProgram(const QString &path)
{
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

} // namespace radovezu::shell
