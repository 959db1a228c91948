#include "VersionLine.h"

#include "model/NumberText.h"
#include "toolkit/Application.h"

#include <QCoreApplication>

namespace radovezu::shell {

namespace {

QString part(int number)
{
    return QString::fromStdString(model::generalNumberText(static_cast<std::int16_t>(number)));
}

} // namespace

QString versionLine()
{
    const toolkit::Version version = toolkit::ProgramVersion;
    return QCoreApplication::translate("VersionLine", "Version %1")
        .arg(part(version.major) + '.' + part(version.minor) + '.' + part(version.revision));
}

} // namespace radovezu::shell
