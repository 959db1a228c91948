#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "sessions/DemonstrationWindow.h"
#include "toolkit/Application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>

using namespace radovezu;

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

bool isInteractive(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QScrollBar *>(widget) ||
           widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName()
    {
        ShellFixture program;
        for (const Window window : AllWindows) {
            toolkit::Form *form = program.frame.open(window);
            QVERIFY2(form, qPrintable(nameOf(window)));
            QVERIFY(!accessibleName(form->window()).isEmpty());
            for (QWidget *widget : form->findChildren<QWidget *>()) {
                if (!isInteractive(widget))
                    continue;
                QVERIFY2(!accessibleName(widget).isEmpty(),
                         qPrintable(nameOf(window) + '.' + widget->objectName()));
            }
        }
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(program.frame.menuBar());
        QVERIFY(menu && menu->childCount() > 0);
        for (int i = 0; i < menu->childCount(); ++i)
            QVERIFY(!menu->child(i)->text(QAccessible::Name).isEmpty());
    }

    void sessionControlsSayWhatTheyAre()
    {
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        QCOMPARE(accessibleName(control<QLineEdit>(demo, "Text2")), "Actual Values, Time(Age)");
        QCOMPARE(accessibleName(control<QScrollBar>(demo, "VScroll1")), "Ratio cursor");
        QCOMPARE(accessibleName(control<QScrollBar>(demo, "HScroll1")), "Time cursor");
        bool graphNamed = false;
        for (QWidget *widget : demo->findChildren<QWidget *>())
            graphNamed = graphNamed || accessibleName(widget) == "Decay curve graph";
        QVERIFY(graphNamed);
    }

    void tabReachesEveryControlOfASessionWindow_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("demonstration") << Window::Demonstration;
        QTest::newRow("practice") << Window::Practice;
    }
    void tabReachesEveryControlOfASessionWindow()
    {
        QFETCH(Window, window);
        ShellFixture program;
        toolkit::Form *form = program.frame.open(window);
        QSet<QWidget *> focusable;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(form))
                focusable << widget;
        }
        QSet<QWidget *> reached;
        QWidget *walker = form;
        for (int step = 0; step < 200 && reached.size() < focusable.size(); ++step) {
            walker = walker->nextInFocusChain();
            if (focusable.contains(walker))
                reached << walker;
        }
        QCOMPARE(reached.size(), focusable.size());
    }

    void cursorsMoveWithTheArrowKeys()
    {
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        control<QScrollBar>(demo, "VScroll1")->setFocus();
        QTest::keyClick(control<QScrollBar>(demo, "VScroll1"), Qt::Key_Down);
        QTest::keyClick(control<QScrollBar>(demo, "VScroll1"), Qt::Key_Down);
        QCOMPARE(demo->bindLine("Line18")->y1(), 2);
        QCOMPARE(textOf(demo, "Text5"), "0.999714285714286");
        control<QScrollBar>(demo, "HScroll1")->setFocus();
        QTest::keyClick(control<QScrollBar>(demo, "HScroll1"), Qt::Key_Right);
        QCOMPARE(demo->bindLine("Line19")->x1(), 1441);
        QCOMPARE(textOf(demo, "Text6"), "0.1025");
    }

    void keyboardReachesTheMenusAndTheLinks()
    {
        WorkingDirectory directory;
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        QTest::keyClick(&program.frame, Qt::Key_F1);
        QCoreApplication::processEvents();
        QVERIFY(program.frame.openWindow(Window::GeneralHelp));
        auto *link =
            control<toolkit::Label>(program.frame.openWindow(Window::GeneralHelp), "lblLink");
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(program.platform.openedLinks.size(), 1);
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
    }
};

RADOVEZU_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
