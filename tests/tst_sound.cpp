#include "MessageBoxWatcher.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/Isotopes.h"
#include "sessions/KeyTexts.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "shell/KeyboardPage.h"
#include "toolkit/SoundOutput.h"

#include <QAccessible>
#include <QFile>
#include <QScrollBar>
#include <QSysInfo>

#include <optional>

using namespace radovezu;

namespace {

using sessions::PlotWindow;

// What the window's screen-reader notice says now.
QString announcement(const QWidget *window)
{
    for (QObject *child : window->children()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible && accessible->role() == QAccessible::Notification &&
            !accessible->state().invisible)
            return accessible->text(QAccessible::Name);
    }
    return {};
}

QKeySequence keyOf(const char *key)
{
    return QKeySequence(QString::fromLatin1(key));
}

// The practice with Carbon 14 plotted, the focus on the time cursor and the sound on.
toolkit::Form *practiceWithSound(ShellFixture &program)
{
    toolkit::Form *practice = program.frame.open(Window::Practice);
    chooseIsotope(practice, model::Isotope::Carbon14);
    click(practice, PlotWindow::PlotButton);
    auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
    time->setFocus();
    QTest::keySequence(time, keyOf(PlotWindow::SoundKey));
    return practice;
}

// Whether Qt Multimedia is in this process, where the system says what a process has
// loaded (Linux); nullopt where it does not.
std::optional<bool> multimediaLoaded()
{
    if (QSysInfo::kernelType() != QLatin1String("linux"))
        return std::nullopt;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    return maps.readAll().contains("libQt6Multimedia");
}

// What F8 says where the sound cannot play.
const QString Unavailable = QStringLiteral("curve sound unavailable on this computer");

// Whether the sound's keys are offered: on the page of keys, and by the time cursor.
bool soundKeysOffered(ShellFixture &program, const QWidget *window)
{
    auto *time = control<QScrollBar>(window, graph::names::TimeScrollBar);
    const bool told =
        time->accessibleDescription().contains(sessions::spoken::soundKeys({.sound = true}));
    QWidget *page = program.frame.open(Window::Keyboard);
    const bool listed = page->findChild<QWidget *>(
        QLatin1String(shell::KeyboardPage::keysLabel(sessions::keys::Action::SwitchSound)));
    program.frame.close(Window::Keyboard);
    return told && listed;
}

// Why a test of the sound itself skips in a build without the sound module.
constexpr char NoSoundModule[] =
    "this build has no sound module (no Qt Multimedia): the program is silent";

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    // The sound system costs memory and start-up time that a student who never switches
    // the sound on should not pay: it comes with the first sound, and no sooner.
    void theSoundSystemLoadsWithTheFirstSound()
    {
        if (!multimediaLoaded())
            QSKIP("this system does not say what a process has loaded");
        if (!toolkit::SoundOutput::isInstalled())
            QSKIP(NoSoundModule);
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        chooseIsotope(practice, model::Isotope::Carbon14);
        click(practice, PlotWindow::PlotButton);
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        time->setFocus();
        QTest::keyClick(time, Qt::Key_Right);
        QCOMPARE(multimediaLoaded(), false);
        QTest::keySequence(time, keyOf(PlotWindow::SoundKey));
        // Loaded on the sound's own thread, as the window goes on.
        QTRY_COMPARE(multimediaLoaded(), true);
    }

    // Run with no sound system to reach (CTest points PulseAudio at nothing): every sound
    // key and cursor works, the window says that this computer has no sound for the curve
    // and what was switched, and nothing shows.
    void withoutASoundSystemTheProgramGoesOnSilently()
    {
        WorkingDirectory directory;
        MessageBoxWatcher messages;
        ShellFixture program;
        toolkit::Form *practice = practiceWithSound(program);
        QTRY_COMPARE(announcement(practice), Unavailable);
        // What cannot sound here is not offered.
        QVERIFY(!soundKeysOffered(program, practice));
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        auto *ratio = control<QScrollBar>(practice, graph::names::RatioScrollBar);
        QTest::keyClick(time, Qt::Key_Right);
        QTest::keyClick(ratio, Qt::Key_Down);
        QTest::keySequence(time, keyOf(PlotWindow::PlayCurveKey));
        QTest::keyClick(time, Qt::Key_Left);
        click(practice, sessions::PracticeWindow::SampleButton);
        QVERIFY(!textOf(practice, PlotWindow::SampleRatioBox).isEmpty());
        QTest::keySequence(time, keyOf(PlotWindow::SoundKey));
        QCOMPARE(announcement(practice), "curve sound off");
        QTest::qWait(100);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
    }

    // The sound is the program's, not a window's: switched in one session window, it
    // stays so in the next one opened, and every window plays through one stream.
    void theSoundChoiceLastsAcrossWindows()
    {
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = practiceWithSound(program);
        QTRY_COMPARE(announcement(practice), Unavailable);
        program.frame.close(Window::Practice);
        QTRY_VERIFY(!program.frame.openWindow(Window::Practice));

        for (const Window which : {Window::Practice, Window::Demonstration}) {
            toolkit::Form *window = program.frame.open(which);
            auto *time = control<QScrollBar>(window, graph::names::TimeScrollBar);
            time->setFocus();
            // Each press switches what the last one left: on, off, on again.
            QTest::keySequence(time, keyOf(PlotWindow::SoundKey));
            QTRY_COMPARE(announcement(window), which == Window::Practice
                                                   ? QStringLiteral("curve sound off")
                                                   : Unavailable);
        }
        QCOMPARE(program.frame.findChildren<toolkit::SoundOutput *>().size(), 1);
    }

    // A program that finds no sound module where it was installed plays nothing and says
    // so, though a module lies on Qt's library paths and in the working folder
    // (tests/sound/module_outside_installation.sh copies this test out of the build tree
    // and lays the module there).
    void aModuleOutsideTheInstallationIsNeverLoaded()
    {
        const QByteArray planted = qgetenv("RADOVEZU_PLANTED_SOUND_MODULE");
        if (planted.isEmpty())
            QSKIP("no module was laid outside an installation for this run");
        if (!multimediaLoaded())
            QSKIP("this system does not say what a process has loaded");
        QVERIFY(QFile::exists(QString::fromLocal8Bit(planted)));
        QVERIFY(!toolkit::SoundOutput::isInstalled());
        ShellFixture program;
        toolkit::Form *practice = practiceWithSound(program);
        QTRY_COMPARE(announcement(practice), Unavailable);
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        QTest::keyClick(time, Qt::Key_Right);
        QTest::keySequence(time, keyOf(PlotWindow::PlayCurveKey));
        QTest::qWait(200);
        QCOMPARE(multimediaLoaded(), false);
        QVERIFY(!soundKeysOffered(program, practice));
    }

    // The whole curve played through the sound system, for a recording made around this
    // run (tests/sound/curve_through_pulse.sh); skipped where nothing records.
    void playsTheWholeCurve()
    {
        if (qEnvironmentVariableIsEmpty("RADOVEZU_SOUND_RECORDED"))
            QSKIP("nothing records the sound here");
        if (!toolkit::SoundOutput::isInstalled())
            QSKIP(NoSoundModule);
        WorkingDirectory directory;
        MessageBoxWatcher messages;
        ShellFixture program;
        toolkit::Form *practice = practiceWithSound(program);
        QTRY_COMPARE(announcement(practice), "curve sound on");
        // The recording's null sink, idle until now, runs about 1.7 s ahead and takes sound
        // only when its clock has caught up; Wine's audio drops what waits that long. A
        // student hears "curve sound on" first, on a device that starts at once.
        QTest::qWait(2500);
        QTest::keySequence(control<QScrollBar>(practice, graph::names::TimeScrollBar),
                           keyOf(PlotWindow::PlayCurveKey));
        // The curve takes two and a half seconds; a busy sound server plays it slower.
        QTest::qWait(6000);
        QVERIFY(messages.texts.isEmpty());
    }
};

RADOVEZU_TEST_MAIN(SoundTest)
#include "tst_sound.moc"
