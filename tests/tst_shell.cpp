#include "EventLoop.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "sessions/Keys.h"
#include "sessions/PlotWindow.h"
#include "shell/AboutBox.h"
#include "shell/KeyboardPage.h"
#include "shell/ProgramIdentity.h"
#include "shell/Startup.h"
#include "shell/WelcomePage.h"
#include "toolkit/Application.h"
#include "toolkit/Keys.h"
#include "toolkit/Version.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaEnum>
#include <QPointer>
#include <QScopeGuard>
#include <QShortcut>

#include <algorithm>
#include <cmath>

using namespace radovezu;
using radovezu::shell::WelcomePage;

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void startState()
    {
        ShellFixture program;
        QCOMPARE(program.frame.windowTitle().left(8), "Radovezu");
        QCOMPARE(toolkit::applicationTitle(), "Radovezu");
        QCOMPARE(program.menuTexts(),
                 QStringList({"Help", "Demonstration", "Practice Samples", "About", "Exit"}));
        auto *welcome = program.window<WelcomePage>(Window::Welcome);
        QVERIFY(welcome);
        QCOMPARE(welcome->windowTitle(), "Welcome");
        QVERIFY(welcome->parentWidget()->isMaximized());
        QCOMPARE(textOf(welcome, shell::WelcomePage::VersionLabel),
                 QStringLiteral("Version ") + QLatin1String(VersionText));
        QCOMPARE(textOf(welcome, shell::WelcomePage::TitleLabel), "Radovezu");
        // No control box: the user has nothing to close it with.
        QVERIFY(!(welcome->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(welcome->parentWidget()->windowFlags() & Qt::WindowMinimizeButtonHint));
        // Nor any key: a close the program did not ask for is refused.
        welcome->parentWidget()->close();
        QCOMPARE(program.window<WelcomePage>(Window::Welcome), welcome);
        QVERIFY(welcome->isVisible());
    }

    void startUpGivesEveryWindowTheProgramsIcon()
    {
        // The program, its screenshot tool and its language test start the same way.
        shell::prepareApplication(*qApp);
        ShellFixture program;
        const QImage icon = QIcon(QString::fromLatin1(shell::identity::Icon)).pixmap(32).toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(QGuiApplication::desktopFileName(),
                 QString::fromLatin1(shell::identity::DesktopId));
        QCOMPARE(program.frame.windowIcon().pixmap(32).toImage(), icon);
        const QList<QMdiSubWindow *> children = program.frame.area()->subWindowList();
        QVERIFY(!children.isEmpty());
        for (const QMdiSubWindow *child : children)
            QCOMPARE(child->windowIcon().pixmap(32).toImage(), icon);
    }

    void welcomeReopenedShowsItsDesignText()
    {
        ShellFixture program;
        QPointer<WelcomePage> first = program.window<WelcomePage>(Window::Welcome);
        program.choose("About");
        QVERIFY(!program.frame.openWindow(Window::Welcome));
        QTRY_VERIFY(first.isNull());
        auto *again = qobject_cast<WelcomePage *>(program.frame.open(Window::Welcome));
        QVERIFY(again);
        QCOMPARE(textOf(again, shell::WelcomePage::VersionLabel), "Version 2.0");
        QVERIFY(again->parentWidget()->isMaximized());
    }

    void openingAnOpenWindowLeavesItAsItIs()
    {
        ShellFixture program;
        program.chooseMain("Demonstration");
        toolkit::Form *demo = program.frame.openWindow(Window::Demonstration);
        control<QLineEdit>(demo, sessions::PlotWindow::RatioReadoutBox)->setText("changed");
        program.chooseMain("Practice Samples");
        program.chooseMain("Demonstration");
        QCOMPARE(program.frame.openWindow(Window::Demonstration), demo);
        QCOMPARE(textOf(demo, sessions::PlotWindow::RatioReadoutBox),
                 "changed");                         // not loaded again
        QVERIFY(program.isActive(Window::Practice)); // nor raised
    }

    // Leaving a session window or the About box leads back to the welcome page, opened
    // afresh with its design text; leaving a help page only closes it.
    void leavingAWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("leave"); // a key on the window, or 0 for its Exit or OK
        QTest::addColumn<bool>("welcome");
        QTest::newRow("demonstration, Exit")
            << "Demonstration" << Window::Demonstration << 0 << true;
        QTest::newRow("practice, Exit") << "Practice Samples" << Window::Practice << 0 << true;
        QTest::newRow("About, OK") << "About" << Window::About << 0 << true;
        QTest::newRow("About, Enter") << "About" << Window::About << int(Qt::Key_Return) << true;
        QTest::newRow("About, Esc") << "About" << Window::About << int(Qt::Key_Escape) << true;
        QTest::newRow("help, Exit") << "Help" << Window::GeneralHelp << 0 << false;
    }
    void leavingAWindow()
    {
        QFETCH(QString, entry);
        QFETCH(Window, window);
        QFETCH(int, leave);
        QFETCH(bool, welcome);
        ShellFixture program;
        program.chooseMain(entry);
        program.frame.close(Window::Welcome);
        QPointer<toolkit::Form> leaving = program.frame.openWindow(window);
        QVERIFY(leaving);
        if (leave != 0) {
            leaving->setFocus();
            QTest::keyClick(leaving, Qt::Key(leave));
        } else if (window == Window::About) {
            click(leaving, shell::AboutBox::OkButton);
        } else {
            program.choose("Exit");
        }
        settle();
        QVERIFY(!program.frame.openWindow(window));
        QTRY_VERIFY(leaving.isNull());
        QCOMPARE(program.menuTexts(),
                 QStringList({"Help", "Demonstration", "Practice Samples", "About", "Exit"}));
        auto *page = program.window<WelcomePage>(Window::Welcome);
        QCOMPARE(page != nullptr, welcome);
        if (page)
            QCOMPARE(textOf(page, shell::WelcomePage::VersionLabel), "Version 2.0");
    }

    // One key opens the page of keys over whichever window is in front, whatever control
    // has the focus there; Esc closes it and gives the window back with its focus.
    void keyboardPageOpensFromEveryWindow_data()
    {
        QTest::addColumn<Window>("window");
        for (const Window window : AllWindows) {
            if (window != Window::Keyboard)
                QTest::newRow(qPrintable(nameOf(window))) << window;
        }
    }
    void keyboardPageOpensFromEveryWindow()
    {
        QFETCH(Window, window);
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        if (window == Window::About)
            program.chooseMain("About");
        toolkit::Form *form = program.frame.open(window);
        settle();
        QVERIFY(program.isActive(window));
        // The focus on a control of the window, its last where it has more than one.
        QWidget *focused = form;
        for (QWidget *child : form->findChildren<QWidget *>()) {
            if (child->focusPolicy() & Qt::TabFocus && child->isVisible())
                focused = child;
        }
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        const QStringList menu = program.menuTexts();

        QTest::keyClick(focused, Qt::Key_F1, Qt::ShiftModifier);
        settle();
        toolkit::Form *keys = program.frame.openWindow(Window::Keyboard);
        QVERIFY(keys);
        QVERIFY(program.isActive(Window::Keyboard));
        QCOMPARE(QApplication::focusWidget(), keys); // to be read through at once
        QCOMPARE(program.menuTexts(), QStringList{"Exit"});
        QCOMPARE(
            textOf(keys,
                   shell::KeyboardPage::keysLabel(sessions::keys::Action::ListKeys).constData()),
            "Shift+F1");

        QPointer<toolkit::Form> closing = keys;
        QTest::keyClick(keys, Qt::Key_Escape);
        settle();
        QVERIFY(!program.frame.openWindow(Window::Keyboard));
        QTRY_VERIFY(closing.isNull());
        QVERIFY(program.isActive(window));
        QCOMPARE(program.menuTexts(), menu);
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // Asked for again while another window covers it, the page comes to the front as it
    // is; it is never opened twice.
    void keyboardPageComesToTheFront()
    {
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        QTest::keyClick(&program.frame, Qt::Key_F1, Qt::ShiftModifier);
        settle();
        toolkit::Form *keys = program.frame.openWindow(Window::Keyboard);
        QVERIFY(keys);
        program.chooseMain("Practice Samples");
        QVERIFY(program.isActive(Window::Practice));
        // From the answer box too, where typed keys are the box's own.
        auto *answer = control<QLineEdit>(program.frame.openWindow(Window::Practice),
                                          sessions::PlotWindow::TimeReadoutBox);
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_F1, Qt::ShiftModifier);
        settle();
        QVERIFY(program.isActive(Window::Keyboard));
        QCOMPARE(program.frame.openWindow(Window::Keyboard), keys);
        QCOMPARE(program.frame.area()->subWindowList().size(), 3);
        // Its Exit leaves it as Esc does.
        program.choose("Exit");
        settle();
        QVERIFY(!program.frame.openWindow(Window::Keyboard));
        QVERIFY(program.isActive(Window::Practice));
        QCOMPARE(QApplication::focusWidget(), answer);
        QVERIFY(answer->text().isEmpty());
    }

    // The page is made from the program's table of keys, as the bindings are: every key any
    // part of the program binds, in the frame, in a window, in a menu or in a window's
    // system menu, has its row, and every row of a bound key is bound where the row says.
    // The keys the cursors' scroll bars take are the ones the page lists, each taking the
    // step its row gives; those of Qt's workspace move among the windows.
    void everyBoundKeyIsOnThePageAndEveryRowIsBound()
    {
        namespace keys = sessions::keys;
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        for (const Window window : AllWindows)
            program.frame.open(window);
        settle();
        const auto shortcutsOf = [](const QList<QAction *> &actions) {
            QList<QKeySequence> bound;
            for (const QAction *action : actions)
                bound += action->shortcuts();
            return bound;
        };
        const auto windowOf = [&](Window which) { return program.frame.openWindow(which); };

        // Where each bound reach is bound.
        QHash<keys::Reach, QList<QList<QKeySequence>>> holders;
        holders[keys::Reach::Frame] = {shortcutsOf(program.frame.actions())};
        holders[keys::Reach::Menu] = {shortcutsOf(program.frame.mainMenu())};
        for (const Window session : {Window::Demonstration, Window::Practice}) {
            holders[keys::Reach::Menu].append(shortcutsOf(windowOf(session)->menuActions()));
            holders[keys::Reach::SessionWindow].append(shortcutsOf(windowOf(session)->actions()));
        }
        holders[keys::Reach::KeysPage] = {shortcutsOf(windowOf(Window::Keyboard)->menuActions())};
        for (const QMdiSubWindow *window : program.frame.area()->subWindowList())
            holders[keys::Reach::Window].append(shortcutsOf(window->actions()));

        // A row for each action, and only one.
        const QMetaEnum actions = QMetaEnum::fromType<keys::Action>();
        for (int at = 0; at < actions.keyCount(); ++at) {
            const auto action = keys::Action(actions.value(at));
            QVERIFY2(std::ranges::count(keys::Table, action, &keys::Key::action) == 1,
                     actions.key(at));
        }
        QCOMPARE(std::size(keys::Table), std::size_t(actions.keyCount()));

        QList<QKeySequence> listed;
        for (const keys::Key &row : keys::Table) {
            const QByteArray what = actions.valueToKey(int(row.action));
            QVERIFY2(!textOf(windowOf(Window::Keyboard),
                             shell::KeyboardPage::keysLabel(row.action).constData())
                          .isEmpty(),
                     what.constData());
            for (const char *key : keys::keysOf(row)) {
                const QKeySequence sequence = toolkit::keySequence(key);
                QVERIFY2(!sequence.isEmpty(), key);
                listed.append(sequence);
                for (const QList<QKeySequence> &bound : holders.value(row.reach))
                    QVERIFY2(bound.contains(sequence), (what + ": " + key).constData());
                if (row.reach == keys::Reach::Cursor)
                    QCOMPARE(toolkit::ScrollBar::stepOf(sequence[0]), row.step);
            }
        }
        // Every key bound anywhere in the program, as an action or as a shortcut of its own.
        QList<QKeySequence> bound;
        for (const QAction *action : program.frame.findChildren<QAction *>())
            bound += action->shortcuts();
        for (const QShortcut *shortcut : program.frame.findChildren<QShortcut *>())
            bound += shortcut->keys();
        QVERIFY(!bound.isEmpty());
        for (const QKeySequence &key : bound)
            QVERIFY2(listed.contains(key), qPrintable(key.toString()));
        for (const QKeyCombination moving : toolkit::ScrollBar::movingKeys())
            QVERIFY2(listed.contains(QKeySequence(moving)),
                     qPrintable(QKeySequence(moving).toString()));

        // Qt's workspace takes Ctrl+Tab and Ctrl+Shift+Tab, each to another window.
        for (const char *name : keys::keysOf(keys::Action::NextWindow)) {
            const QMdiSubWindow *before = program.frame.area()->activeSubWindow();
            const QKeyCombination key = toolkit::keySequence(name)[0];
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyPress(target, key.key(), key.keyboardModifiers());
            QTest::keyRelease(target, key.key(), key.keyboardModifiers());
            QTest::keyRelease(target, Qt::Key_Control);
            settle();
            QVERIFY(program.frame.area()->activeSubWindow() != before);
        }
        // The frame's close keys close a window with a close box, and only such a window.
        for (const char *key : keys::keysOf(keys::Action::CloseWindow)) {
            for (const Window window : {Window::GeneralHelp, Window::Welcome}) {
                program.frame.bringToFront(program.frame.open(window));
                settle();
                const QKeyCombination pressed = toolkit::keySequence(key)[0];
                QTest::keyClick(QApplication::focusWidget(), pressed.key(),
                                pressed.keyboardModifiers());
                settle();
                QCOMPARE(program.frame.openWindow(window) != nullptr, window == Window::Welcome);
            }
        }
    }

    // Under a dark scheme, as high-contrast ones are, every text of the page still stands
    // out from what is behind it: its letters against its background at least 4.5:1.
    void keyboardPageReadsUnderADarkScheme()
    {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(role, Qt::black);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, Qt::white);
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        ShellFixture program;
        toolkit::Form *keys = program.frame.open(Window::Keyboard);
        settle();
        const auto luminance = [](QRgb pixel) {
            const auto linear = [](int channel) {
                const double c = channel / 255.0;
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
                   0.0722 * linear(qBlue(pixel));
        };
        int texts = 0;
        for (QLabel *label : keys->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            ++texts;
            const QImage shown = label->grab().toImage();
            // The background is what most pixels show; the letters, what differs most.
            QHash<QRgb, int> counts;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    ++counts[shown.pixel(x, y)];
            }
            QRgb back = counts.constBegin().key();
            for (auto count = counts.constBegin(); count != counts.constEnd(); ++count) {
                if (count.value() > counts.value(back))
                    back = count.key();
            }
            double ratio = 1;
            for (auto count = counts.constBegin(); count != counts.constEnd(); ++count) {
                const double a = luminance(back);
                const double b = luminance(count.key());
                ratio = std::max(ratio, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
            QVERIFY2(ratio >= 4.5, qPrintable(label->objectName() + QStringLiteral(": ") +
                                              QString::number(ratio)));
        }
        QVERIFY(texts > 20);
    }

    void exitEndsAtOnceWithChildrenOpen()
    {
        ShellFixture program;
        program.chooseMain("Demonstration");
        program.chooseMain("Practice Samples");
        QList<QPointer<QMdiSubWindow>> children;
        for (QMdiSubWindow *child : program.frame.area()->subWindowList())
            children << child;
        program.chooseMain("Exit");
        for (const auto &child : children)
            QVERIFY(child.isNull());
        QVERIFY(!program.frame.isVisible());
    }
};

RADOVEZU_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
