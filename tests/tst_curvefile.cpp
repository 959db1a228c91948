#include "CurveFileFixture.h"
#include "FileGuards.h"
#include "ReplaceThrough.h"
#include "WorkingDirectory.h"
#include "model/CurveFile.h"
#include "model/CurveText.h"
#include "model/Dating.h"
#include "model/Isotopes.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

using namespace radovezu::model;
namespace fixture = curvefixture;
using fixture::Kind;

namespace radovezu::model {

// A failure as a test reports it: the typed error, not the window's sentence.
char *toString(const CurveFileError &error)
{
    const char *const steps[] = {"create", "write", "read"};
    const char *const reasons[] = {"system",      "not a regular file", "too large",
                                   "no points",   "line cut off",       "not a number pair",
                                   "hard linked", "changed meanwhile",  "another user's file"};
    QString text = QStringLiteral("%1, %2").arg(QLatin1String(steps[int(error.step)]),
                                                QLatin1String(reasons[int(error.reason)]));
    if (error.reason == CurveFileError::Reason::System)
        text +=
            QStringLiteral(" %1 (%2)")
                .arg(error.systemError)
                .arg(QString::fromStdString(std::generic_category().message(error.systemError)));
    if (error.line != 0)
        text += QStringLiteral(" at line %1").arg(error.line);
    if (error.oldCurveKept)
        text += QStringLiteral(", old curve kept");
    text += QStringLiteral(", %1").arg(QString::fromStdString(error.file.string()));
    return qstrdup(qPrintable(text));
}

} // namespace radovezu::model

namespace {

using Step = CurveFileError::Step;
using Reason = CurveFileError::Reason;

// The curve file of half-life 8 and of 2.45 as the program has always written them.
const QByteArray HalfLife8Sha256 =
    "a9c54880a7059c8399c1337766fe06964320ee2eb5b7467cc2d6acb352e3b3b3";
const QByteArray HalfLife245Sha256 =
    "a99e3a9d2c9348ee551a1750be8a9da7fbbf02927618dd5d89be12f96c52385d";

// Phosphorus 32's curve fills two blocks of 4 KiB, every other isotope's three.
constexpr double Phosphorus32 = 14.28;

// The mark of the program's own new files, as a killed copy leaves one.
const QString Leftover = QStringLiteral("plot.dat.~radovezu~Xy3kQ9");

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line end
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

std::filesystem::path curvePath(const WorkingDirectory &directory)
{
    return directory.filePath("plot.dat").toStdString();
}

// New files a writer left beside the curve file.
QStringList strayFiles(const QString &folder)
{
    return QDir(folder).entryList({"plot.dat.*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

QStringList strayFiles(const WorkingDirectory &directory)
{
    return strayFiles(directory.path());
}

constexpr const char *NoLinks = "this system does not let the test make a link";

QByteArray curveBytes(double halfLife)
{
    return QByteArray::fromStdString(curveText(halfLife));
}

bool sameCurve(const std::vector<CurvePoint> &read, const std::vector<CurvePoint> &written)
{
    if (read.size() != written.size())
        return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        // The general form keeps 15 digits: close, not bit-equal.
        if (qAbs(read[i].t - written[i].t) > 1e-12 || qAbs(read[i].y - written[i].y) > 1e-12)
            return false;
    }
    return true;
}

// Plots the curve into the file: the error, or nothing when the whole curve came back.
std::optional<CurveFileError> plot(const std::filesystem::path &file, double halfLife)
{
    const CurveRead read = writeAndReadBackCurveFile(file, halfLife);
    if (read.error)
        return read.error;
    if (!sameCurve(read.points, decayCurve(halfLife)))
        return CurveFileError{.file = file, .reason = Reason::NoPoints};
    return std::nullopt;
}

QString describe(const std::optional<CurveFileError> &error)
{
    if (!error)
        return QStringLiteral("no error");
    char *text = toString(*error);
    const QString described = QString::fromUtf8(text);
    delete[] text;
    return described;
}

// The curve a reader of the file by name finds there now.
CurveRead readByName(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    return parseCurveText(std::string_view(bytes.constData(), bytes.size()));
}

// What may stand where the curve file goes before a plot in a plain folder.
enum class Occupant {
    LinkToFile,
    DanglingLink,
    LinkToDirectory,
    LinkToFullDevice,
    LinkToNamedPipe,
    NamedPipe,
    DeviceNode,
    LinkToDevice,
    HardLink,
};

// Puts an occupant at plot.dat; anything a link points to lies in another folder.
bool place(Occupant occupant, const WorkingDirectory &directory, const QTemporaryDir &outside)
{
    const QString at = directory.filePath("plot.dat");
    const QString beyond = outside.filePath("target");
    switch (occupant) {
    case Occupant::LinkToFile:
        return writeBytes(beyond, "not a curve\n") && fixture::makeLink(beyond, at);
    case Occupant::DanglingLink:
        return fixture::makeLink(beyond, at);
    case Occupant::LinkToDirectory:
        return QDir(outside.path()).mkdir("target") && fixture::makeLink(beyond, at);
    case Occupant::LinkToFullDevice:
        return QFileInfo::exists("/dev/full") && fixture::makeLink("/dev/full", at);
    case Occupant::LinkToNamedPipe:
        return fixture::makePipe(beyond) && fixture::makeLink(beyond, at);
    case Occupant::NamedPipe:
        return fixture::makePipe(at);
    case Occupant::DeviceNode:
        return fixture::makeDevice(at);
    case Occupant::LinkToDevice:
        return QFileInfo::exists("/dev/zero") && fixture::makeLink("/dev/zero", at);
    case Occupant::HardLink:
        // A student's thesis, with a second name in the working folder.
        return writeBytes(directory.filePath("thesis.txt"), "a student's thesis\n") &&
               fixture::makeHardLink(directory.filePath("thesis.txt"), at);
    }
    return false;
}

// Where the curve file is to be written, in the folder tables.
enum class Folder {
    Plain,
    ReadOnly, // refuses every new name, also to root
    Shared,   // sticky and writable by all, like /tmp; the plot runs as another student
    FullDisk, // a small file system of its own, every block taken
    NoInodes, // a small file system of its own, every inode taken
};

// What stands at plot.dat before the plot.
enum class AtName {
    Nothing,
    OldCurve,   // Uranium 234's
    Phosphorus, // Phosphorus 32's, two blocks where the new one needs three
    Sparse,     // 4 GB that take no room on the disk
    Folder,
    Pipe,
    LinkOutside,
    HardLinkedThesis,    // a second name of thesis.txt beside it
    OthersWritableCurve, // the other student's, mode 0666
    OthersCurve,         // the other student's, mode 0644
};

// What happens to the plot on its way.
enum class Meddle {
    None,
    WriteLimit,               // writes fail beyond 4 KiB, as on a full disk
    WriteLimitPastPhosphorus, // beyond 8 KiB: past Phosphorus 32's curve, short of the new one
    CutOffAfterWrite,         // through the plot's own descriptor, between writing and reading
    EmptyAfterWrite,          //
    FarPointsAfterWrite,      // a curve of its own, far off the plot
    ClassmateInPlace,         // the same, but only into the curve file rewritten in place
    TooLargeAfterWrite,       //
    NoLocks,                  // the file system keeps no locks
};

// What plot.dat holds afterwards.
enum class After { NewCurve, OldCurve, WhatWasWritten, Untouched };

const QByteArray Thesis = "a student's thesis\n";

// What a plot in a folder of the table came to.
struct Outcome {
    std::optional<CurveFileError> error;
    bool whole = false; // the points are the new curve's
    Kind kind = Kind::Missing;
    QByteArray bytes; // of plot.dat, if it is a regular file
    qint64 size = -1;
    QByteArray meddled; // what the meddling wrote
    QStringList strays;
    bool othersStill = false; // plot.dat is still the other student's
    QByteArray thesis;
};

QDataStream &operator<<(QDataStream &out, const Outcome &outcome)
{
    out << outcome.error.has_value();
    if (outcome.error)
        out << int(outcome.error->step) << int(outcome.error->reason) << outcome.error->systemError
            << qulonglong(outcome.error->line) << outcome.error->oldCurveKept
            << QString::fromStdString(outcome.error->file.string());
    return out << outcome.whole << int(outcome.kind) << outcome.bytes << outcome.size
               << outcome.meddled << outcome.strays << outcome.othersStill << outcome.thesis;
}

QDataStream &operator>>(QDataStream &in, Outcome &outcome)
{
    bool failed = false;
    in >> failed;
    if (failed) {
        int step = 0;
        int reason = 0;
        qulonglong line = 0;
        QString file;
        CurveFileError error;
        in >> step >> reason >> error.systemError >> line >> error.oldCurveKept >> file;
        error.step = Step(step);
        error.reason = Reason(reason);
        error.line = line;
        error.file = file.toStdString();
        outcome.error = error;
    }
    int kind = 0;
    in >> outcome.whole >> kind >> outcome.bytes >> outcome.size >> outcome.meddled >>
        outcome.strays >> outcome.othersStill >> outcome.thesis;
    outcome.kind = Kind(kind);
    return in;
}

// Puts at plot.dat in the folder what a row asks for.
bool placeAtName(AtName atName, const QString &folder, const QString &outside)
{
    const QString file = folder + "/plot.dat";
    switch (atName) {
    case AtName::Nothing:
        return true;
    case AtName::OldCurve:
        return writeBytes(file, curveBytes(2.45));
    case AtName::Phosphorus:
        return writeBytes(file, curveBytes(Phosphorus32));
    case AtName::Sparse:
        return fixture::makeSparse(file, qint64(4) << 30);
    case AtName::Folder:
        return QDir(folder).mkdir("plot.dat");
    case AtName::Pipe:
        return fixture::makePipe(file);
    case AtName::LinkOutside:
        return writeBytes(outside + "/target", Thesis) &&
               fixture::makeLink(outside + "/target", file);
    case AtName::HardLinkedThesis:
        return writeBytes(folder + "/thesis.txt", Thesis) &&
               fixture::makeHardLink(folder + "/thesis.txt", file);
    case AtName::OthersWritableCurve:
    case AtName::OthersCurve:
        return writeBytes(file, curveBytes(2.45)) &&
               fixture::giveToOtherStudent(file, atName == AtName::OthersWritableCurve);
    }
    return false;
}

// Plots the curve of half-life 8 into plot.dat in a folder as a row asks for, in a child
// process, which may become another user, mount a small file system of its own or lose
// its locks. A report that starts with "SKIP " says why the row cannot run here.
QByteArray plotInFolder(Folder folder, AtName atName, Meddle meddle)
{
    QTemporaryDir top;
    QTemporaryDir outside;
    if (!top.isValid() || !outside.isValid() || !QDir(top.path()).mkdir("class"))
        return "no folders";
    // Reachable by another user; the folder itself is made ready in the child.
    QFile::setPermissions(top.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup);
    const QString path = top.filePath("class");
    const std::filesystem::path file = QFile::encodeName(path + "/plot.dat").toStdString();
    return fixture::inChild([&]() -> QByteArray {
        if (folder == Folder::FullDisk || folder == Folder::NoInodes) {
            const auto small =
                folder == Folder::FullDisk ? fixture::Small::Blocks : fixture::Small::Inodes;
            if (!fixture::mountSmallFileSystem(path, small))
                return "SKIP this system lets no test mount a small file system";
        }
        if (folder == Folder::Shared && !fixture::makeShared(path))
            return "SKIP this system has no shared sticky folder";
        if (!placeAtName(atName, path, outside.path()))
            return "SKIP this system cannot make what the row puts at plot.dat";
        if (folder == Folder::FullDisk)
            fixture::fillUp(path, fixture::Small::Blocks);
        if (folder == Folder::NoInodes)
            fixture::fillUp(path, fixture::Small::Inodes);
        std::optional<fixture::ReadOnlyFolder> readOnly;
        if (folder == Folder::ReadOnly) {
            readOnly.emplace(path);
            if (!readOnly->effective())
                return "SKIP this file system cannot refuse a new file";
        }
        if (folder == Folder::Shared && !fixture::becomeThisStudent())
            return "SKIP could not become another user";
        if (meddle == Meddle::NoLocks && !fixture::withoutLocks())
            return "SKIP this system cannot take the locks away";
        std::optional<fixture::WriteLimit> writeLimit;
        if (meddle == Meddle::WriteLimit || meddle == Meddle::WriteLimitPastPhosphorus) {
            writeLimit.emplace(meddle == Meddle::WriteLimit ? 4096 : 8192);
            if (!writeLimit->effective())
                return "SKIP this system cannot limit a write";
        }
        Outcome outcome;
        const CurveWrittenHook hook = [&](std::intptr_t descriptor,
                                          const std::filesystem::path &written) {
            if (meddle == Meddle::ClassmateInPlace && written != file)
                return;
            QByteArray text;
            if (meddle == Meddle::CutOffAfterWrite)
                text = "0 5\r\n0.1";
            else if (meddle == Meddle::TooLargeAfterWrite)
                text = QByteArray("0 5\r\n").repeated((2 << 20) / 5);
            else if (meddle == Meddle::FarPointsAfterWrite || meddle == Meddle::ClassmateInPlace)
                text = "1e8 0\r\n0 -1e8\r\n1e300 1e300\r\n";
            else if (meddle != Meddle::EmptyAfterWrite)
                return;
            replaceThrough(descriptor, text.toStdString());
            outcome.meddled = text;
        };
        const BlockingGuard guard;
        const CurveRead plotted = writeAndReadBackCurveFile(file, 8, hook);
        writeLimit.reset();
        readOnly.reset();

        const QString at = path + "/plot.dat";
        outcome.error = plotted.error;
        outcome.whole = !plotted.error && sameCurve(plotted.points, decayCurve(8));
        outcome.kind = fixture::kindAt(at);
        // A pipe is not opened here either: that would wait for a writer.
        if (outcome.kind == Kind::Regular && atName != AtName::Sparse)
            outcome.bytes = fileBytes(at);
        outcome.size = fixture::sizeOf(at);
        outcome.strays = strayFiles(path);
        outcome.othersStill = fixture::ownedByOtherStudent(at);
        outcome.thesis = atName == AtName::LinkOutside ? fileBytes(outside.path() + "/target")
                         : atName == AtName::HardLinkedThesis ? fileBytes(path + "/thesis.txt")
                                                              : QByteArray();
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        out << outcome;
        return report;
    });
}

// Runs a row of a folder table: its outcome, or a skip or failure already reported.
std::optional<Outcome> outcomeOf(Folder folder, AtName atName, Meddle meddle)
{
    const QByteArray report = plotInFolder(folder, atName, meddle);
    if (report.startsWith("SKIP ")) {
        QTest::qSkip(report.sliced(5).constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    Outcome outcome;
    QDataStream in(report);
    in >> outcome;
    if (in.status() != QDataStream::Ok) {
        QTest::qFail(report.constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    return outcome;
}

// The error a row expects, for the table: which file is the row's own.
struct Expected {
    Step step = Step::Read;
    Reason reason = Reason::System;
    int systemError = 0; // -1: whatever the system gives, which varies
    bool oldCurveKept = false;
};

// Compares what a plot failed with to what a row expects, the file aside.
bool matches(const std::optional<CurveFileError> &error, const Expected &expected)
{
    return error && error->step == expected.step && error->reason == expected.reason &&
           (expected.systemError < 0 || error->systemError == expected.systemError) &&
           error->oldCurveKept == expected.oldCurveKept && !error->file.empty();
}

// What a killed copy's leftover or a user's file holds, for the sweep's table.
enum class Held {
    StartOfCurve,     // cut within a line's time
    CutInARatio,      //
    WholeCurve,       //
    Nothing,          //
    Notes,            // a student's, nothing of a curve
    CurveThenNotes,   // whole lines of a curve, then a student's notes
    CurveThenNumbers, // whole lines of a curve, then pairs of a student's own numbers
};

} // namespace

Q_DECLARE_METATYPE(Occupant)
Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(AtName)
Q_DECLARE_METATYPE(Meddle)
Q_DECLARE_METATYPE(After)
Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(std::optional<Expected>)

class CurveFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyHalfLifeGivesThreeHundredLines()
    {
        WorkingDirectory directory;
        for (const Isotope &isotope : Isotopes) {
            for (const double halfLife : {isotope.demoHalfLife, isotope.practiceHalfLife}) {
                QVERIFY(!plot(CurveFileName, halfLife));
                const QStringList lines = fileLines(directory.filePath("plot.dat"));
                QCOMPARE(lines.size(), 300);
                QCOMPARE(lines.first(), "0 5");
                QVERIFY2(lines.last().startsWith("29.9"), qPrintable(lines.last()));
            }
        }
    }

    void contentIsAsAlwaysWritten_data()
    {
        QTest::addColumn<double>("halfLife");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("Iodine 131") << 8.0 << HalfLife8Sha256;
        QTest::newRow("Uranium 234") << 2.45 << HalfLife245Sha256;
    }
    void contentIsAsAlwaysWritten()
    {
        QFETCH(double, halfLife);
        QFETCH(QByteArray, digest);
        WorkingDirectory directory;
        std::optional<CurveFileError> error;
        const int permissions = fixture::permissionsUnderUsualMask(
            [&] { error = plot(curvePath(directory), halfLife); }, directory.filePath("plot.dat"));
        QVERIFY2(!error, qPrintable(describe(error)));
        const QByteArray bytes = fileBytes(directory.filePath("plot.dat"));
        QCOMPARE(bytes.count("\r\n"), 300);
        QCOMPARE(bytes.count('\n'), 300);
        QCOMPARE(sha256(bytes), digest);
        // A new file as any other the program creates: the usual mask applies.
        if (permissions >= 0)
            QCOMPARE(permissions, 0644);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void whateverStandsAtTheNameIsReplacedNotFollowed_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::newRow("link to a file in another folder") << Occupant::LinkToFile;
        QTest::newRow("dangling link") << Occupant::DanglingLink;
        QTest::newRow("link to a folder") << Occupant::LinkToDirectory;
        QTest::newRow("link to a full device") << Occupant::LinkToFullDevice;
        QTest::newRow("link to a named pipe") << Occupant::LinkToNamedPipe;
        QTest::newRow("named pipe") << Occupant::NamedPipe;
        QTest::newRow("device node") << Occupant::DeviceNode;
        QTest::newRow("link to a device") << Occupant::LinkToDevice;
        // The rename takes the name from the thesis; the thesis keeps its words.
        QTest::newRow("hard link to a thesis") << Occupant::HardLink;
    }
    void whateverStandsAtTheNameIsReplacedNotFollowed()
    {
        QFETCH(Occupant, occupant);
        WorkingDirectory directory;
        QTemporaryDir outside;
        if (!place(occupant, directory, outside))
            QSKIP("this system does not let the test make that file");
        const BlockingGuard guard;
        const auto error = plot(curvePath(directory), 8);
        QVERIFY2(!error, qPrintable(describe(error)));
        QCOMPARE(fixture::kindAt(directory.filePath("plot.dat")), Kind::Regular);
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        QCOMPARE(strayFiles(directory), QStringList());
        // Nothing outside the folder was written, created or removed.
        const QString target = outside.filePath("target");
        switch (occupant) {
        case Occupant::LinkToFile:
            QCOMPARE(fileBytes(target), QByteArray("not a curve\n"));
            break;
        case Occupant::DanglingLink:
            QVERIFY(!QFileInfo::exists(target));
            break;
        case Occupant::LinkToDirectory:
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
            break;
        case Occupant::LinkToNamedPipe:
            QCOMPARE(fixture::kindAt(target), Kind::Pipe);
            break;
        case Occupant::HardLink:
            QCOMPARE(fileBytes(directory.filePath("thesis.txt")), Thesis);
            break;
        default:
            break;
        }
    }

    // Windows keeps its devices under names every folder has: a curve file given such a
    // name is never opened, and the plot says why.
    void deviceNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("console") << "CON";
        QTest::newRow("null device") << "NUL";
        QTest::newRow("null device, with a suffix") << "nul.dat";
        QTest::newRow("serial port") << "COM1";
    }
    void deviceNamesAreRefused()
    {
        QFETCH(QString, name);
#ifndef Q_OS_WIN
        QSKIP("device names are Windows'; POSIX devices are rows of the table above");
#endif
        WorkingDirectory directory;
        const CurveRead read = writeAndReadBackCurveFile(name.toStdString(), 8);
        QVERIFY(read.error);
        QCOMPARE(read.error->step, Step::Create);
        QCOMPARE(read.error->reason, Reason::NotRegularFile);
        QVERIFY(read.points.empty());
        QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A plain folder where the plot fails on its way: the typed error, and the old curve
    // file as it was, byte for byte; no new file left beside it.
    void aFailedPlotKeepsTheOldCurve_data()
    {
        QTest::addColumn<AtName>("atName");
        QTest::addColumn<Meddle>("meddle");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("folder at the name")
            << AtName::Folder << Meddle::None << Expected{Step::Create, Reason::System, EISDIR};
        QTest::newRow("write cut short") << AtName::OldCurve << Meddle::WriteLimit
                                         << Expected{Step::Write, Reason::System, EFBIG, true};
        // Another program changed the new file between its writing and its reading: its
        // bytes are neither drawn nor moved into the curve file's place.
        QTest::newRow("cut off between writing and reading")
            << AtName::OldCurve << Meddle::CutOffAfterWrite
            << Expected{Step::Read, Reason::ChangedMeanwhile, 0, true};
        QTest::newRow("emptied between writing and reading")
            << AtName::OldCurve << Meddle::EmptyAfterWrite
            << Expected{Step::Read, Reason::ChangedMeanwhile, 0, true};
        QTest::newRow("far points between writing and reading")
            << AtName::OldCurve << Meddle::FarPointsAfterWrite
            << Expected{Step::Read, Reason::ChangedMeanwhile, 0, true};
        QTest::newRow("far points, no old curve")
            << AtName::Nothing << Meddle::FarPointsAfterWrite
            << Expected{Step::Read, Reason::ChangedMeanwhile, 0, false};
        QTest::newRow("grown too large between writing and reading")
            << AtName::OldCurve << Meddle::TooLargeAfterWrite
            << Expected{Step::Read, Reason::TooLarge, 0, true};
    }
    void aFailedPlotKeepsTheOldCurve()
    {
        QFETCH(AtName, atName);
        QFETCH(Meddle, meddle);
        QFETCH(Expected, expected);
        const auto outcome = outcomeOf(Folder::Plain, atName, meddle);
        if (!outcome)
            return;
        QVERIFY2(matches(outcome->error, expected), qPrintable(describe(outcome->error)));
        QVERIFY(!outcome->whole);
        switch (atName) {
        case AtName::Folder:
            QCOMPARE(outcome->kind, Kind::Directory);
            break;
        case AtName::Nothing:
            QCOMPARE(outcome->kind, Kind::Missing);
            break;
        default:
            QCOMPARE(outcome->bytes, curveBytes(2.45));
            break;
        }
        QCOMPARE(outcome->strays, QStringList());
    }

    // Where no new file fits beside the curve file, the curve file is rewritten in place
    // and read back through the same descriptor; the curve drawn is always this plot's.
    void rewrittenInPlaceWhereNoNewFileFits_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<AtName>("atName");
        QTest::addColumn<Meddle>("meddle");
        QTest::addColumn<std::optional<Expected>>("expected"); // none: the plot works
        QTest::newRow("read-only folder")
            << Folder::ReadOnly << AtName::OldCurve << Meddle::None << std::optional<Expected>();
        QTest::newRow("shared folder, another student's writable curve")
            << Folder::Shared << AtName::OthersWritableCurve << Meddle::None
            << std::optional<Expected>();
        QTest::newRow("full disk")
            << Folder::FullDisk << AtName::OldCurve << Meddle::None << std::optional<Expected>();
        QTest::newRow("no free inode")
            << Folder::NoInodes << AtName::OldCurve << Meddle::None << std::optional<Expected>();
        // Without working locks, without the lock's guard; a change still shows.
        QTest::newRow("read-only folder, no locks")
            << Folder::ReadOnly << AtName::OldCurve << Meddle::NoLocks << std::optional<Expected>();
        QTest::newRow("read-only folder, cut off between writing and reading")
            << Folder::ReadOnly << AtName::OldCurve << Meddle::CutOffAfterWrite
            << std::optional<Expected>(Expected{Step::Read, Reason::ChangedMeanwhile});
        // The other student rewrites the file between the plot's writing and reading.
        QTest::newRow("shared folder, the other student's curve between writing and reading")
            << Folder::Shared << AtName::OthersWritableCurve << Meddle::ClassmateInPlace
            << std::optional<Expected>(Expected{Step::Read, Reason::ChangedMeanwhile});
    }
    void rewrittenInPlaceWhereNoNewFileFits()
    {
        QFETCH(Folder, folder);
        QFETCH(AtName, atName);
        QFETCH(Meddle, meddle);
        QFETCH(std::optional<Expected>, expected);
        const auto outcome = outcomeOf(folder, atName, meddle);
        if (!outcome)
            return;
        if (expected) {
            QVERIFY2(matches(outcome->error, *expected), qPrintable(describe(outcome->error)));
            QVERIFY(!outcome->whole);
            QCOMPARE(outcome->bytes, outcome->meddled);
        } else {
            QVERIFY2(!outcome->error, qPrintable(describe(outcome->error)));
            QVERIFY(outcome->whole);
            QCOMPARE(sha256(outcome->bytes), HalfLife8Sha256);
        }
        // Rewritten, not replaced.
        if (folder == Folder::Shared)
            QVERIFY(outcome->othersStill);
        QCOMPARE(outcome->strays, QStringList());
    }

    // ... but never anything but a regular file of one name, never through a link, never
    // waiting; and where the curve cannot be written whole, the old file stays byte for
    // byte and the error says so.
    void neverRewrittenInPlace_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<AtName>("atName");
        QTest::addColumn<Meddle>("meddle");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("read-only folder, nothing")
            << Folder::ReadOnly << AtName::Nothing << Meddle::None
            << Expected{Step::Create, Reason::System, -1};
        QTest::newRow("read-only folder, named pipe")
            << Folder::ReadOnly << AtName::Pipe << Meddle::None
            << Expected{Step::Read, Reason::NotRegularFile};
        QTest::newRow("read-only folder, link outside")
            << Folder::ReadOnly << AtName::LinkOutside << Meddle::None
            << Expected{Step::Create, Reason::System, -1};
        QTest::newRow("read-only folder, hard link to a thesis")
            << Folder::ReadOnly << AtName::HardLinkedThesis << Meddle::None
            << Expected{Step::Write, Reason::HardLinked, 0, true};
        QTest::newRow("full disk, hard link to a thesis")
            << Folder::FullDisk << AtName::HardLinkedThesis << Meddle::None
            << Expected{Step::Write, Reason::HardLinked, 0, true};
        QTest::newRow("shared folder, another student's read-only curve")
            << Folder::Shared << AtName::OthersCurve << Meddle::None
            << Expected{Step::Create, Reason::AnotherUsersFile, EPERM, true};
        QTest::newRow("full disk, nothing") << Folder::FullDisk << AtName::Nothing << Meddle::None
                                            << Expected{Step::Write, Reason::System, ENOSPC};
        QTest::newRow("full disk, Phosphorus 32's curve in two blocks")
            << Folder::FullDisk << AtName::Phosphorus << Meddle::None
            << Expected{Step::Write, Reason::System, ENOSPC, true};
        QTest::newRow("full disk, a sparse 4 GB file")
            << Folder::FullDisk << AtName::Sparse << Meddle::None
            << Expected{Step::Write, Reason::System, ENOSPC, true};
        // Room is reserved, yet the write of a longer curve fails past the old file's end:
        // the old bytes are put back and the file cut to its old length.
        QTest::newRow("read-only folder, writes fail past Phosphorus 32's shorter curve")
            << Folder::ReadOnly << AtName::Phosphorus << Meddle::WriteLimitPastPhosphorus
            << Expected{Step::Write, Reason::System, EFBIG, true};
    }
    void neverRewrittenInPlace()
    {
        QFETCH(Folder, folder);
        QFETCH(AtName, atName);
        QFETCH(Meddle, meddle);
        QFETCH(Expected, expected);
        const auto outcome = outcomeOf(folder, atName, meddle);
        if (!outcome)
            return;
        QVERIFY2(matches(outcome->error, expected), qPrintable(describe(outcome->error)));
        QVERIFY(!outcome->whole);
        switch (atName) {
        case AtName::Nothing:
            QCOMPARE(outcome->kind, Kind::Missing);
            break;
        case AtName::Pipe:
            QCOMPARE(outcome->kind, Kind::Pipe);
            break;
        case AtName::LinkOutside:
            QCOMPARE(outcome->kind, Kind::Link);
            QCOMPARE(outcome->thesis, Thesis);
            break;
        case AtName::HardLinkedThesis:
            QCOMPARE(outcome->bytes, Thesis);
            QCOMPARE(outcome->thesis, Thesis);
            break;
        case AtName::Phosphorus:
            QCOMPARE(outcome->size, qint64(curveBytes(Phosphorus32).size()));
            QCOMPARE(outcome->bytes, curveBytes(Phosphorus32));
            break;
        case AtName::Sparse:
            QCOMPARE(outcome->size, qint64(4) << 30);
            break;
        default:
            QCOMPARE(outcome->bytes, curveBytes(2.45));
            break;
        }
        QCOMPARE(outcome->strays, QStringList());
    }

    // Another program renames a file of its own over the new file between its writing and
    // its reading: the plot reads back what it wrote, through its own descriptor.
    void readBackThroughItsOwnDescriptor()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        bool renamed = false;
        const CurveRead read = writeAndReadBackCurveFile(
            file, 8, [&](std::intptr_t, const std::filesystem::path &written) {
                const QString other = directory.filePath("other.dat");
                renamed = writeBytes(other, "1e8 0\r\n") &&
                          std::rename(QFile::encodeName(other).constData(),
                                      written.string().c_str()) == 0;
            });
        if (!renamed)
            QSKIP("this system does not let the test rename a file over an open one");
        QVERIFY2(!read.error, qPrintable(describe(read.error)));
        QCOMPARE(read.points.size(), std::size_t{300});
        QVERIFY(sameCurve(read.points, decayCurve(8)));
    }

    // After the rename, the folder that holds the new name goes to the disk too, or a
    // power loss may bring back the old curve file, or none. The step is told once the
    // system has flushed the folder; where that flush fails, the curve stands all the same.
    void theFolderIsFlushedAfterTheRename_data()
    {
        QTest::addColumn<bool>("flushFails");
        QTest::newRow("flushed") << false;
        QTest::newRow("the folder's flush fails") << true;
    }
    void theFolderIsFlushedAfterTheRename()
    {
        QFETCH(bool, flushFails);
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        const QByteArray report = fixture::inChild([&]() -> QByteArray {
            QByteArrayList steps;
            bool failing = false;
            const CurveRead read =
                writeAndReadBackCurveFile(file, 8, {}, {}, [&](CurveFileStep step) {
                    const char *const names[] = {"file flushed", "moved into place",
                                                 "folder flushed"};
                    steps << names[int(step)];
                    // The new file is on the disk now: only the folder's flush is still to come.
                    if (step == CurveFileStep::FileFlushed && flushFails)
                        failing = fixture::failFlushes();
                });
            if (flushFails && !failing)
                return "SKIP this system cannot make a flush fail";
            if (read.error)
                return describe(read.error).toUtf8();
            return sameCurve(read.points, decayCurve(8)) ? steps.join(", ") : "another curve";
        });
        if (report.startsWith("SKIP "))
            QSKIP(report.sliced(5).constData());
        QByteArrayList expected{"file flushed", "moved into place"};
        if (fixture::foldersAreFlushed() && !flushFails)
            expected << "folder flushed";
        QCOMPARE(report, expected.join(", "));
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void twoCopiesInOneFolderKeepTheirOwnCurves_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("Iodine 131 and Uranium 234") << 8.04 << 2.45;
        QTest::newRow("Carbon 14 and Strontium 90") << 5.715 << 2.91;
    }
    void twoCopiesInOneFolderKeepTheirOwnCurves()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        // In alternation, each plot's whole write and read-back falls between the other's
        // write and read-back.
        for (int turn = 0; turn < 4; ++turn) {
            const double outer = turn % 2 == 0 ? first : second;
            const double inner = turn % 2 == 0 ? second : first;
            CurveRead innerRead;
            const CurveRead outerRead =
                writeAndReadBackCurveFile(file, outer, [&](int, const std::filesystem::path &) {
                    innerRead = writeAndReadBackCurveFile(file, inner);
                });
            QVERIFY2(!outerRead.error, qPrintable(describe(outerRead.error)));
            QVERIFY2(!innerRead.error, qPrintable(describe(innerRead.error)));
            QVERIFY(sameCurve(outerRead.points, decayCurve(outer)));
            QVERIFY(sameCurve(innerRead.points, decayCurve(inner)));
            // The last to finish owns the file, whole.
            QVERIFY(
                sameCurve(readByName(directory.filePath("plot.dat")).points, decayCurve(outer)));
        }
        QCOMPARE(strayFiles(directory), QStringList());
    }

    // In a folder that refuses new files, a second copy's rewrite in place falls between
    // the first's writing and reading: the first holds the curve file's lock throughout,
    // so the second waits, gives up and says so, and the first draws its own curve.
    void rewritesInPlaceTakeTurns()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(writeBytes(directory.filePath("plot.dat"), curveBytes(2.45)));
        fixture::ReadOnlyFolder readOnly(directory.path());
        if (!readOnly.effective())
            QSKIP("this system cannot make a folder refuse new files");
        CurveRead second;
        const CurveRead first =
            writeAndReadBackCurveFile(file, 8, [&](std::intptr_t, const auto &) {
                second = writeAndReadBackCurveFile(file, 2.45);
            });
        QVERIFY2(!first.error, qPrintable(describe(first.error)));
        QVERIFY(sameCurve(first.points, decayCurve(8)));
        QVERIFY(second.error);
        QCOMPARE(second.error->step, Step::Write);
        QCOMPARE(second.error->systemError, EWOULDBLOCK);
        QVERIFY(second.error->oldCurveKept);
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
    }

    void copiesPlottingAtOnceNeverSeeHalfACurve_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("new files") << false;
        QTest::newRow("in place, a folder that refuses new files") << true;
    }
    void copiesPlottingAtOnceNeverSeeHalfACurve()
    {
        QFETCH(bool, inPlace);
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 8));
        std::optional<fixture::ReadOnlyFolder> readOnly;
        if (inPlace) {
            readOnly.emplace(directory.path());
            if (!readOnly->effective())
                QSKIP("this system cannot make a folder refuse new files");
        }
        std::atomic<int> crossed = 0;
        std::atomic<int> failed = 0;
        std::atomic<int> broken = 0;
        std::atomic<bool> plotting = true;
        const auto plotMany = [&](double halfLife) {
            const std::vector<CurvePoint> own = decayCurve(halfLife);
            for (int i = 0; i < 300; ++i) {
                const CurveRead read = writeAndReadBackCurveFile(file, halfLife);
                if (read.error)
                    ++failed;
                else if (!sameCurve(read.points, own))
                    ++crossed;
            }
        };
        std::thread iodine(plotMany, 8.04);
        std::thread uranium(plotMany, 2.45);
        // A reader of the file by name finds one whole curve or the other, never a mix,
        // where the name is replaced. (Windows may refuse the open for a moment while the
        // name is being replaced; a reader tries again then, and what it reads must still
        // be whole. On Windows the reader lets the name be replaced while it reads, as a
        // copy of this program does.) A rewrite in place has no such promise to readers.
        std::atomic<int> refused = 0;
        std::thread reader([&] {
            while (plotting && !inPlace) {
                const QByteArray bytes =
                    fixture::readSharingDeletion(directory.filePath("plot.dat"));
                if (bytes.isNull()) {
                    ++refused;
                    continue;
                }
                const CurveRead read =
                    parseCurveText(std::string_view(bytes.constData(), bytes.size()));
                if (read.points.size() != 300)
                    ++broken;
            }
        });
        iodine.join();
        uranium.join();
        plotting = false;
        reader.join();
        QCOMPARE(crossed.load(), 0);
        QCOMPARE(failed.load(), 0);
        QCOMPARE(broken.load(), 0);
        qInfo("opens refused while the name was replaced: %d", refused.load());
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void killedWhilePlottingLeavesTheOldCurve()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 8));
        if (!fixture::killedInChild([&] {
                writeAndReadBackCurveFile(
                    file, 2.45, [](std::intptr_t, const auto &) { fixture::killThisProcess(); });
            }))
            QSKIP("this system does not let the test kill a child of its own while it plots");
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        // Its new file is left behind, until the next plot.
        QCOMPARE(strayFiles(directory).size(), 1);
        QVERIFY(!plot(file, 8));
        QCOMPARE(strayFiles(directory), QStringList());
    }

    // The new file's name is steered here: something stands at it by the time the plot
    // creates its file. The plot must take another name and leave that alone.
    void newFileNeverOpensWhatStandsAtItsName_data()
    {
        QTest::addColumn<QString>("occupant");
        QTest::newRow("another program's file") << "file";
        QTest::newRow("link to a file outside") << "link";
        QTest::newRow("dangling link") << "dangling";
    }
    void newFileNeverOpensWhatStandsAtItsName()
    {
        QFETCH(QString, occupant);
        if (occupant != "file" && !fixture::linksCanBeMade())
            QSKIP(NoLinks);
        WorkingDirectory directory;
        QTemporaryDir outside;
        const QString taken = directory.filePath("plot.dat.~radovezu~Taken1");
        const QString target = outside.filePath("target");
        if (occupant != "dangling")
            QVERIFY(writeBytes(target, "a student's notes\n"));
        QStringList names = {"Taken1", "Fresh1"};
        bool planted = false;
        // Planted when the name is asked for, after the plot's sweep of leftovers.
        const NameSuffixSource suffixes = [&]() -> std::string {
            if (!planted) {
                planted = occupant == "file" ? writeBytes(taken, "another program's file\n")
                                             : fixture::makeLink(target, taken);
            }
            return names.isEmpty() ? std::string("Spare1") : names.takeFirst().toStdString();
        };
        const CurveRead read = writeAndReadBackCurveFile(curvePath(directory), 8, {}, suffixes);
        QVERIFY(planted);
        QVERIFY2(!read.error, qPrintable(describe(read.error)));
        QVERIFY(names.isEmpty());
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        if (occupant == "file") {
            QCOMPARE(fileBytes(taken), QByteArray("another program's file\n"));
        } else {
            QCOMPARE(fixture::kindAt(taken), Kind::Link);
            if (occupant == "dangling")
                QVERIFY(!QFileInfo::exists(target));
            else
                QCOMPARE(fileBytes(target), QByteArray("a student's notes\n"));
        }
    }

    // Before each plot, what copies killed while plotting left beside the curve file goes;
    // what a copy still writes, and whatever the sweep cannot tell the program made, stays.
    void leftoversOfKilledCopiesGoOthersStay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Held>("held");
        QTest::addColumn<bool>("removed");
        const auto row = [](const char *description, const QString &name, const char *kind,
                            Held held, bool removed) {
            QTest::newRow(description) << name << QString::fromLatin1(kind) << held << removed;
        };
        row("a killed copy's", Leftover, "file", Held::StartOfCurve, true);
        row("a killed copy's, the whole curve", Leftover, "file", Held::WholeCurve, true);
        row("empty, a killed copy's", "plot.dat.~radovezu~000000", "file", Held::Nothing, true);
        row("held by a copy still plotting", Leftover, "held", Held::StartOfCurve, false);
        row("another user's", Leftover, "other user", Held::StartOfCurve, false);
        row("a link", Leftover, "link", Held::StartOfCurve, false);
        row("a folder", Leftover, "folder", Held::StartOfCurve, false);
        row("a second name of a student's file", Leftover, "hard link", Held::StartOfCurve, false);
        // The mark and the name are the program's, but no curve of it was ever in it.
        row("a student's notes under the mark", Leftover, "file", Held::Notes, false);
        row("a killed copy's, cut in a ratio", Leftover, "file", Held::CutInARatio, true);
        // Under the mark, what starts like a curve and goes on otherwise is someone's.
        row("the start of a curve, then notes", Leftover, "file", Held::CurveThenNotes, false);
        row("the start of a curve, then other numbers", Leftover, "file", Held::CurveThenNumbers,
            false);
        row("five letters", "plot.dat.~radovezu~Xy3kQ", "file", Held::StartOfCurve, false);
        row("seven letters", "plot.dat.~radovezu~Xy3kQ9a", "file", Held::StartOfCurve, false);
        row("not a letter", "plot.dat.~radovezu~Xy3-Q9", "file", Held::StartOfCurve, false);
        row("another name", "plot.dbt.~radovezu~Xy3kQ9", "file", Held::StartOfCurve, false);
        row("a backup", "plot.dat.bak", "file", Held::WholeCurve, false);
        // A user's own copies of the curve, named as a user names them.
        row("a user's copy", "plot.dat.backup", "file", Held::WholeCurve, false);
        row("a user's tilde backup", "plot.dat.~backup", "file", Held::WholeCurve, false);
        row("a user's old copy", "plot.dat.~old123", "file", Held::WholeCurve, false);
        row("a user's numbered copy", "plot.dat.~copy01", "file", Held::WholeCurve, false);
        row("without the mark", "plot.dat.Xy3kQ9", "file", Held::StartOfCurve, false);
        // A name the system's code page cannot spell must not stop the plot.
        row("a name in another script", "グラフの練習.dat", "file", Held::WholeCurve, false);
    }
    void leftoversOfKilledCopiesGoOthersStay()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(Held, held);
        QFETCH(bool, removed);
        if (kind == "link" && !fixture::linksCanBeMade())
            QSKIP(NoLinks);
        WorkingDirectory directory;
        QTemporaryDir outside;
        const QString path = directory.filePath(name);
        const QString notes = outside.filePath("target");
        QVERIFY(writeBytes(notes, "a student's notes\n"));
        // The first 4100 bytes end in a time, the first 4085 in a ratio; 3 lines are whole.
        const QByteArray lines = curveBytes(2.45).left(curveBytes(2.45).indexOf("0.3 "));
        const QByteArray content = held == Held::StartOfCurve  ? curveBytes(2.45).left(4100)
                                   : held == Held::CutInARatio ? curveBytes(2.45).left(4085)
                                   : held == Held::WholeCurve  ? curveBytes(2.45)
                                   : held == Held::Notes       ? QByteArray("a student's notes\n")
                                   : held == Held::CurveThenNotes   ? lines + "a student's notes\n"
                                   : held == Held::CurveThenNumbers ? lines + "0.3 1\r\n2 40\r\n"
                                                                    : QByteArray();
        if (kind == "link") {
            QVERIFY(fixture::makeLink(notes, path));
        } else if (kind == "folder") {
            QVERIFY(QDir(directory.path()).mkdir(name));
        } else if (kind == "hard link") {
            QVERIFY(writeBytes(notes, content));
            if (!fixture::makeHardLink(notes, path))
                QSKIP("this system does not let the test make a hard link");
        } else {
            QVERIFY(writeBytes(path, content));
        }
        if (kind == "other user" && !fixture::giveToOtherStudent(path, false))
            QSKIP("this system has no other users to give a file to");
        std::optional<fixture::LockHolder> holder;
        if (kind == "held") {
            holder.emplace(path);
            QVERIFY(holder->holds());
        }
        const auto error = plot(curvePath(directory), 8);
        holder.reset();
        QVERIFY2(!error, qPrintable(describe(error)));
        QCOMPARE(fixture::kindAt(path) != Kind::Missing, !removed);
        if (!removed && kind == "file")
            QCOMPARE(fileBytes(path), content);
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        if (kind == "hard link")
            QCOMPARE(fileBytes(notes), content);
        else
            QCOMPARE(fileBytes(notes), QByteArray("a student's notes\n"));
    }

    // On a file system that keeps no locks (ENOLCK), plotting still works and leaves no
    // file behind; a leftover is swept once it has stood unchanged for a while, when no
    // plot under way can still be writing it.
    void withoutLocksNothingIsLeftBehind()
    {
        WorkingDirectory directory;
        const QString stale = directory.filePath(Leftover);
        const QString fresh = directory.filePath("plot.dat.~radovezu~Fresh1");
        QVERIFY(writeBytes(stale, curveBytes(2.45).left(4100)));
        QVERIFY(writeBytes(fresh, curveBytes(2.45).left(4100)));
        if (!fixture::setChangedSecondsAgo(stale, 3600))
            QSKIP("this system does not let the test age a file");
        const std::filesystem::path file = curvePath(directory);
        const QByteArray report = fixture::inChild([&]() -> QByteArray {
            if (!fixture::withoutLocks())
                return "SKIP this system cannot take the locks away";
            QByteArray failures;
            for (const double halfLife : {8.0, 2.45, 8.0}) {
                if (const auto error = plot(file, halfLife))
                    failures += describe(error).toUtf8() + '\n';
            }
            return failures.isEmpty() ? "plotted" : failures;
        });
        if (report.startsWith("SKIP "))
            QSKIP(report.sliced(5).constData());
        QCOMPARE(report, QByteArray("plotted"));
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
        QCOMPARE(strayFiles(directory), QStringList{QFileInfo(fresh).fileName()});
    }

    void halfLifeEightHalvesAtLine81()
    {
        const std::vector<CurvePoint> curve = decayCurve(8);
        QCOMPARE(curve.size(), std::size_t{300});
        QVERIFY(qAbs(curve[80].t - 8) < 1e-9);
        QVERIFY(qAbs(curve[80].y - 2.5) < 1e-9);
        // The step is added to a running value, not multiplied from the index.
        QCOMPARE(curve[3].t, 0.1 + 0.1 + 0.1);
        std::string line;
        appendCurveLine(line, curve[3]);
        QCOMPARE(QString::fromStdString(line).left(4), "0.3 ");
        QCOMPARE(plotXFor(curve[0].t), 1400.0);
        QCOMPARE(plotYFor(curve[0].y), 0.0);
        QVERIFY(qAbs(plotXFor(curve[80].t) - 4600) < 1e-6);
        QVERIFY(qAbs(plotYFor(curve[80].y) - 3500) < 1e-6);
    }

    void writtenFileReadsBackAsTheCurve()
    {
        WorkingDirectory directory;
        const CurveRead read = writeAndReadBackCurveFile(CurveFileName, 2.45);
        QVERIFY2(!read.error, qPrintable(describe(read.error)));
        const std::vector<CurvePoint> curve = decayCurve(2.45);
        QCOMPARE(read.points.size(), curve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            QVERIFY(qAbs(read.points[i].t - curve[i].t) < 1e-12);
            QVERIFY(qAbs(read.points[i].y - curve[i].y) < 1e-12);
        }
        // Uranium's tail falls below the time axis line at 6765, down to 7000.
        QVERIFY(plotYFor(read.points[125].y) > 6765);
        QVERIFY(plotYFor(read.points.back().y) <= 7000);
    }

    void readerLayouts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("lastY");
        QTest::newRow("as written") << QByteArray("0 5\r\n0.1 4.9\r\n") << 2 << 4.9;
        QTest::newRow("runs of blanks") << QByteArray("   0      5   \r\n") << 1 << 5.0;
        QTest::newRow("tabs") << QByteArray("\t0\t5\n") << 1 << 5.0;
        QTest::newRow("comma") << QByteArray("0,5\r\n1 , 2.5\r\n") << 2 << 2.5;
        QTest::newRow("exponents") << QByteArray("1E-1 2.5e+0\n+3 -1e-3\n") << 2 << -0.001;
        QTest::newRow("line feeds only") << QByteArray("0 5\n1 4\n") << 2 << 4.0;
        QTest::newRow("empty") << QByteArray() << 0 << 0.0;
        QTest::newRow("one number") << QByteArray("0 5\r\n0.1\r\n") << 0 << 0.0;
        QTest::newRow("three numbers") << QByteArray("0 5 6\r\n") << 0 << 0.0;
        QTest::newRow("no separator") << QByteArray("0-5\r\n") << 0 << 0.0;
        QTest::newRow("two commas") << QByteArray("0,,5\r\n") << 0 << 0.0;
        QTest::newRow("word") << QByteArray("0 5\r\nzero five\r\n") << 0 << 0.0;
        QTest::newRow("blank line") << QByteArray("0 5\r\n\r\n1 4\r\n") << 0 << 0.0;
        QTest::newRow("cut off") << QByteArray("0 5\r\n0.1 4.9") << 0 << 0.0;
        QTest::newRow("infinity") << QByteArray("0 inf\r\n") << 0 << 0.0;
        QTest::newRow("not a number") << QByteArray("nan 5\r\n") << 0 << 0.0;
        QTest::newRow("nul byte") << QByteArray("0 5\0\r\n", 6) << 0 << 0.0;
    }
    void readerLayouts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, points);
        QFETCH(double, lastY);
        const CurveRead read = parseCurveText(std::string_view(text.constData(), text.size()));
        QCOMPARE(static_cast<int>(read.points.size()), points);
        QCOMPARE(read.error.has_value(), points == 0);
        if (points > 0)
            QCOMPARE(read.points.back().y, lastY);
    }
};

QTEST_APPLESS_MAIN(CurveFileTest)
#include "tst_curvefile.moc"
