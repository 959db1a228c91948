#include "EventLoop.h"
#include "MessageBoxWatcher.h"
#include "ReadOnlyDirectory.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/PracticeWindow.h"
#include "shell/WindowNames.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QFile>

#include <cmath>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace radovezu;
namespace names = radovezu::shell::names;

namespace {

// A named pipe in place of the curve file, with a peer that takes what the program
// writes and then hands back a file cut off in its second line: plot.dat changed
// between its writing and its reading.
class SwappedCurveFile {
public:
    explicit SwappedCurveFile(const QString &path)
        : m_path(path.toLocal8Bit())
    {
        ::mkfifo(m_path.constData(), 0600);
        m_peer = std::thread([path = m_path] {
            int fd = ::open(path.constData(), O_RDONLY);
            char buffer[4096];
            while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
            }
            ::close(fd);
            fd = ::open(path.constData(), O_WRONLY);
            const char cut[] = "0 5\r\n0.1 4.";
            if (fd >= 0 && ::write(fd, cut, sizeof cut - 1) < 0)
                qWarning("could not write the changed curve");
            ::close(fd);
        });
    }
    ~SwappedCurveFile()
    {
        // Whatever the program did, let a peer still waiting on the pipe go.
        const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
        m_peer.join();
        ::close(fd);
        ::unlink(m_path.constData());
    }

private:
    QByteArray m_path;
    std::thread m_peer;
};

} // namespace

class FaultTest : public QObject {
    Q_OBJECT

private slots:
    void curveFileFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("reason");
        for (const QString &window : {names::Demonstration, names::Practice}) {
            QTest::addRow("read-only directory, %s", qPrintable(window))
                << "read-only" << window << "could not be created";
            QTest::addRow("directory named plot.dat, %s", qPrintable(window))
                << "directory" << window << "Is a directory";
            QTest::addRow("full device, %s", qPrintable(window))
                << "full" << window << "No space left on device";
            QTest::addRow("changed between writing and reading, %s", qPrintable(window))
                << "changed" << window << "line 2 is cut off";
        }
    }
    void curveFileFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, window);
        QFETCH(QString, reason);
        WorkingDirectory directory;
        ShellFixture program;
        auto *session = qobject_cast<sessions::PlotWindow *>(program.frame.open(window));
        settle();
        const QString curveFile = directory.filePath("plot.dat");
        const double halfLife = window == names::Demonstration ? 8 : 8.04;

        std::unique_ptr<ReadOnlyDirectory> readOnly;
        std::unique_ptr<SwappedCurveFile> swapped;
        if (fault == "read-only") {
            readOnly = std::make_unique<ReadOnlyDirectory>(directory.path());
            if (!readOnly->effective())
                QSKIP("this file system cannot refuse root a new file");
        } else if (fault == "directory") {
            QVERIFY(QDir(directory.path()).mkdir("plot.dat"));
        } else if (fault == "full") {
            QVERIFY(QFile::link("/dev/full", curveFile));
        } else {
            swapped = std::make_unique<SwappedCurveFile>(curveFile);
        }

        MessageBoxWatcher messages;
        click(session, "Command2");
        settle();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(curveFile), qPrintable(messages.texts.first()));
        QVERIFY2(messages.texts.first().contains(reason), qPrintable(messages.texts.first()));
        QVERIFY(!blackAround(screenImage(session), curvePixel(8, halfLife)));
        // The age is still shown, and the window goes on working.
        QVERIFY(!textOf(session, "Text1").isEmpty());
        control<QScrollBar>(session, "VScroll1")->setValue(3500);
        QCOMPARE(textOf(session, "Text5"), "0.5");

        // Once the fault is gone the next plot works.
        readOnly.reset();
        swapped.reset();
        QDir(directory.path()).rmdir("plot.dat");
        QFile::remove(curveFile);
        click(session, "Command2");
        settle();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(blackAround(screenImage(session), curvePixel(16, halfLife)));
    }
};

RADOVEZU_TEST_MAIN(FaultTest)
#include "tst_faults.moc"
