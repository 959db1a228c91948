// The real program as a process: how it ends when it cannot reach a display, and what it
// leaves in its folder when it is killed or told to end in the middle of a plot.
#include "WorkingDirectory.h"
#include "model/CurveFile.h"
#include "model/CurveText.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList strayFiles(const WorkingDirectory &directory)
{
    return QDir(directory.path())
        .entryList({"plot.dat.*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// The demonstration's first isotope, which the plotting program plots.
constexpr double DemonstrationHalfLife = 8;

// How a round ends the program: killed outright, or told to end as a logout does.
enum class End { Kill, Terminate };

// An X11 display number that nothing serves now: no server's socket and no server's lock
// file (a server starting meanwhile, as xvfb-run -a starts one, takes the lowest free).
QString unservedDisplay()
{
    for (int number = 99 + QRandomGenerator::global()->bounded(400);; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

// The plotting program started in a folder, once it plots; its environment and start as
// a test asks.
bool startPlotting(QProcess &program, const QString &folder, const QStringList &environment = {})
{
    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment)
        system.insert(setting.section('=', 0, 0), setting.section('=', 1));
    program.setProcessEnvironment(system);
    program.setWorkingDirectory(folder);
    program.start(PLOTTING_PROGRAM, {});
    if (!program.waitForStarted())
        return false;
    while (!program.canReadLine()) {
        if (!program.waitForReadyRead(60000))
            return false;
    }
    return program.readLine().trimmed() == "plotting";
}

#ifdef Q_OS_UNIX
// The signals a process ignores and those it handles, as the system shows them.
bool signalMasks(qint64 process, quint64 &ignored, quint64 &caught)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    int found = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            ignored = line.sliced(7).trimmed().toULongLong(nullptr, 16), ++found;
        else if (line.startsWith("SigCgt:"))
            caught = line.sliced(7).trimmed().toULongLong(nullptr, 16), ++found;
    }
    return found == 2;
}

constexpr quint64 bit(int signal)
{
    return quint64(1) << (signal - 1);
}
#endif

} // namespace

Q_DECLARE_METATYPE(End)

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    // One line naming what could not be reached, exit status 1, no core dump.
    void withoutDisplayItEndsWithOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("line");
        const QString unserved = unservedDisplay();
        QTest::newRow("unreachable display")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + unserved}
            << "radovezu: cannot open display \"" + unserved + "\"\n";
        const QString another = unservedDisplay();
        QTest::newRow("display given on the command line")
            << QStringList{"-display", another}
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + unserved}
            << "radovezu: cannot open display \"" + another + "\"\n";
        QTest::newRow("no display at all") << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"}
                                           << "radovezu: no display is set: DISPLAY names none\n";
        QTest::newRow("a plugin there is not")
            << QStringList{"-platform", "nosuch"} << QStringList()
            << "radovezu: cannot load the window system plugin \"nosuch\"\n";
    }
    void withoutDisplayItEndsWithOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, line);
#ifndef Q_OS_UNIX
        if (!environment.isEmpty())
            QSKIP("a Windows build has no X11 display to miss");
#endif
        WorkingDirectory directory;
        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        system.remove("DISPLAY");
        system.remove("WAYLAND_DISPLAY");
        system.remove("QT_QPA_PLATFORM");
        for (const QString &setting : environment)
            system.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess program;
        program.setProcessEnvironment(system);
        program.start(PROGRAM, arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Windows ends a text line with CR LF.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()).replace("\r\n", "\n"),
                 line);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    // Asked to end at Qt's first warning (QT_FATAL_WARNINGS), the program says the warning
    // it ends at, even while it holds Qt's messages back to see whether a display answers.
    void askedToEndAtAWarningItSaysWhich_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no runtime folder")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << "XDG_RUNTIME_DIR not set";
        QTest::newRow("no display") << QStringList{"QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR="}
                                    << "could not connect to display";
    }
    void askedToEndAtAWarningItSaysWhich()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, warning);
#ifndef Q_OS_UNIX
        QSKIP("Qt's warnings of an X11 display and of a runtime folder are Unix's");
#endif
        WorkingDirectory directory;
        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
            system.remove(name);
        system.insert("QT_FATAL_WARNINGS", "1");
        for (const QString &setting : environment) {
            // A runtime folder of the test's own, where the row wants one, so that Qt's
            // first warning is the display's.
            const QString value =
                setting.endsWith('=') ? directory.path() : setting.section('=', 1);
            system.insert(setting.section('=', 0, 0), value);
        }
        QProcess program;
        program.setProcessEnvironment(system);
        program.setWorkingDirectory(directory.path());
        program.start(PROGRAM, {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit); // Qt's abort, as asked
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(error.count('\n') == 1 && error.contains(warning), qPrintable(error));
    }

    // A style sheet that is no regular file is refused before Qt reads it without end;
    // any other goes on to Qt, which here finds no window system plugin.
    void styleSheetThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("status");
        const QString plugin = "radovezu: cannot load the window system plugin \"nosuch\"\n";
#ifdef Q_OS_UNIX
        QTest::newRow("a device") << QStringList{"-stylesheet", "/dev/zero"}
                                  << "radovezu: the style sheet '/dev/zero' is not a regular file\n"
                                  << 2;
        QTest::newRow("a device, after =")
            << QStringList{"-stylesheet=/dev/zero"}
            << "radovezu: the style sheet '/dev/zero' is not a regular file\n"
            << 2;
        QTest::newRow("a pipe") << QStringList{"--stylesheet", "pipe"}
                                << "radovezu: the style sheet 'pipe' is not a regular file\n"
                                << 2;
#endif
        QTest::newRow("a folder") << QStringList{"-stylesheet", "."}
                                  << "radovezu: the style sheet '.' is not a regular file\n"
                                  << 2;
        QTest::newRow("a file") << QStringList{"-stylesheet", "sheet.qss"} << plugin << 1;
        QTest::newRow("no file") << QStringList{"-stylesheet", "missing.qss"} << plugin << 1;
    }
    void styleSheetThatIsNoFileIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        QFETCH(int, status);
        WorkingDirectory directory;
        QFile sheet(directory.filePath("sheet.qss"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QWidget { }\n");
        sheet.close();
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(qPrintable(directory.filePath("pipe")), 0600), 0);
#endif
        QProcess program;
        program.setWorkingDirectory(directory.path());
        program.start(PROGRAM, arguments + QStringList{"-platform", "nosuch"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()).replace("\r\n", "\n"),
                 line);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    // The program is ended at a random moment of its plotting: killed outright, or told to
    // end as a logout does. plot.dat is whole or absent; SIGTERM leaves nothing else, and
    // after the next plot nothing else remains either way.
    void killRounds_data()
    {
        QTest::addColumn<End>("end");
        QTest::addColumn<quint32>("seed");
        for (quint32 round = 1; round <= 12; ++round) {
            QTest::addRow("SIGKILL, round %u", round) << End::Kill << round;
            QTest::addRow("SIGTERM, round %u", round) << End::Terminate << round;
        }
    }
    void killRounds()
    {
        QFETCH(End, end);
        QFETCH(quint32, seed);
#ifndef Q_OS_UNIX
        if (end == End::Terminate)
            QSKIP("Windows has no SIGTERM; a Windows logout closes the windows instead");
#endif
        WorkingDirectory directory;
        QProcess program;
        QVERIFY2(startPlotting(program, directory.path()),
                 program.readAllStandardError().constData());
        const int delay = QRandomGenerator(seed).bounded(60);
        QThread::msleep(delay);
#ifdef Q_OS_UNIX
        ::kill(program.processId(), end == End::Kill ? SIGKILL : SIGTERM);
#else
        program.kill(); // TerminateProcess, as the task manager ends a program
#endif
        QVERIFY(program.waitForFinished(60000));
        const QString context = QStringLiteral("after %1 ms: %2")
                                    .arg(delay)
                                    .arg(QString::fromLocal8Bit(program.readAllStandardError()));
        if (end == End::Terminate) {
            QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(context));
            QCOMPARE(program.exitCode(), 0);
            QCOMPARE(strayFiles(directory), QStringList());
        } else {
            QCOMPARE(program.exitStatus(), QProcess::CrashExit);
            qInfo("left beside plot.dat: %lld", qlonglong(strayFiles(directory).size()));
        }
        const QString curveFile = directory.filePath("plot.dat");
        const QByteArray whole =
            QByteArray::fromStdString(radovezu::model::curveText(DemonstrationHalfLife));
        if (QFileInfo::exists(curveFile))
            QVERIFY2(fileBytes(curveFile) == whole, qPrintable(context));

        const radovezu::model::CurveRead next = radovezu::model::writeAndReadBackCurveFile(
            curveFile.toStdString(), DemonstrationHalfLife);
        QVERIFY(!next.error);
        QCOMPARE(strayFiles(directory), QStringList());
    }

    // The program tells itself to end in the middle of a plot, between the writing of the
    // curve file and its reading, as a logout may: the plot completes, and nothing but
    // the whole curve file is left. With a storm of clicks queued behind the signal, the
    // program still ends after that plot, not after the storm.
    void endsAfterThePlotUnderWay_data()
    {
        QTest::addColumn<QByteArray>("then");
        QTest::newRow("SIGTERM") << QByteArray("terminate");
        QTest::newRow("SIGTERM, a storm of clicks queued") << QByteArray("storm");
    }
    void endsAfterThePlotUnderWay()
    {
        QFETCH(QByteArray, then);
#ifndef Q_OS_UNIX
        QSKIP("Windows has no SIGTERM; a Windows logout closes the windows instead");
#endif
        WorkingDirectory directory;
        QProcess program;
        QVERIFY2(startPlotting(program, directory.path(), {"PLOT_THEN=" + then}),
                 program.readAllStandardError().constData());
        QVERIFY(program.waitForFinished(60000));
        const QByteArray error = program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, error.constData());
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(strayFiles(directory), QStringList());
        QCOMPARE(fileBytes(directory.filePath("plot.dat")),
                 QByteArray::fromStdString(radovezu::model::curveText(DemonstrationHalfLife)));
        // The zero timer that drives the plots may fire once more before the loop ends.
        const QByteArray plotsAfter = program.readAllStandardOutput().trimmed();
        QVERIFY2(plotsAfter == "plots begun after the signal: 0" ||
                     plotsAfter == "plots begun after the signal: 1",
                 plotsAfter.constData());
    }

    // A signal ignored when the program starts stays ignored: nohup's SIGHUP, a background
    // job's SIGINT. The others end the program as ever.
    void signalsIgnoredAtStartStayIgnored_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("SIGHUP, under nohup") << QByteArray("SIGHUP");
        QTest::newRow("SIGINT, a background job") << QByteArray("SIGINT");
    }
    void signalsIgnoredAtStartStayIgnored()
    {
        QFETCH(QByteArray, signal);
#ifndef Q_OS_UNIX
        QSKIP("Windows has no such signals");
#else
        const int ignored = signal == "SIGHUP" ? SIGHUP : SIGINT;
        WorkingDirectory directory;
        QProcess program;
        program.setChildProcessModifier([ignored] { ::signal(ignored, SIG_IGN); });
        QVERIFY2(startPlotting(program, directory.path()),
                 program.readAllStandardError().constData());
        quint64 ignoredMask = 0;
        quint64 caughtMask = 0;
        if (!signalMasks(program.processId(), ignoredMask, caughtMask)) {
            program.kill();
            program.waitForFinished();
            QSKIP("this system does not show a process's signals");
        }
        QVERIFY(ignoredMask & bit(ignored));
        QVERIFY(!(caughtMask & bit(ignored)));
        const int other = ignored == SIGHUP ? SIGINT : SIGHUP;
        QVERIFY(caughtMask & bit(SIGTERM));
        QVERIFY(caughtMask & bit(other));
        // Sent now, it changes nothing; then SIGTERM ends the program as it always does.
        ::kill(program.processId(), ignored);
        ::kill(program.processId(), SIGTERM);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(strayFiles(directory), QStringList());
#endif
    }

    // --help and --version succeed only if their answer got out: a full disk or a closed
    // output is a failure a script must see.
    void answersThatCannotBeWrittenFail_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("output");
        QTest::newRow("--help, a full device") << "--help"
                                               << "full";
        QTest::newRow("--version, a full device") << "--version"
                                                  << "full";
        QTest::newRow("--version, the output closed") << "--version"
                                                      << "closed";
        QTest::newRow("--help, written") << "--help"
                                         << "file";
    }
    void answersThatCannotBeWrittenFail()
    {
        QFETCH(QString, option);
        QFETCH(QString, output);
#ifndef Q_OS_UNIX
        if (output != "file")
            QSKIP("needs /dev/full and a descriptor closed at the start");
#endif
        WorkingDirectory directory;
        QProcess program;
        if (output == "full")
            program.setStandardOutputFile("/dev/full");
        else if (output == "file")
            program.setStandardOutputFile(directory.filePath("answer.txt"));
#ifdef Q_OS_UNIX
        else
            program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
#endif
        program.start(PROGRAM, {option});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        if (output == "file") {
            QCOMPARE(program.exitCode(), 0);
            QVERIFY(QFileInfo(directory.filePath("answer.txt")).size() > 0);
            QCOMPARE(error, QString());
        } else {
            QCOMPARE(program.exitCode(), 1);
            QVERIFY2(error.startsWith("radovezu: cannot write the output: "), qPrintable(error));
        }
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
