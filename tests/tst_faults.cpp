#include "CurvePlaces.h"
#include "EventLoop.h"
#include "FileGuards.h"
#include "MessageBoxWatcher.h"
#include "ReplaceThrough.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/CurveFile.h"
#include "sessions/PlotWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace radovezu;

namespace {

// Replaces what a plot wrote by another text before the plot reads it back: the curve
// file changed by another program between its writing and its reading.
model::CurveWrittenHook replaceWrittenBy(std::string text)
{
    return [text = std::move(text)](std::intptr_t file, const std::filesystem::path &) {
        QVERIFY(replaceThrough(file, text));
    };
}

// The whole curve of a half-life as the curve file holds it.
std::string curveText(double halfLife)
{
    std::string text;
    for (const model::CurvePoint &point : model::decayCurve(halfLife))
        model::appendCurveLine(text, point);
    return text;
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One copy of the program with one session window open in a working directory.
struct Session {
    explicit Session(Window which)
        : window(program.frame.open(which))
        , halfLife(which == Window::Demonstration ? 8 : 8.04)
    {
        settle();
    }
    void plot()
    {
        click(window, sessions::PlotWindow::PlotButton);
        settle();
    }
    bool showsCurve(double ofHalfLife) const
    {
        const QImage shown = screenImage(window);
        return blackAround(shown, curvePixel(4, ofHalfLife)) &&
               blackAround(shown, curvePixel(16, ofHalfLife));
    }

    ShellFixture program;
    QWidget *window;
    double halfLife;
};

} // namespace

class FaultTest : public QObject {
    Q_OBJECT

private slots:
    // The model's tests go through every way the curve file fails; here each window shows
    // that it tells the user, draws nothing and goes on working.
    void curveFileFailures_data()
    {
        QTest::addColumn<Window>("window");
        for (const Window window : {Window::Demonstration, Window::Practice})
            QTest::newRow(qPrintable(nameOf(window))) << window;
    }
    void curveFileFailures()
    {
        QFETCH(Window, window);
        WorkingDirectory directory;
        Session session(window);
        const QString curveFile = directory.filePath("plot.dat");
        QVERIFY(QDir(directory.path()).mkdir("plot.dat"));

        MessageBoxWatcher messages;
        session.plot();
        QCOMPARE(messages.texts.size(), 1);
        // The path as the system writes it.
        QVERIFY2(messages.texts.first().contains(QDir::toNativeSeparators(curveFile)),
                 qPrintable(messages.texts.first()));
        QVERIFY2(messages.texts.first().contains("Is a directory"),
                 qPrintable(messages.texts.first()));
        QVERIFY(!blackAround(screenImage(session.window), curvePixel(8, session.halfLife)));
        // The age is still shown, and the window goes on working.
        QVERIFY(!textOf(session.window, sessions::PlotWindow::SampleRatioBox).isEmpty());
        control<QScrollBar>(session.window, graph::names::RatioScrollBar)->setValue(3500);
        QCOMPARE(textOf(session.window, sessions::PlotWindow::RatioReadoutBox), "0.5");

        // Once the fault is gone the next plot works.
        QVERIFY(QDir(directory.path()).rmdir("plot.dat"));
        session.plot();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(session.showsCurve(session.halfLife));
    }

    // What stands at plot.dat can neither misdirect the write, nor stop the program, nor
    // crash it: the plot goes on without a word. What another program writes into it
    // meanwhile is never drawn: the window says so.
    void curveFileThreats_data()
    {
        QTest::addColumn<QString>("threat");
        for (const char *threat :
             {"link to a file outside", "dangling link", "named pipe", "far points injected"})
            QTest::newRow(threat) << threat;
    }
    void curveFileThreats()
    {
        QFETCH(QString, threat);
#ifndef Q_OS_UNIX
        // Qt makes a shortcut file where POSIX makes a link; pipes are POSIX's.
        if (threat != "far points injected")
            QSKIP("needs POSIX links and pipes");
#endif
        WorkingDirectory directory;
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString target = outside.filePath("notes.txt");
        const QString curveFile = directory.filePath("plot.dat");
        Session session(Window::Demonstration);

        if (threat == "link to a file outside") {
            QFile notes(target);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("a student's notes\n");
            notes.close();
            QVERIFY(QFile::link(target, curveFile));
        } else if (threat == "dangling link") {
            QVERIFY(QFile::link(target, curveFile));
        } else if (threat == "named pipe") {
#ifdef Q_OS_UNIX
            QVERIFY(::mkfifo(QFile::encodeName(curveFile).constData(), 0600) == 0);
#endif
        } else {
            session.program.model.setCurveWrittenHook(
                replaceWrittenBy("1e8 0\r\n0 -1e8\r\n1e300 1e300\r\n3e38 0\r\n-3e38 3e38\r\n" +
                                 curveText(session.halfLife)));
        }

        const BlockingGuard guard;
        MessageBoxWatcher messages;
        session.plot();
        if (threat == "far points injected") {
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(messages.texts.first().contains("another program changed it meanwhile"),
                     qPrintable(messages.texts.first()));
            QVERIFY(!blackAround(screenImage(session.window), curvePixel(8, session.halfLife)));
            return;
        }
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QVERIFY(session.showsCurve(session.halfLife));
        const QFileInfo written(curveFile);
        QVERIFY(written.isFile() && !written.isSymLink());
        if (threat == "link to a file outside")
            QCOMPARE(fileText(target), "a student's notes\n");
        else
            QVERIFY(!QFileInfo::exists(target));
        if (threat != "far points injected")
            QCOMPARE(fileText(curveFile), QByteArray::fromStdString(curveText(session.halfLife)));
    }

    // A student who started the program twice plots in both at nearly the same moment:
    // the second plot runs while the first has written its file and not yet read it back.
    void twoCopiesPlotIntoOneFolder()
    {
        WorkingDirectory directory;
        Session first(Window::Demonstration);
        Session second(Window::Practice);
        chooseIsotope(first.window, model::Isotope::Uranium234);
        first.program.model.setCurveWrittenHook(
            [&second](int, const std::filesystem::path &) { second.plot(); });

        MessageBoxWatcher messages;
        first.plot();
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QVERIFY(first.showsCurve(2.45));
        QVERIFY(!blackAround(screenImage(first.window), curvePixel(16, second.halfLife)));
        QVERIFY(second.showsCurve(second.halfLife));
        QVERIFY(!blackAround(screenImage(second.window), curvePixel(16, 2.45)));
        // The file left behind is whole: the last plot to finish.
        QCOMPARE(fileText(directory.filePath("plot.dat")),
                 QByteArray::fromStdString(curveText(2.45)));
    }
};

RADOVEZU_TEST_MAIN(FaultTest)
#include "tst_faults.moc"
