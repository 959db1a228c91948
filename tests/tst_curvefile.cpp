#include "FileGuards.h"
#include "ReadOnlyDirectory.h"
#include "WorkingDirectory.h"
#include "model/CurveFile.h"
#include "model/CurveText.h"
#include "model/Dating.h"
#include "model/Isotopes.h"
#include "sessions/CurveFileMessage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace radovezu::model;

namespace {

// The curve file of half-life 8 and of 2.45 as the program has always written them.
const QByteArray HalfLife8Sha256 =
    "a9c54880a7059c8399c1337766fe06964320ee2eb5b7467cc2d6acb352e3b3b3";
const QByteArray HalfLife245Sha256 =
    "a99e3a9d2c9348ee551a1750be8a9da7fbbf02927618dd5d89be12f96c52385d";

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
QStringList strayFiles(const WorkingDirectory &directory)
{
    return QDir(directory.path())
        .entryList({"plot.dat.*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

mode_t linkedMode(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// The message a window shows, the path set apart from the sentence.
QString message(const std::filesystem::path &file, const char *action, const QString &reason)
{
    return QStringLiteral("The curve file \"\u2068%1\u2069\" could not be %2: %3.")
        .arg(QString::fromStdString(file.string()), QLatin1String(action), reason);
}

// What a window tells the user of a failure; empty when there was none.
QString shown(const std::optional<CurveFileError> &error)
{
    return error ? radovezu::sessions::curveFileMessage(*error) : QString();
}

// Plots the curve into the file; what the window would tell the user, or nothing.
std::optional<QString> plot(const std::filesystem::path &file, double halfLife)
{
    const CurveRead read = writeAndReadBackCurveFile(file, halfLife);
    if (read.error)
        return shown(read.error);
    if (read.points.size() != 300)
        return QString("the read-back holds %1 points").arg(read.points.size());
    return std::nullopt;
}

// The curve a reader of the file by name finds there now.
CurveRead readByName(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    return parseCurveText(std::string_view(bytes.constData(), bytes.size()));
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

// What may stand where the curve file goes before a plot.
enum class Occupant {
    LinkToFile,
    DanglingLink,
    LinkToDirectory,
    LinkToFullDevice,
    LinkToNamedPipe,
    NamedPipe,
    Directory,
    DeviceNode,
    LinkToDevice,
    LinkToCurve,
};

// Puts an occupant at plot.dat; anything a link points to lies in another folder.
bool place(Occupant occupant, const WorkingDirectory &directory, const QTemporaryDir &outside)
{
    const QByteArray at = QFile::encodeName(directory.filePath("plot.dat"));
    const QByteArray beyond = QFile::encodeName(outside.filePath("target"));
    switch (occupant) {
    case Occupant::LinkToFile:
        return writeBytes(outside.filePath("target"), "not a curve\n") &&
               ::symlink(beyond.constData(), at.constData()) == 0;
    case Occupant::DanglingLink:
        return ::symlink(beyond.constData(), at.constData()) == 0;
    case Occupant::LinkToDirectory:
        return QDir(outside.path()).mkdir("target") &&
               ::symlink(beyond.constData(), at.constData()) == 0;
    case Occupant::LinkToFullDevice:
        return ::symlink("/dev/full", at.constData()) == 0;
    case Occupant::LinkToNamedPipe:
        return ::mkfifo(beyond.constData(), 0644) == 0 &&
               ::symlink(beyond.constData(), at.constData()) == 0;
    case Occupant::NamedPipe:
        return ::mkfifo(at.constData(), 0644) == 0;
    case Occupant::Directory:
        return QDir(directory.path()).mkdir("plot.dat");
    case Occupant::DeviceNode:
        return ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; // like /dev/null
    case Occupant::LinkToDevice:
        return ::symlink("/dev/zero", at.constData()) == 0;
    case Occupant::LinkToCurve:
        return writeBytes(outside.filePath("target"), "0 5\r\n") &&
               ::symlink(beyond.constData(), at.constData()) == 0;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Occupant)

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
        const mode_t previousMask = ::umask(022);
        const auto error = plot(curvePath(directory), halfLife);
        ::umask(previousMask);
        QVERIFY2(!error, error ? qPrintable(*error) : "");
        const QByteArray bytes = fileBytes(directory.filePath("plot.dat"));
        QCOMPARE(bytes.count("\r\n"), 300);
        QCOMPARE(bytes.count('\n'), 300);
        QCOMPARE(sha256(bytes), digest);
        // A new file as any other the program creates: the usual mask applies.
        QCOMPARE(linkedMode(directory.filePath("plot.dat")), mode_t(S_IFREG | 0644));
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
        QVERIFY2(!error, error ? qPrintable(*error) : "");
        QCOMPARE(linkedMode(directory.filePath("plot.dat")) & S_IFMT, mode_t(S_IFREG));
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
            QCOMPARE(linkedMode(target) & S_IFMT, mode_t(S_IFIFO));
            break;
        default:
            break;
        }
    }

    void failedPlotKeepsTheOldCurveAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder at the name") << "folder"
                                            << "created"
                                            << "Is a directory";
        QTest::newRow("read-only folder") << "read-only"
                                          << "created" << QString();
        QTest::newRow("write cut short") << "size limit"
                                         << "written"
                                         << "File too large";
    }
    void failedPlotKeepsTheOldCurveAndLeavesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, action);
        QFETCH(QString, reason);
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QByteArray old;
        if (failure == "folder") {
            QVERIFY(QDir(directory.path()).mkdir("plot.dat"));
        } else {
            QVERIFY(!plot(file, 2.45));
            old = fileBytes(directory.filePath("plot.dat"));
        }
        std::optional<QString> error;
        if (failure == "read-only") {
            const ReadOnlyDirectory readOnly(directory.path());
            if (!readOnly.effective())
                QSKIP("this file system cannot refuse root a new file");
            error = plot(file, 8);
        } else if (failure == "size limit") {
            const FileSizeLimit limit(4096);
            error = plot(file, 8);
        } else {
            error = plot(file, 8);
        }
        QVERIFY(error);
        if (reason.isEmpty())
            QVERIFY2(error->startsWith(message(file, qPrintable(action), "").chopped(1)),
                     qPrintable(*error));
        else
            QCOMPARE(*error, message(file, qPrintable(action), reason));
        if (failure == "folder")
            QVERIFY(QFileInfo(directory.filePath("plot.dat")).isDir());
        else
            QCOMPARE(fileBytes(directory.filePath("plot.dat")), old);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void readBackIsWhatThisPlotWrote_data()
    {
        QTest::addColumn<bool>("throughDescriptor");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("reason");
        QTest::newRow("far right, descriptor")
            << true << QByteArray("1e8 0\r\n") << 1e8 << 0.0 << QString();
        QTest::newRow("far down, new file")
            << false << QByteArray("0 -1e8\r\n") << 0.0 << -1e8 << QString();
        QTest::newRow("huge, descriptor")
            << true << QByteArray("1e300 1e300\r\n") << 1e300 << 1e300 << QString();
        QTest::newRow("beyond float, new file")
            << false << QByteArray("3e38 0\r\n") << 3e38 << 0.0 << QString();
        QTest::newRow("cut off") << true << QByteArray("0 5\r\n0.1") << 0.0 << 0.0
                                 << "line 2 is cut off";
        QTest::newRow("empty") << false << QByteArray() << 0.0 << 0.0 << "it holds no points";
    }
    void readBackIsWhatThisPlotWrote()
    {
        QFETCH(bool, throughDescriptor);
        QFETCH(QByteArray, text);
        QFETCH(double, t);
        QFETCH(double, y);
        QFETCH(QString, reason);
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        bool hooked = false;
        bool inPlaceEarly = false;
        const CurveRead read = writeAndReadBackCurveFile(
            file, 8, [&](int descriptor, const std::filesystem::path &newFile) {
                hooked = true;
                inPlaceEarly = QFileInfo::exists(directory.filePath("plot.dat"));
                if (throughDescriptor) {
                    QCOMPARE(::ftruncate(descriptor, 0), 0);
                    QCOMPARE(::pwrite(descriptor, text.constData(), text.size(), 0),
                             ssize_t(text.size()));
                } else {
                    QVERIFY(writeBytes(QString::fromStdString(newFile.string()), text));
                }
            });
        QVERIFY(hooked);
        QVERIFY(!inPlaceEarly); // a reader by name never meets the unfinished file
        if (reason.isEmpty()) {
            QVERIFY2(!read.error, qPrintable(shown(read.error)));
            QCOMPARE(read.points.size(), std::size_t{1});
            QCOMPARE(read.points[0].t, t);
            QCOMPARE(read.points[0].y, y);
        } else {
            QVERIFY(read.points.empty());
            QCOMPARE(shown(read.error), message(file, "read", reason));
        }
        // The file left on disk is the one the points came from.
        QCOMPARE(fileBytes(directory.filePath("plot.dat")), text);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void readBackTooLargeKeepsTheOldCurve()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 2.45));
        const CurveRead read = writeAndReadBackCurveFile(file, 8, [](int descriptor, const auto &) {
            const QByteArray line("0 5\r\n");
            for (int i = 0; i < (2 << 20) / line.size(); ++i)
                QVERIFY(::write(descriptor, line.constData(), line.size()) == line.size());
        });
        QVERIFY(read.points.empty());
        QCOMPARE(shown(read.error), message(file, "read", "it is too large"));
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife245Sha256);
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
            QVERIFY2(!outerRead.error, qPrintable(shown(outerRead.error)));
            QVERIFY2(!innerRead.error, qPrintable(shown(innerRead.error)));
            QVERIFY(sameCurve(outerRead.points, decayCurve(outer)));
            QVERIFY(sameCurve(innerRead.points, decayCurve(inner)));
            // The last to finish owns the file, whole.
            QVERIFY(
                sameCurve(readByName(directory.filePath("plot.dat")).points, decayCurve(outer)));
        }
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void copiesPlottingAtOnceNeverSeeHalfACurve()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 8));
        std::atomic<int> crossed = 0;
        std::atomic<int> broken = 0;
        std::atomic<bool> plotting = true;
        const auto plotMany = [&](double halfLife) {
            const std::vector<CurvePoint> own = decayCurve(halfLife);
            for (int i = 0; i < 300; ++i) {
                const CurveRead read = writeAndReadBackCurveFile(file, halfLife);
                if (read.error)
                    ++broken;
                else if (!sameCurve(read.points, own))
                    ++crossed;
            }
        };
        std::thread iodine(plotMany, 8.04);
        std::thread uranium(plotMany, 2.45);
        // A reader of the file by name finds one whole curve or the other, never a mix.
        std::thread reader([&] {
            while (plotting) {
                const CurveRead read = readByName(directory.filePath("plot.dat"));
                if (read.points.size() != 300)
                    ++broken;
            }
        });
        iodine.join();
        uranium.join();
        plotting = false;
        reader.join();
        QCOMPARE(crossed.load(), 0);
        QCOMPARE(broken.load(), 0);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    void killedWhilePlottingLeavesTheOldCurve()
    {
        WorkingDirectory directory;
        const std::filesystem::path file = curvePath(directory);
        QVERIFY(!plot(file, 8));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            writeAndReadBackCurveFile(file, 2.45,
                                      [](int, const std::filesystem::path &) { ::raise(SIGKILL); });
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(sha256(fileBytes(directory.filePath("plot.dat"))), HalfLife8Sha256);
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
        QVERIFY2(!read.error, qPrintable(shown(read.error)));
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
