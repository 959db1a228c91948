#include "MessageBoxWatcher.h"
#include "ShellFixture.h"
#include "WorkingDirectory.h"
#include "model/Module1.h"
#include "sessions/frmPlot1a.h"
#include "shell/WindowNames.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

#include <random>

using namespace radovezu;
namespace names = radovezu::shell::names;

namespace {

// What a session window's readout boxes must show, kept beside the window as a student's
// actions change it.
struct Readouts {
    QPointer<sessions::PlotWindow> window;
    bool ratioMoved = false;
    QString time;
};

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
        for (int i = 0; i < 2; ++i)
            QCoreApplication::processEvents();
    }

    // Fails the test at the first broken promise.
    void check()
    {
        QHash<QString, int> shown;
        for (const QMdiSubWindow *window : m_program.frame.area()->subWindowList()) {
            if (!window->isHidden())
                ++shown[window->widget()->objectName()];
        }
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));

        const QMdiSubWindow *current = m_program.frame.area()->currentSubWindow();
        const auto *form = current ? qobject_cast<toolkit::Form *>(current->widget()) : nullptr;
        const QList<QAction *> expected = form && !form->menuActions().isEmpty()
                                              ? form->menuActions()
                                              : m_program.frame.mainMenu();
        QCOMPARE(m_program.frame.menuBar()->actions(), expected);

        for (const QString &name : {names::Demonstration, names::Practice})
            checkReadouts(readoutsOf(name));
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    template <class T> const T &pickFrom(const QList<T> &list)
    {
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
        if (auto *session = qobject_cast<sessions::PlotWindow *>(form))
            useSession(session);
        else if (form && form->objectName() == names::About)
            useAbout(form);
        else
            chooseMenuEntry(); // nothing to use on the welcome page or a help page
    }

    void useSession(sessions::PlotWindow *session)
    {
        Readouts &readouts = readoutsOf(session->objectName());
        auto *practice = qobject_cast<sessions::frmPlot1a *>(session);
        switch (pick(9)) {
        case 0:
            QTest::mouseClick(session->Option[1 + pick(6)], Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(session->Command2, Qt::LeftButton);
            break;
        case 2:
            QTest::mouseClick(session->cmdClear, Qt::LeftButton);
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
                QTest::mouseClick(practice->Command3, Qt::LeftButton);
                readouts.time.clear();
            }
            break;
        case 7:
            if (practice) {
                readouts.time = pickFrom(Answers);
                practice->Text6->setText(readouts.time);
            }
            break;
        default:
            if (practice)
                QTest::mouseClick(practice->Command1, Qt::LeftButton);
            break;
        }
    }

    void moveRatioCursor(sessions::PlotWindow *session, Readouts &readouts)
    {
        const int before = session->VScroll1->value();
        if (pick(2))
            session->VScroll1->setValue(pick(7001));
        else
            session->VScroll1->triggerAction(pick(2) ? QAbstractSlider::SliderSingleStepAdd
                                                     : QAbstractSlider::SliderSingleStepSub);
        readouts.ratioMoved = readouts.ratioMoved || session->VScroll1->value() != before;
    }

    void moveTimeCursor(sessions::PlotWindow *session, Readouts &readouts)
    {
        const int before = session->HScroll1->value();
        if (pick(2))
            session->HScroll1->setValue(1400 + pick(8441));
        else
            session->HScroll1->triggerAction(pick(2) ? QAbstractSlider::SliderSingleStepAdd
                                                     : QAbstractSlider::SliderSingleStepSub);
        if (session->HScroll1->value() != before) {
            readouts.time = QString::fromStdString(model::Module1::TimeReadoutText(
                static_cast<std::int16_t>(session->HScroll1->value()), *session));
        }
    }

    void useAbout(toolkit::Form *about)
    {
        switch (pick(3)) {
        case 0:
            QTest::mouseClick(about->control<toolkit::CommandButton>("cmdSysInfo"), Qt::LeftButton);
            break;
        case 1:
            about->setFocus();
            QTest::keyClick(about, pick(2) ? Qt::Key_Escape : Qt::Key_Return);
            break;
        default:
            QTest::mouseClick(about->control<toolkit::CommandButton>("cmdOK"), Qt::LeftButton);
            break;
        }
    }

    // The readouts of the window of that name, started afresh when the window is new.
    Readouts &readoutsOf(const QString &name)
    {
        Readouts &readouts = m_readouts[name];
        auto *window = qobject_cast<sessions::PlotWindow *>(m_program.frame.find(name));
        if (window != readouts.window)
            readouts = Readouts{window, false, QString()};
        return readouts;
    }

    void checkReadouts(const Readouts &readouts)
    {
        const sessions::PlotWindow *window = readouts.window;
        if (!window)
            return;
        QCOMPARE(window->Line18->y1(), window->Line18->y2());
        if (readouts.ratioMoved) {
            QCOMPARE(window->Line18->y1(), window->VScroll1->value());
            QCOMPARE(window->Text5->text().toStdString(),
                     model::Module1::RatioReadoutText(
                         static_cast<std::int16_t>(window->VScroll1->value())));
        } else {
            QCOMPARE(window->Line18->y1(), 100);
            QCOMPARE(window->Text5->text(), "0.99");
        }
        QCOMPARE(window->Line19->x1(), window->HScroll1->value());
        QCOMPARE(window->Text6->text(), readouts.time);
        if (qobject_cast<const sessions::frmPlot1a *>(window)) {
            const double ratio = window->Text1->text().toDouble();
            QVERIFY2(ratio >= 0.2 && ratio <= 0.9, qPrintable(window->Text1->text()));
        }
    }

    ShellFixture &m_program;
    std::mt19937 m_random{20261213u}; // a fixed seed: every run takes the same actions
    QHash<QString, Readouts> m_readouts;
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
        for (int step = 0; step < 3000; ++step) {
            student.act();
            student.check();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at step %1").arg(step)));
        }
        QVERIFY(program.frame.isVisible());
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    RandomUseTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_randomuse.moc"
