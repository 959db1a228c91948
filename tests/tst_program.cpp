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
        QTest::newRow("unreachable display")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:99"}
            << "radovezu: cannot open display \":99\"\n";
        QTest::newRow("display given on the command line")
            << QStringList{"-display", ":98"} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:99"}
            << "radovezu: cannot open display \":98\"\n";
        QTest::newRow("no display at all") << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"}
                                           << "radovezu: cannot open display \"\"\n";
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
        program.setWorkingDirectory(directory.path());
        program.start(PLOTTING_PROGRAM, {});
        QVERIFY(program.waitForStarted());
        while (!program.canReadLine())
            QVERIFY2(program.waitForReadyRead(60000), program.readAllStandardError().constData());
        QCOMPARE(program.readLine().trimmed(), QByteArray("plotting"));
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
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
