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

// The path as a piece of its own within the sentence (U+2068 ... U+2069): no character
// of a folder's name, such as a right-to-left override, can reorder the words around it.
// The few characters that would end the isolate early show as U+FFFD.
QString isolatedPath(const QString &path)
{
    constexpr QChar FirstStrongIsolate(0x2068);
    constexpr QChar PopDirectionalIsolate(0x2069);
    constexpr QChar Replacement(0xfffd);
    QString isolated(FirstStrongIsolate);
    int open = 0; // isolates the path itself opens
    for (const QChar c : path) {
        switch (c.unicode()) {
        case 0x2066: // left-to-right, right-to-left and first strong isolate
        case 0x2067:
        case 0x2068:
            ++open;
            isolated += c;
            break;
        case 0x2069:
            // A pop with nothing of the path's own to close would close ours.
            if (open == 0) {
                isolated += Replacement;
            } else {
                --open;
                isolated += c;
            }
            break;
        case u'\n': // a paragraph break ends every isolate, and the sentence's line
        case u'\r':
        case 0x001c:
        case 0x001d:
        case 0x001e:
        case 0x0085:
        case 0x2029:
            isolated += Replacement;
            break;
        default:
            isolated += c;
        }
    }
    isolated += QString(open, PopDirectionalIsolate);
    isolated += PopDirectionalIsolate;
    return isolated;
}

} // namespace

QString curveFileMessage(const model::CurveFileError &error)
{
    return stepText(error.step)
        .arg(isolatedPath(QString::fromStdString(error.file.string())), reasonText(error));
}

} // namespace radovezu::sessions
