#include "CurveFileMessage.h"

#include "model/CurveFile.h"

#include <QCoreApplication>

#include <system_error>

namespace radovezu::sessions {

namespace {

using Reason = model::CurveFileError::Reason;
using Step = model::CurveFileError::Step;

QString reasonText(const model::CurveFileError &error)
{
    switch (error.reason) {
    case Reason::NotRegularFile:
        return QCoreApplication::translate("CurveFile", "it is not a regular file");
    case Reason::TooLarge:
        return QCoreApplication::translate("CurveFile", "it is too large");
    case Reason::NoPoints:
        return QCoreApplication::translate("CurveFile", "it holds no points");
    case Reason::LineCutOff:
        return QCoreApplication::translate("CurveFile", "line %1 is cut off").arg(error.line);
    case Reason::NotANumberPair:
        return QCoreApplication::translate("CurveFile", "line %1 is not a pair of numbers")
            .arg(error.line);
    case Reason::System:
        break;
    }
    return QString::fromLocal8Bit(std::generic_category().message(error.systemError));
}

QString stepText(Step step)
{
    switch (step) {
    case Step::Create:
        return QCoreApplication::translate("CurveFile",
                                           "The curve file \"%1\" could not be created: %2.");
    case Step::Write:
        return QCoreApplication::translate("CurveFile",
                                           "The curve file \"%1\" could not be written: %2.");
    case Step::Read:
        break;
    }
    return QCoreApplication::translate("CurveFile", "The curve file \"%1\" could not be read: %2.");
}

} // namespace

QString curveFileMessage(const model::CurveFileError &error)
{
    return stepText(error.step).arg(QString::fromStdString(error.file.string()), reasonText(error));
}

} // namespace radovezu::sessions
