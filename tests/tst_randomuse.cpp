/*
 * Drives the whole program through a fixed-seed stream of random student actions and checks after
 * each one that the shell still keeps its promises. RandomStudent::act picks a menu entry,
 * activates or closes a window, or works the active window's controls, then drains the event
 * queue. check() then compares the live widgets with what the student expects. The expected
 * session readouts live in one Readouts record per session window, which readoutsOf resets
 * whenever a different window instance is open. The test slot runs 3000 act/check pairs and
 * reports the step at which one first fails.
 */
#include "MessageBoxWatcher.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/DatingModel.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "shell/AboutBox.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <random>

using namespace radovezu;

namespace {

// What a session window's readout boxes must show, kept beside the window as a student's
// actions change it.
struct Readouts {
    // A QPointer turns null when the window is deleted, so readoutsOf sees a closed or reopened
    // window as different from the remembered one.
    QPointer<sessions::PlotWindow> window;
    // Stays false until the ratio scroll bar's value actually changes; until then the cursor and
    // readout must still show their starting values.
    bool ratioMoved = false;
    // Expected time readout text: set by a time cursor move or a typed answer, and cleared by
    // Sample.
    QString time;
};

// Answers typed into the practice answer box: empty, non-numeric, signed, overflowing and very
// long texts. The check expects the box to keep each one exactly as typed.
const QStringList Answers{"",
                          "abc",
                          "8",
                          "12.5 years",
                          "  3 4",
                          "-7",
                          "1e999",
                          "-1e999",
                          "99999999999999999999999",
                          QString(10000, QChar('9')),
                          QString(5000, QChar('x'))};

class RandomStudent {
public:
    explicit RandomStudent(ShellFixture &program)
        : m_program(program)
    {
    }

    void act()
    {
        // Weights out of 8: a menu entry 2, switching windows 1, closing the active window 1, and
        // using the active window 4.
        switch (pick(8)) {
        case 0:
        case 1:
            chooseMenuEntry();
            break;
        case 2:
            activateSomeWindow();
            break;
        case 3:
            if (auto *window = activeWindow())
                window->parentWidget()->close(); // its close box
            break;
        default:
            useActiveWindow();
            break;
        }
        // Two passes, so that events posted while the first pass is handled also run before
        // check() inspects the widgets.
        for (int i = 0; i < 2; ++i)
            QCoreApplication::processEvents();
    }

    // Fails the test at the first broken promise.
    void check()
    {
        // Counts visible subwindows by object name; each name must appear at most once. Hidden
        // subwindows are ignored.
        QHash<QString, int> shown;
        for (const QMdiSubWindow *window : m_program.frame.area()->subWindowList()) {
            if (!window->isHidden())
                ++shown[window->widget()->objectName()];
        }
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));

        const QMdiSubWindow *current = m_program.frame.area()->currentSubWindow();
        const auto *form = current ? qobject_cast<toolkit::Form *>(current->widget()) : nullptr;
        // A form with its own non-empty menu replaces the main menu; otherwise, or with no active
        // form, the main menu must show.
        const QList<QAction *> expected = form && !form->menuActions().isEmpty()
                                              ? form->menuActions()
                                              : m_program.frame.mainMenu();
        QCOMPARE(m_program.frame.menuBar()->actions(), expected);

        for (const Window window : {Window::Demonstration, Window::Practice})
            checkReadouts(readoutsOf(window));
    }

private:
    // Uniform over 0..count-1, so count must be at least 1; pick(8) yields 0 to 7.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    template <class T> const T &pickFrom(const QList<T> &list)
    {
        // Callers only pass non-empty lists, since pick(0) has no valid range.
        return list.at(pick(list.size()));
    }

    toolkit::Form *activeWindow() const
    {
        const QMdiSubWindow *current = m_program.frame.area()->currentSubWindow();
        return current ? qobject_cast<toolkit::Form *>(current->widget()) : nullptr;
    }

    void chooseMenuEntry()
    {
        QList<QAction *> entries = m_program.frame.menuBar()->actions();
        // The comparison holds only while the main menu is shown; a form's own menu is used whole.
        if (entries == m_program.frame.mainMenu())
            entries.removeLast(); // Exit would end the run
        if (!entries.isEmpty())
            pickFrom(entries)->trigger();
    }

    void activateSomeWindow()
    {
        QList<QMdiSubWindow *> windows;
        for (QMdiSubWindow *window : m_program.frame.area()->subWindowList()) {
            if (!window->isHidden())
                windows << window;
        }
        if (!windows.isEmpty())
            m_program.frame.area()->setActiveSubWindow(pickFrom(windows));
    }

    void useActiveWindow()
    {
        toolkit::Form *form = activeWindow();
        // Only session windows and the About box have controls to work; anything else falls back
        // to a menu entry.
        if (auto *session = qobject_cast<sessions::PlotWindow *>(form))
            useSession(session);
        else if (form && form == m_program.frame.openWindow(Window::About))
            useAbout(form);
        else
            chooseMenuEntry(); // nothing to use on the welcome page or a help page
    }

    void useSession(sessions::PlotWindow *session)
    {
        // Any session window that is not the open practice window is taken as the demonstration.
        Readouts &readouts = readoutsOf(session == m_program.frame.openWindow(Window::Practice)
                                            ? Window::Practice
                                            : Window::Demonstration);
        auto *practice = qobject_cast<sessions::PracticeWindow *>(session);
        // Nine equally likely actions, with time cursor moves counted twice. Cases 6 to 8 exist
        // only on a practice window and do nothing on the demonstration.
        switch (pick(9)) {
        case 0:
            // 1 + pick(6) names Option1 to Option6.
            click(session, qPrintable(QStringLiteral("Option%1").arg(1 + pick(6))));
            break;
        case 1:
            click(session, sessions::PlotWindow::PlotButton);
            break;
        case 2:
            click(session, sessions::PlotWindow::ClearButton);
            break;
        case 3:
            moveRatioCursor(session, readouts);
            break;
        case 4:
        case 5:
            moveTimeCursor(session, readouts);
            break;
        case 6:
            if (practice) {
                click(practice, sessions::PracticeWindow::SampleButton);
                readouts.time.clear();
            }
            break;
        case 7:
            if (practice) {
                // The expectation is recorded before setText, so the check demands the typed text
                // unchanged, whatever it holds.
                readouts.time = pickFrom(Answers);
                control<QLineEdit>(practice, sessions::PlotWindow::TimeReadoutBox)
                    ->setText(readouts.time);
            }
            break;
        default:
            if (practice)
                click(practice, sessions::PracticeWindow::CheckButton);
            break;
        }
    }

    void moveRatioCursor(sessions::PlotWindow *session, Readouts &readouts)
    {
        const int before = control<QScrollBar>(session, graph::names::RatioScrollBar)->value();
        if (pick(2))
            control<QScrollBar>(session, graph::names::RatioScrollBar)->setValue(pick(7001));
        else
            control<QScrollBar>(session, graph::names::RatioScrollBar)
                ->triggerAction(pick(2) ? QAbstractSlider::SliderSingleStepAdd
                                        : QAbstractSlider::SliderSingleStepSub);
        // Sticky: once moved, the ratio stays moved. A single step at an end of the range leaves
        // the value unchanged and does not count.
        readouts.ratioMoved =
            readouts.ratioMoved ||
            control<QScrollBar>(session, graph::names::RatioScrollBar)->value() != before;
    }

    void moveTimeCursor(sessions::PlotWindow *session, Readouts &readouts)
    {
        const int before = control<QScrollBar>(session, graph::names::TimeScrollBar)->value();
        if (pick(2))
            control<QScrollBar>(session, graph::names::TimeScrollBar)->setValue(1400 + pick(8441));
        else
            control<QScrollBar>(session, graph::names::TimeScrollBar)
                ->triggerAction(pick(2) ? QAbstractSlider::SliderSingleStepAdd
                                        : QAbstractSlider::SliderSingleStepSub);
        // When the value did not change, the previous expectation stands, such as a typed answer
        // or the text cleared by Sample.
        if (control<QScrollBar>(session, graph::names::TimeScrollBar)->value() != before) {
            readouts.time = QString::fromStdString(model::DatingModel::timeReadoutText(
                static_cast<std::int16_t>(
                    control<QScrollBar>(session, graph::names::TimeScrollBar)->value()),
                *session));
        }
    }

    void useAbout(toolkit::Form *about)
    {
        switch (pick(3)) {
        case 0:
            QTest::mouseClick(
                control<toolkit::CommandButton>(about, shell::AboutBox::SystemInfoButton),
                Qt::LeftButton);
            break;
        case 1:
            about->setFocus();
            QTest::keyClick(about, pick(2) ? Qt::Key_Escape : Qt::Key_Return);
            break;
        default:
            QTest::mouseClick(control<toolkit::CommandButton>(about, shell::AboutBox::OkButton),
                              Qt::LeftButton);
            break;
        }
    }

    // The readouts of the window of that name, started afresh when the window is new.
    Readouts &readoutsOf(Window which)
    {
        // operator[] creates a default record, with a null window, on first use.
        Readouts &readouts = m_readouts[which];
        auto *window = qobject_cast<sessions::PlotWindow *>(m_program.frame.openWindow(which));
        // Reset when the window closed or was reopened. For example, after Exit and reopening, the
        // ratio is expected back at 100 and "0.99".
        if (window != readouts.window)
            readouts = Readouts{window, false, QString()};
        return readouts;
    }

    void checkReadouts(const Readouts &readouts)
    {
        const sessions::PlotWindow *window = readouts.window;
        // A session window that is not open has nothing to check.
        if (!window)
            return;
        // The ratio cursor must stay horizontal, with y1 equal to y2.
        QCOMPARE(window->bindLine(graph::names::RatioCursor)->y1(),
                 window->bindLine(graph::names::RatioCursor)->y2());
        if (readouts.ratioMoved) {
            QCOMPARE(window->bindLine(graph::names::RatioCursor)->y1(),
                     control<QScrollBar>(window, graph::names::RatioScrollBar)->value());
            QCOMPARE(textOf(window, sessions::PlotWindow::RatioReadoutBox).toStdString(),
                     model::DatingModel::ratioReadoutText(static_cast<std::int16_t>(
                         control<QScrollBar>(window, graph::names::RatioScrollBar)->value())));
        } else {
            QCOMPARE(window->bindLine(graph::names::RatioCursor)->y1(), 100);
            QCOMPARE(textOf(window, sessions::PlotWindow::RatioReadoutBox), "0.99");
        }
        QCOMPARE(window->bindLine(graph::names::TimeCursor)->x1(),
                 control<QScrollBar>(window, graph::names::TimeScrollBar)->value());
        QCOMPARE(textOf(window, sessions::PlotWindow::TimeReadoutBox), readouts.time);
        if (qobject_cast<const sessions::PracticeWindow *>(window)) {
            const double ratio = textOf(window, sessions::PlotWindow::SampleRatioBox).toDouble();
            QVERIFY2(ratio >= 0.2 && ratio <= 0.9,
                     qPrintable(textOf(window, sessions::PlotWindow::SampleRatioBox)));
        }
    }

    ShellFixture &m_program;
    // The same seed makes any failure reproducible at the reported step.
    std::mt19937 m_random{20261213u}; // a fixed seed: every run takes the same actions
    std::map<Window, Readouts> m_readouts;
};

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfRandomActions()
    {
        WorkingDirectory directory;
        ShellFixture program;
        MessageBoxWatcher messages;
        RandomStudent student(program);
        // A failing QCOMPARE inside act() or check() only returns from that helper. The loop
        // therefore asks Qt Test whether the test has failed and stops, naming the step.
        for (int step = 0; step < 3000; ++step) {
            student.act();
            student.check();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at step %1").arg(step)));
        }
        // Exit was never chosen, since chooseMenuEntry drops it from the main menu, so the frame
        // must still be showing.
        QVERIFY(program.frame.isVisible());
    }
};

RADOVEZU_TEST_MAIN(RandomUseTest)
#include "tst_randomuse.moc"
