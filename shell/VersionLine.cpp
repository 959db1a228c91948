/*
 * Builds the translated version line from the three version numbers, each written out by the
 * model's general number text.
 */
#include "VersionLine.h"

#include "model/NumberText.h"
#include "toolkit/Version.h"

#include <QCoreApplication>

namespace radovezu::shell {

namespace {

QString part(int number)
{
    // The number is narrowed to std::int16_t, the type generalNumberText takes.
    return QString::fromStdString(model::generalNumberText(static_cast<std::int16_t>(number)));
}

} // namespace

QString versionLine()
{
    return QCoreApplication::translate("VersionLine", "Version %1")
        .arg(part(VersionMajor) + '.' + part(VersionMinor) + '.' + part(VersionPatch));
}

} // namespace radovezu::shell
