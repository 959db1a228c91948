#include "VersionLine.h"

#include "model/NumberText.h"
#include "toolkit/Application.h"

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
    return QStringLiteral("Version ") + part(version.major) + '.' + part(version.minor) + '.' +
           part(version.revision);
}

} // namespace radovezu::shell
