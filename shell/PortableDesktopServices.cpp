#include "PortableDesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace radovezu::shell {

void PortableDesktopServices::openLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool PortableDesktopServices::fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool PortableDesktopServices::startProgram(const QString &path)
{
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

} // namespace radovezu::shell
