#include "CurveFileMessage.h"

#include "model/CurveFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <system_error>

namespace radovezu::sessions {

namespace {

using Reason = model::CurveFileError::Reason;
using Step = model::CurveFileError::Step;

struct SystemReason {
    int error;
    const char *text; // in English as the C library words it, so English reads as it did
};

// The reasons the system gives for a file it could not create, write or read, worded by
// the program's catalogue: a message is then in one language, whatever language the C
// library speaks.
constexpr SystemReason SystemReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("CurveFile", "No such file or directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("CurveFile", "Not a directory")},
    {EACCES, QT_TRANSLATE_NOOP("CurveFile", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("CurveFile", "Operation not permitted")},
    {EISDIR, QT_TRANSLATE_NOOP("CurveFile", "Is a directory")},
    {ENOSPC, QT_TRANSLATE_NOOP("CurveFile", "No space left on device")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("CurveFile", "Disk quota exceeded")},
#endif
    {EROFS, QT_TRANSLATE_NOOP("CurveFile", "Read-only file system")},
    {EFBIG, QT_TRANSLATE_NOOP("CurveFile", "File too large")},
    {ELOOP, QT_TRANSLATE_NOOP("CurveFile", "Too many levels of symbolic links")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("CurveFile", "File name too long")},
    {EEXIST, QT_TRANSLATE_NOOP("CurveFile", "File exists")},
    {EBUSY, QT_TRANSLATE_NOOP("CurveFile", "Device or resource busy")},
    {ETXTBSY, QT_TRANSLATE_NOOP("CurveFile", "Text file busy")},
    {EXDEV, QT_TRANSLATE_NOOP("CurveFile", "Invalid cross-device link")},
    {ENXIO, QT_TRANSLATE_NOOP("CurveFile", "No such device or address")},
    {ENODEV, QT_TRANSLATE_NOOP("CurveFile", "No such device")},
    {EAGAIN, QT_TRANSLATE_NOOP("CurveFile", "Resource temporarily unavailable")},
    {EMFILE, QT_TRANSLATE_NOOP("CurveFile", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("CurveFile", "Too many open files in system")},
    {ENOMEM, QT_TRANSLATE_NOOP("CurveFile", "Cannot allocate memory")},
    {EIO, QT_TRANSLATE_NOOP("CurveFile", "Input/output error")},
#ifdef ESTALE
    {ESTALE, QT_TRANSLATE_NOOP("CurveFile", "Stale file handle")},
#endif
};

QString systemReasonText(int error)
{
    for (const SystemReason &reason : SystemReasons) {
        if (reason.error == error)
            return QCoreApplication::translate("CurveFile", reason.text);
    }
    // A reason no file operation of the program is known to give: as the system words it.
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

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
    case Reason::HardLinked:
        return QCoreApplication::translate("CurveFile",
                                           "it is a hard link to another file, which would "
                                           "change too");
    case Reason::ChangedMeanwhile:
        return QCoreApplication::translate("CurveFile", "another program changed it meanwhile");
    case Reason::AnotherUsersFile:
        return QCoreApplication::translate("CurveFile",
                                           "another user's file of that name is in the way");
    case Reason::System:
        break;
    }
    return systemReasonText(error.systemError);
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

// A path as the system spells it: UTF-8 bytes on POSIX systems, UTF-16 on Windows.
QString pathText(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char *>(text.data()),
                             static_cast<qsizetype>(text.size()));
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
        case 0x2028: // no paragraph break, but a line break all the same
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
    const QString message =
        stepText(error.step).arg(isolatedPath(pathText(error.file)), reasonText(error));
    if (!error.oldCurveKept)
        return message;
    return message + u' ' +
           QCoreApplication::translate("CurveFile", "The old curve file was kept.");
}

} // namespace radovezu::sessions
