/*
 * Checks the help pages and the About box as the shell opens them. It covers titles, key texts,
 * menus, link colour and clicks, reopening, return to a session, and starting the system
 * information tool. Each test builds its own ShellFixture and chooses menu entries by their text.
 * ShellFixture's fake desktop records links and program starts instead of performing them. Its
 * informationTool and programsStart fields let a test set what the desktop answers before the
 * About box asks.
 */
#include "CurvePlaces.h"
#include "EventLoop.h"
#include "FakeDesktopServices.h"
#include "MessageBoxWatcher.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "shell/AboutBox.h"
#include "shell/DemonstrationHelpPage.h"
#include "shell/GeneralHelpPage.h"
#include "shell/Maker.h"
#include "shell/PracticeHelpPage.h"
#include "shell/SystemInfo.h"
#include "shell/WelcomePage.h"
#include "toolkit/Application.h"
#include "toolkit/Version.h"

#include <QApplication>

using namespace radovezu;
using namespace radovezu::shell;

class HelpAboutTest : public QObject {
    Q_OBJECT

private slots:
    void generalHelpPage()
    {
        ShellFixture program;
        program.choose("Help");
        auto *help = program.window<GeneralHelpPage>(Window::GeneralHelp);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), "Help 1 -- General Information");
        QVERIFY(help->parentWidget()->isMaximized());
        // While general help is active, the menu bar holds only "Exit".
        QCOMPARE(program.menuTexts(), QStringList({"Exit"}));
        QCOMPARE(textOf(help, shell::GeneralHelpPage::DesignerLabel),
                 "4. This program was designed by Radovezu Project");

        // The link shows its address, blue and underlined, and hands it to the desktop.
        QCOMPARE(control<QLabel>(help, shell::GeneralHelpPage::CatalogueLink)->text(),
                 maker::CataloguePage);
        QCOMPARE(control<QLabel>(help, shell::GeneralHelpPage::CatalogueLink)
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(0, 0, 255));
        QVERIFY(control<QLabel>(help, shell::GeneralHelpPage::CatalogueLink)->font().underline());
        // The label is sized exactly to its text.
        QCOMPARE(control<QLabel>(help, shell::GeneralHelpPage::CatalogueLink)->width(),
                 control<QLabel>(help, shell::GeneralHelpPage::CatalogueLink)->sizeHint().width());
        QTest::mouseClick(control<QLabel>(help, shell::GeneralHelpPage::CatalogueLink),
                          Qt::LeftButton);
        // The fake desktop only records the link, so the click opens nothing real.
        QCOMPARE(program.desktop.openedLinks, QStringList({maker::CataloguePage}));
    }

    void helpChosenTwiceOpensOnePage()
    {
        ShellFixture program;
        program.chooseMain("Help");
        program.chooseMain("Help");
        int pages = 0;
        for (const QMdiSubWindow *window : program.frame.area()->subWindowList())
            pages += window->widget() == program.frame.openWindow(Window::GeneralHelp);
        QCOMPARE(pages, 1);
    }

    void sessionHelpPages()
    {
        ShellFixture program;
        program.choose("Demonstration");
        // "Help" chosen while the Demonstration window is active opens the Demonstration help
        // page, not the general one.
        program.choose("Help");
        auto *demoHelp = program.window<DemonstrationHelpPage>(Window::DemonstrationHelp);
        QVERIFY(demoHelp);
        QCOMPARE(demoHelp->windowTitle(), "Help Demonstrations");
        QCOMPARE(textOf(demoHelp, shell::DemonstrationHelpPage::ReadingDirection),
                 "2.Set the ratio on the vertical scale. Adjust the horizontal scale until it "
                 "intersect the graph. The age of the sample is given on the horizontal scale.");
        QCOMPARE(program.menuTexts(), QStringList({"Exit"}));
        // "Exit" here closes only the help page.
        program.choose("Exit");
        QVERIFY(!program.frame.openWindow(Window::DemonstrationHelp));

        program.chooseMain("Practice Samples");
        program.choose("Help");
        auto *practiceHelp = program.window<PracticeHelpPage>(Window::PracticeHelp);
        QVERIFY(practiceHelp);
        QCOMPARE(practiceHelp->windowTitle(), "Help Exercises");
        QCOMPARE(textOf(practiceHelp, shell::PracticeHelpPage::ExpertGrade),
                 "Expert                0 to 2.0");
    }

    void closingHelpReturnsToTheSessionAsItWas()
    {
        WorkingDirectory directory;
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        click(demo, sessions::PlotWindow::PlotButton);
        // 2000 and 3000 give the readouts checked below: 1 - 2000 / 7000 = 0.714285714285714, and
        // (3000 - 1400) / 400 = 4.
        control<QScrollBar>(demo, graph::names::RatioScrollBar)->setValue(2000);
        control<QScrollBar>(demo, graph::names::TimeScrollBar)->setValue(3000);
        settle();
        QVERIFY(blackAround(screenImage(demo), curvePixel(16, 8)));

        program.choose("Help");
        settle();
        program.choose("Exit");
        settle();
        // Closing help makes the session active again. It stays maximized and gets its own menu
        // back.
        QVERIFY(program.isActive(Window::Demonstration));
        QVERIFY(demo->parentWidget()->isMaximized());
        QCOMPARE(program.menuTexts(), QStringList({"Help", "Exit"}));
        QCOMPARE(textOf(demo, sessions::PlotWindow::ExactAgeBox), " 4.45114678819508");
        QCOMPARE(textOf(demo, sessions::PlotWindow::RatioReadoutBox), "0.714285714285714");
        QCOMPARE(textOf(demo, sessions::PlotWindow::TimeReadoutBox), "4");
        QCOMPARE(demo->bindLine(graph::names::RatioCursor)->y1(), 2000);
        QCOMPARE(demo->bindLine(graph::names::TimeCursor)->x1(), 3000);
        // The page covered the points; the repaint that uncovered them removed them.
        QVERIFY(!blackAround(screenImage(demo), curvePixel(16, 8)));
    }

    void aboutBox()
    {
        ShellFixture program;
        program.choose("About");
        auto *about = program.window<AboutBox>(Window::About);
        QVERIFY(about);
        // Opening About closes the welcome page.
        QVERIFY(!program.frame.openWindow(Window::Welcome));
        QCOMPARE(about->windowTitle(), "About Radovezu");
        QCOMPARE(control<QLabel>(about, shell::AboutBox::TitleLabel)->text(), "Radovezu");
        QCOMPARE(control<QLabel>(about, shell::AboutBox::VersionLabel)->text(),
                 QStringLiteral("Version ") + QLatin1String(VersionText));
        QCOMPARE(
            control<QLabel>(about, shell::AboutBox::DescriptionLabel)->text().split('\n').size(),
            5);
        QVERIFY(!about->parentWidget()->isMaximized());
        // 5865 / 15 = 391 and 4125 / 15 = 275 pixels.
        QCOMPARE(about->size(), QSize(391, 275)); // 5865 x 4125 twips
        // The menu keeps its five entries, since the box adds none.
        QCOMPARE(program.menuTexts().size(), 5);  // no menu of its own
        QTest::mouseClick(control<QLabel>(about, shell::AboutBox::HomePageLink), Qt::LeftButton);
        QCOMPARE(program.desktop.openedLinks, QStringList({maker::HomePage}));
    }

    // Where the system keeps the tool is the desktop's answer (tst_windowsdesktop reads it
    // from the registry); the box starts what it is told, or says that it cannot.
    void systemInformation_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("started");
        QTest::addColumn<bool>("message");
        // Three rows: the tool is found and starts; no tool is found; the tool is found but fails
        // to start. A message is expected in the last two.
        const QString tool = R"(C:\Tools\msinfo32.exe)";
        QTest::newRow("the tool found") << tool << true << tool << false;
        // With nothing started, startAttempts.value(0) gives an empty QString, which the "" here
        // matches.
        QTest::newRow("no tool") << QString() << true << "" << true;
        QTest::newRow("start fails") << tool << false << tool << true;
    }
    void systemInformation()
    {
        QFETCH(QString, tool);
        QFETCH(bool, starts);
        QFETCH(QString, started);
        QFETCH(bool, message);
        ShellFixture program;
        // An empty tool leaves informationTool as the fake desktop has it.
        if (!tool.isEmpty())
            program.desktop.informationTool = tool;
        program.desktop.programsStart = starts;
        program.choose("About");
        auto *about = program.window<AboutBox>(Window::About);

        MessageBoxWatcher messages;
        click(about, shell::AboutBox::SystemInfoButton);
        settle();
        QCOMPARE(program.desktop.startAttempts.value(0), started);
        QCOMPARE(messages.texts.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(messages.texts.first(), "System Information Is Unavailable At This Time");
            QCOMPARE(messages.captions.first(), "Radovezu");
        }
        // The box is still the open About window after the click, whether or not a message was
        // shown.
        QCOMPARE(program.window<AboutBox>(Window::About), about); // stays open
    }
};

RADOVEZU_TEST_MAIN(HelpAboutTest)
#include "tst_helpabout.moc"
