// A sound server that stops answering, goes away or comes back while the program plays:
// the windows go on taking keys, the program ends when it is told to, and a server that
// answers again, or a new one in its place, is heard from the next sound on. The program
// is the real one (sound_driver), on a private PulseAudio server with a null sink that
// this test stops (SIGSTOP), resumes and replaces at will.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// How long a key may take to be handled while the sound server sleeps: far more than any
// key takes, far less than a wait for the server, which never ends.
constexpr int KeyAnswerMilliseconds = 3000;
// What the sound system itself answers (a device found, a sound started) may take as long
// as a loaded machine takes to load it and reach the server.
constexpr int SoundAnswerMilliseconds = 15000;
// The program ends within this when told to, whatever the sound server does.
constexpr int EndMilliseconds = 6000;
// Qt's sound system looks for a lost server again every three seconds.
constexpr int ComeBackMilliseconds = 20000;

// A PulseAudio server of the test's own, with one null sink, on a socket in a folder of
// its own; a new one started after the last ended takes the same socket.
class PrivateSoundServer {
public:
    PrivateSoundServer()
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.setStandardOutputFile(QProcess::nullDevice());
    }
    ~PrivateSoundServer() { end(); }

    QString address() const { return "unix:" + m_runtime.filePath(QStringLiteral("native")); }

    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"),
                           m_runtime.filePath(QStringLiteral("pulse")));
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(environment);
        // Nothing of the machine's configuration: the null sink and the socket alone.
        m_server.start(QStringLiteral("pulseaudio"),
                       {"--daemonize=no", "-n", "--exit-idle-time=-1", "--disable-shm=true",
                        "--log-target=stderr", "--log-level=error",
                        "--load=module-null-sink sink_name=radovezu_test rate=44100 channels=2",
                        "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                            m_runtime.filePath(QStringLiteral("native"))});
        if (!m_server.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (QProcess::execute(QStringLiteral("pactl"), {"--server=" + address(), "info"}) == 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void freeze() { ::kill(static_cast<pid_t>(m_server.processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(m_server.processId()), SIGCONT); }

    void end()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        resume();
        m_server.kill();
        m_server.waitForFinished();
    }

private:
    QTemporaryDir m_runtime;
    QProcess m_server;
};

// The real program with its practice open (tests/sound_driver.cpp), which takes keys
// from its input and answers each once handled.
class Program {
public:
    explicit Program(const QString &soundServer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), soundServer);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(m_folder.path());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(SOUND_DRIVER), QStringList());
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Whether the program said line within ms; what it said before is passed over.
    bool says(const QByteArray &line, int ms = KeyAnswerMilliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (true) {
            while (m_process.canReadLine()) {
                if (m_process.readLine().trimmed() == line)
                    return true;
            }
            const qint64 left = ms - clock.elapsed();
            if (left <= 0 || !m_process.waitForReadyRead(static_cast<int>(left)))
                return false;
        }
    }

    // Presses a key ("sound", "curve", "move") and waits for the window to have handled it.
    bool press(const QByteArray &key)
    {
        m_process.write(key + '\n');
        return says("handled " + key);
    }

    // Told to end as a logout does: ends in time, and well.
    void terminateAndCheck()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
        QVERIFY2(m_process.waitForFinished(EndMilliseconds), "the program did not end");
        QCOMPARE(m_process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_process.exitCode(), 0);
    }

private:
    QTemporaryDir m_folder; // for the curve file
    QProcess m_process;
};

enum class Moment { BeforeTheFirstSound, AtTheSwitch, InTheCurve };

} // namespace

Q_DECLARE_METATYPE(Moment)

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            QSKIP("PulseAudio is not installed here");
    }

    // A server that stops answering at any moment holds up no key, and the program still
    // ends when told to.
    void aServerThatStopsAnsweringHoldsNothingUp_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::newRow("before the first sound") << Moment::BeforeTheFirstSound;
        QTest::newRow("as the sound is switched on") << Moment::AtTheSwitch;
        QTest::newRow("while the whole curve plays") << Moment::InTheCurve;
    }
    void aServerThatStopsAnsweringHoldsNothingUp()
    {
        QFETCH(Moment, moment);
        PrivateSoundServer server;
        QVERIFY(server.start());
        Program program(server.address());
        QVERIFY(program.says("ready", 30000));
        switch (moment) {
        case Moment::BeforeTheFirstSound:
            server.freeze();
            QVERIFY(program.press("sound"));
            break;
        case Moment::AtTheSwitch:
            QVERIFY(program.press("sound"));
            QVERIFY(program.says("available", SoundAnswerMilliseconds));
            QVERIFY(program.press("sound"));
            server.freeze();
            QVERIFY(program.press("sound"));
            break;
        case Moment::InTheCurve:
            QVERIFY(program.press("sound"));
            QVERIFY(program.says("available", SoundAnswerMilliseconds));
            QVERIFY(program.press("curve"));
            QVERIFY(program.says("started", SoundAnswerMilliseconds));
            server.freeze();
            break;
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY(program.press("move"));
        QVERIFY(program.press("curve"));
        // Off and on again, each said while the server sleeps.
        QVERIFY(program.press("sound"));
        QVERIFY(program.press("sound"));
        program.terminateAndCheck();
    }

    // A server that answers again, or a new one in the place of one that ended, is heard
    // from the next sounds on, with no restart of the program.
    void aServerThatComesBackIsHeardAgain_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("the same server, answering again") << false;
        QTest::newRow("a new server in the place of one that ended") << true;
    }
    void aServerThatComesBackIsHeardAgain()
    {
        QFETCH(bool, replaced);
        PrivateSoundServer server;
        QVERIFY(server.start());
        Program program(server.address());
        QVERIFY(program.says("ready", 30000));
        QVERIFY(program.press("sound"));
        QVERIFY(program.says("available", SoundAnswerMilliseconds));
        QVERIFY(program.press("move"));
        QVERIFY(program.says("started", SoundAnswerMilliseconds));
        if (replaced) {
            server.end();
            QVERIFY(program.says("unavailable", SoundAnswerMilliseconds));
            QVERIFY(program.press("move"));
            QVERIFY(server.start());
        } else {
            server.freeze();
            QVERIFY(program.press("move"));
            server.resume();
        }
        QElapsedTimer clock;
        clock.start();
        bool heard = false;
        while (!heard && clock.elapsed() < ComeBackMilliseconds) {
            QVERIFY(program.press("move"));
            heard = program.says("started", 500);
        }
        QVERIFY2(heard, "no sound reached the server that came back");
        program.terminateAndCheck();
    }
};

QTEST_GUILESS_MAIN(SoundServerTest)
#include "tst_soundserver.moc"
