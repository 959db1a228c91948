#include "ShellFixture.h"
#include "shell/WindowNames.h"
#include "shell/frmWelcome.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QPointer>

using namespace radovezu;
using radovezu::shell::frmWelcome;
namespace names = radovezu::shell::names;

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
        auto *welcome = program.window<frmWelcome>(names::Welcome);
        QVERIFY(welcome);
        QCOMPARE(welcome->caption(), "Welcome");
        QVERIFY(welcome->parentWidget()->isMaximized());
        QCOMPARE(welcome->Label5->caption(), "Version 2.0.0");
        QCOMPARE(welcome->Label3->caption(), "Radovezu");
        // No control box: the user has nothing to close it with.
        QVERIFY(!(welcome->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(welcome->parentWidget()->windowFlags() & Qt::WindowMinimizeButtonHint));
        // Nor any key: a close the program did not ask for is refused.
        welcome->parentWidget()->close();
        QCOMPARE(program.window<frmWelcome>(names::Welcome), welcome);
        QVERIFY(welcome->isVisible());
    }

    void welcomeReopenedShowsItsDesignText()
    {
        ShellFixture program;
        QPointer<frmWelcome> first = program.window<frmWelcome>(names::Welcome);
        program.choose("About");
        QVERIFY(!program.frame.find(names::Welcome));
        QTRY_VERIFY(first.isNull());
        auto *again = static_cast<frmWelcome *>(program.frame.open(names::Welcome));
        QCOMPARE(again->Label5->caption(), "Version 2.0");
        QVERIFY(again->parentWidget()->isMaximized());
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

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shell.moc"
