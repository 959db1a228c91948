#include "EventLoop.h"
#include "FakeDesktopServices.h"
#include "FindControl.h"
#include "Speak.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/Keys.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "shell/KeyboardPage.h"
#include "shell/KeysLine.h"
#include "shell/MainWindow.h"
#include "toolkit/OwnVoice.h"
#include "toolkit/SpeechEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

using namespace radovezu;
using shell::MainWindow;
using Window = MainWindow::Window;
using sessions::PlotWindow;
using sessions::PracticeWindow;

namespace {

// What the program handed its speech engine, in order: "say" with a text and its language,
// or "cancel".
struct Event {
    QString what;
    QString text;
    QString language;
};

// The engine's record, shared between the voice's thread, where the engine lives, and the
// test.
struct Record {
    std::mutex mutex;
    std::vector<Event> events;
    QString openedOn;                  // the name of the thread the engine was opened on
    std::atomic<bool> speaking{false}; // the test holds the engine at speaking

    std::vector<Event> taken()
    {
        const std::lock_guard lock(mutex);
        return events;
    }
    QStringList said()
    {
        QStringList texts;
        for (const Event &event : taken()) {
            if (event.what == u"say")
                texts << event.text;
        }
        return texts;
    }
    void clear()
    {
        const std::lock_guard lock(mutex);
        events.clear();
    }
};

class RecordingEngine : public toolkit::SpeechEngine {
public:
    explicit RecordingEngine(std::shared_ptr<Record> record)
        : m_record(std::move(record))
    {
    }
    void say(const QString &text, const QString &language) override
    {
        const std::lock_guard lock(m_record->mutex);
        m_record->events.push_back({QStringLiteral("say"), text, language});
    }
    void cancel() override
    {
        const std::lock_guard lock(m_record->mutex);
        m_record->events.push_back({QStringLiteral("cancel"), {}, {}});
    }
    bool isSpeaking() override { return m_record->speaking; }
    QStringList voices(const QString &) override { return {}; }

private:
    std::shared_ptr<Record> m_record;
};

toolkit::SpeechEngineFactory recordingInto(const std::shared_ptr<Record> &record)
{
    return [record]() -> std::unique_ptr<toolkit::SpeechEngine> {
        {
            const std::lock_guard lock(record->mutex);
            record->openedOn = QThread::currentThread()->objectName();
        }
        return std::make_unique<RecordingEngine>(record);
    };
}

// The whole program, its own voice speaking into a record, or with no engine at all.
struct VoiceFixture {
    explicit VoiceFixture(toolkit::SpeechEngineFactory engines)
        : frame(model, desktop, nullptr, std::move(engines))
    {
        frame.start();
        frame.activateWindow();
        (void)QTest::qWaitForWindowActive(&frame);
    }
    void pressF9()
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &frame, Qt::Key_F9);
    }
    toolkit::OwnVoice *voice() const { return frame.findChild<toolkit::OwnVoice *>(); }

    model::DatingModel model;
    FakeDesktopServices desktop;
    MainWindow frame;
};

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

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// The practice with Carbon 14 plotted and a sample drawn.
toolkit::Form *practiceWithSample(VoiceFixture &program)
{
    toolkit::Form *practice = program.frame.open(Window::Practice);
    click(practice, sessions::isotopeButtonName(model::Isotope::Carbon14));
    click(practice, PlotWindow::PlotButton);
    click(practice, PracticeWindow::SampleButton);
    settle();
    return practice;
}

// Whether the page of keys offers F9.
bool voiceKeyOffered(MainWindow &frame)
{
    QWidget *page = frame.open(Window::Keyboard);
    const bool listed = page->findChild<QWidget *>(
        QLatin1String(shell::KeyboardPage::keysLabel(sessions::keys::Action::SwitchVoice)));
    frame.close(Window::Keyboard);
    return listed;
}

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(speak(QStringLiteral("en"))); }

    // Off from the start; F9 switches it on and off from any window and says which, in
    // the program's language, through an engine opened on the voice's own thread. Off, it
    // says nothing more.
    void f9SwitchesTheVoiceAndSaysWhich()
    {
        auto record = std::make_shared<Record>();
        VoiceFixture program(recordingInto(record));
        QVERIFY(!program.voice()->isOn());
        QTest::qWait(100);
        QVERIFY(record->taken().empty());
        {
            const std::lock_guard lock(record->mutex);
            QVERIFY(record->openedOn.isEmpty()); // nothing opened before the first F9
        }

        program.pressF9();
        QTRY_COMPARE(record->said(), QStringList{"own voice on"});
        QCOMPARE(record->taken().back().language, QStringLiteral("en"));
        QVERIFY(program.voice()->isOn());
        {
            const std::lock_guard lock(record->mutex);
            QCOMPARE(record->openedOn, QStringLiteral("radovezu voice"));
        }

        toolkit::Form *practice = program.frame.open(Window::Practice);
        settle();
        record->clear();
        program.pressF9();
        QTRY_COMPARE(record->said(), QStringList{"own voice off"});
        QVERIFY(!program.voice()->isOn());
        click(practice, PlotWindow::PlotButton);
        control<QScrollBar>(practice, graph::names::TimeScrollBar)->setFocus();
        QTest::qWait(200);
        QCOMPARE(record->said(), QStringList{"own voice off"});
        QVERIFY(voiceKeyOffered(program.frame));
    }

    // As the focus moves it says the control's name and value, and its description the
    // first time the control is reached in its window; a window opened anew hears it again.
    void focusSaysNameValueAndTheHintOncePerWindow()
    {
        auto record = std::make_shared<Record>();
        VoiceFixture program(recordingInto(record));
        program.pressF9();
        toolkit::Form *practice = practiceWithSample(program);
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        auto *answer = control<QLineEdit>(practice, PlotWindow::TimeReadoutBox);
        const QString name = accessibleText(time, QAccessible::Name);
        const QString value = accessibleText(time, QAccessible::Value);
        const QString hint = accessibleText(time, QAccessible::Description);
        QVERIFY(!name.isEmpty() && !value.isEmpty() && !hint.isEmpty());

        // What the voice says, alone, as the focus reaches a control.
        const auto reach = [&](QWidget *control) {
            QTest::qWait(100);
            record->clear();
            control->setFocus();
            if (!QTest::qWaitFor([&] { return !record->said().isEmpty(); }))
                return QString();
            QTest::qWait(50);
            const QStringList said = record->said();
            return said.size() == 1 ? said.front() : said.join(u'|');
        };
        QTRY_VERIFY(!record->said().isEmpty());
        const QString first = reach(time);
        QVERIFY2(first.startsWith(name + QStringLiteral(", ") + value), qPrintable(first));
        QVERIFY2(first.contains(hint), qPrintable(first));
        QVERIFY(reach(answer).startsWith(accessibleText(answer, QAccessible::Name)));
        const QString again = reach(time);
        QVERIFY2(again.startsWith(name), qPrintable(again));
        QVERIFY2(!again.contains(hint), qPrintable(again));

        program.frame.close(Window::Practice);
        QTRY_VERIFY(!program.frame.openWindow(Window::Practice));
        toolkit::Form *anew = practiceWithSample(program);
        auto *timeAnew = control<QScrollBar>(anew, graph::names::TimeScrollBar);
        QVERIFY(reach(timeAnew).contains(accessibleText(timeAnew, QAccessible::Description)));
    }

    // Every announcement is said as the screen reader hears it: the plot, a new sample.
    // A cursor's newer value interrupts the older one.
    void announcementsAndCursorValuesAreSaid()
    {
        WorkingDirectory directory;
        auto record = std::make_shared<Record>();
        VoiceFixture program(recordingInto(record));
        program.pressF9();
        QTRY_VERIFY(!record->said().isEmpty());
        toolkit::Form *practice = program.frame.open(Window::Practice);
        click(practice, sessions::isotopeButtonName(model::Isotope::Carbon14));
        for (const char *button : {PlotWindow::PlotButton, PracticeWindow::SampleButton}) {
            record->clear();
            click(practice, button);
            const QString told = announcement(practice);
            QVERIFY(!told.isEmpty());
            QTRY_VERIFY2(record->said().contains(told), button);
        }

        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        time->setFocus();
        QTRY_VERIFY(!record->said().isEmpty());
        QTest::qWait(50);
        record->clear();
        QStringList values;
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(time, Qt::Key_PageUp);
            values << accessibleText(time, QAccessible::Value);
            QTRY_COMPARE(record->said().size(), press + 1);
        }
        QCOMPARE(record->said(), values);
        // Each value cuts short whatever was still being said before it.
        const std::vector<Event> events = record->taken();
        QCOMPARE(events.size(), std::size_t(4));
        QCOMPARE(events[2].what, QStringLiteral("cancel"));
        QCOMPARE(events[3].text, values[1]);
    }

    // The grade is heard to its end: what comes while it is spoken waits, then is said.
    void theGradeIsNotInterrupted()
    {
        WorkingDirectory directory;
        auto record = std::make_shared<Record>();
        VoiceFixture program(recordingInto(record));
        program.pressF9();
        toolkit::Form *practice = practiceWithSample(program);
        auto *answer = control<QLineEdit>(practice, PlotWindow::TimeReadoutBox);
        answer->setFocus();
        QTest::keyClicks(answer, QStringLiteral("5000"));
        QTRY_VERIFY(!record->said().isEmpty());
        QTest::qWait(50);
        record->clear();
        record->speaking = true;
        QTest::keyClick(answer, Qt::Key_Return);
        const QString grade = announcement(practice);
        QVERIFY(!grade.isEmpty());
        QTRY_VERIFY(record->said().contains(grade));
        const std::size_t afterGrade = record->taken().size();

        // Moving on while the grade is spoken cancels nothing and says nothing yet.
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        time->setFocus();
        QTest::qWait(50);
        QTest::keyClick(time, Qt::Key_PageUp);
        QTest::qWait(300);
        QCOMPARE(record->taken().size(), afterGrade);
        record->speaking = false;
        QTRY_VERIFY(record->taken().size() > afterGrade);
        QCOMPARE(record->taken()[afterGrade].what, QStringLiteral("cancel"));
        // Only the newest is said: the cursor's value, not the move of the focus before it.
        QTRY_COMPARE(record->said().last(), accessibleText(time, QAccessible::Value));
    }

    // In German the texts come in German, with the language the engine is to speak them in.
    void germanIsSaidInGerman()
    {
        QVERIFY(speak(QStringLiteral("de")));
        auto record = std::make_shared<Record>();
        VoiceFixture program(recordingInto(record));
        program.pressF9();
        QTRY_COMPARE(record->said(), QStringList{"eigene Stimme ein"});
        toolkit::Form *practice = program.frame.open(Window::Practice);
        click(practice, PlotWindow::PlotButton);
        const QString told = announcement(practice);
        QTRY_VERIFY(record->said().contains(told));
        for (const Event &event : record->taken()) {
            if (event.what == u"say")
                QCOMPARE(event.language, QStringLiteral("de"));
        }
    }

    // Where the computer has no voice for the program (no engine, or one that does not
    // open), F9 shows a line saying so, once, and the program goes on; the pages opened
    // since no longer offer F9.
    void withoutAnEngineF9ShowsALineOnce()
    {
        WorkingDirectory directory;
        VoiceFixture program([] { return std::unique_ptr<toolkit::SpeechEngine>(); });
        QVERIFY(voiceKeyOffered(program.frame));
        program.pressF9();
        const QString noVoice = QStringLiteral("This computer has no voice for the program.");
        const auto lines = [&] { return program.frame.findChildren<QLabel *>("statusLine"); };
        QTRY_COMPARE(lines().size(), 1);
        QCOMPARE(lines().front()->text(), noVoice);
        QTRY_VERIFY(lines().front()->isVisible());
        QVERIFY(!program.voice()->isOn());
        program.pressF9();
        settle();
        QCOMPARE(lines().size(), 1);
        QCOMPARE(announcement(&program.frame), noVoice);

        QVERIFY(!voiceKeyOffered(program.frame));
        program.frame.close(Window::Welcome);
        QTRY_VERIFY(!program.frame.openWindow(Window::Welcome));
        toolkit::Form *welcome = program.frame.open(Window::Welcome);
        const QString keysLine = textOf(welcome, shell::KeysLineLabel);
        QVERIFY2(!keysLine.contains(QStringLiteral("F9")), qPrintable(keysLine));
        toolkit::Form *practice = practiceWithSample(program);
        QVERIFY(!textOf(practice, PlotWindow::SampleRatioBox).isEmpty());
    }

    // A speech server that never answers holds up no window: the keys go on being
    // handled, F9's answer comes after a wait, and the end of the program does not wait
    // for the engine, whose thread it leaves behind.
    void aHungEngineHoldsUpNothing()
    {
        auto answer = std::make_shared<QSemaphore>();
        VoiceFixture program([answer] {
            answer->tryAcquire(1, 60000);
            return std::unique_ptr<toolkit::SpeechEngine>();
        });
        program.pressF9();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        settle();
        QVERIFY(program.frame.openWindow(Window::Keyboard));
        QTRY_COMPARE_WITH_TIMEOUT(program.frame.findChildren<QLabel *>("statusLine").size(), 1,
                                  10000);
        QVERIFY(!program.voice()->isOn());
        QVERIFY(!program.frame.finishVoice());
        answer->release();
    }
};

RADOVEZU_TEST_MAIN(VoiceTest)
#include "tst_voice.moc"
