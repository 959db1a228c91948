#include "EventLoop.h"
#include "FakePlatform.h"
#include "MessageBoxWatcher.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "WorkingDirectory.h"
#include "sessions/frmPlot1.h"
#include "sessions/frmPlot1a.h"
#include "shell/Maker.h"
#include "shell/SystemInfo.h"
#include "shell/WindowNames.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp1.h"
#include "shell/frmHelp2.h"
#include "shell/frmHelp4.h"
#include "shell/frmWelcome.h"
#include "toolkit/Application.h"

#include <QApplication>

using namespace radovezu;
using namespace radovezu::shell;

namespace {

const std::string ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
const std::string FolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

RegistryValue text(const std::string &value)
{
    return {RegistryText, value};
}

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT

private slots:
    void generalHelpPage()
    {
        ShellFixture program;
        program.choose("Help");
        auto *help = program.window<frmHelp1>(names::GeneralHelp);
        QVERIFY(help);
        QCOMPARE(help->caption(), "Help 1 -- General Information");
        QVERIFY(help->parentWidget()->isMaximized());
        QCOMPARE(program.menuTexts(), QStringList({"Exit"}));
        QCOMPARE(help->label("Label4")->caption(),
                 "4. This program was designed by Radovezu Project");

        // The link shows its address, blue and underlined, and hands it to the desktop.
        QCOMPARE(help->lblLink->caption(), maker::CataloguePage);
        QCOMPARE(help->lblLink->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(help->lblLink->font().underline());
        QCOMPARE(help->lblLink->width(), help->lblLink->sizeHint().width());
        QTest::mouseClick(help->lblLink, Qt::LeftButton);
        QCOMPARE(program.platform.openedLinks, QStringList({maker::CataloguePage}));
    }

    void helpChosenTwiceOpensOnePage()
    {
        ShellFixture program;
        program.chooseMain("Help");
        program.chooseMain("Help");
        int pages = 0;
        for (const QMdiSubWindow *window : program.frame.area()->subWindowList())
            pages += window->widget()->objectName() == names::GeneralHelp;
        QCOMPARE(pages, 1);
    }

    void sessionHelpPages()
    {
        ShellFixture program;
        program.choose("Demonstration");
        program.choose("Help");
        auto *demoHelp = program.window<frmHelp2>(names::DemonstrationHelp);
        QVERIFY(demoHelp);
        QCOMPARE(demoHelp->caption(), "Help Demonstrations");
        QCOMPARE(demoHelp->label("Label2")->caption(),
                 "2.Set the ratio on the vertical scale. Adjust the horizontal scale until it "
                 "intersect the graph. The age of the sample is given on the horizontal scale.");
        QCOMPARE(program.menuTexts(), QStringList({"Exit"}));
        program.choose("Exit");
        QVERIFY(!program.frame.find(names::DemonstrationHelp));

        program.chooseMain("Practice Samples");
        program.choose("Help");
        auto *practiceHelp = program.window<frmHelp4>(names::PracticeHelp);
        QVERIFY(practiceHelp);
        QCOMPARE(practiceHelp->caption(), "Help Exercises");
        QCOMPARE(practiceHelp->label("Label8")->caption(), "Expert                0 to 2.0");
    }

    void closingHelpReturnsToTheSessionAsItWas()
    {
        WorkingDirectory directory;
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::frmPlot1>(names::Demonstration);
        QTest::mouseClick(demo->Command2, Qt::LeftButton);
        demo->VScroll1->setValue(2000);
        demo->HScroll1->setValue(3000);
        settle();
        const QPoint point =
            QPointF((400 * 16 + 1400) / 15.0, (7000 - 7000 * std::pow(0.5, 16 / 8.0)) / 15)
                .toPoint();
        QVERIFY(blackAround(screenImage(demo), point));

        program.choose("Help");
        settle();
        program.choose("Exit");
        settle();
        QCOMPARE(program.activeName(), names::Demonstration);
        QVERIFY(demo->parentWidget()->isMaximized());
        QCOMPARE(program.menuTexts(), QStringList({"Help", "Exit"}));
        QCOMPARE(demo->Text2->text(), " 4.45114678819508");
        QCOMPARE(demo->Text5->text(), "0.714285714285714");
        QCOMPARE(demo->Text6->text(), "4");
        QCOMPARE(demo->Line18->y1(), 2000);
        QCOMPARE(demo->Line19->x1(), 3000);
        // The page covered the points; the repaint that uncovered them removed them.
        QVERIFY(!blackAround(screenImage(demo), point));
    }

    void aboutBox()
    {
        ShellFixture program;
        program.choose("About");
        auto *about = program.window<frmAbout>(names::About);
        QVERIFY(about);
        QVERIFY(!program.frame.find(names::Welcome));
        QCOMPARE(about->caption(), "About Radovezu");
        QCOMPARE(about->lblTitle->caption(), "Radovezu");
        QCOMPARE(about->lblVersion->caption(), "Version 2.0.0");
        QCOMPARE(about->lblDescription->caption().split('\n').size(), 5);
        QVERIFY(!about->parentWidget()->isMaximized());
        QCOMPARE(about->size(), QSize(391, 275)); // 5865 x 4125 twips
        QCOMPARE(program.menuTexts().size(), 5);  // no menu of its own
        QTest::mouseClick(about->lblLink, Qt::LeftButton);
        QCOMPARE(program.platform.openedLinks, QStringList({maker::HomePage}));
    }

    void okReturnsToTheWelcomePage_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void okReturnsToTheWelcomePage()
    {
        QFETCH(int, key);
        ShellFixture program;
        program.choose("About");
        auto *about = program.window<frmAbout>(names::About);
        if (key == 0) {
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        } else {
            about->setFocus();
            QTest::keyClick(about, Qt::Key(key));
        }
        settle();
        QVERIFY(!program.frame.find(names::About));
        auto *welcome = program.window<frmWelcome>(names::Welcome);
        QVERIFY(welcome);
        QCOMPARE(welcome->Label5->caption(), "Version 2.0");
    }

    void systemInformation_data()
    {
        QTest::addColumn<bool>("toolKey");
        QTest::addColumn<bool>("folderKey");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("started");
        QTest::addColumn<bool>("message");
        const QString tool = R"(C:\Tools\msinfo32.exe)";
        const QString inFolder = R"(C:\Shared\MSINFO32.EXE)";
        QTest::newRow("first key") << true << true << true << true << tool << false;
        QTest::newRow("second key") << false << true << true << true << inFolder << false;
        QTest::newRow("folder without the tool") << false << true << false << true << "" << true;
        QTest::newRow("neither key") << false << false << false << true << "" << true;
        QTest::newRow("start fails") << true << false << false << false << tool << true;
    }
    void systemInformation()
    {
        QFETCH(bool, toolKey);
        QFETCH(bool, folderKey);
        QFETCH(bool, fileThere);
        QFETCH(bool, starts);
        QFETCH(QString, started);
        QFETCH(bool, message);
        ShellFixture program;
        if (toolKey)
            program.platform.registry[{ToolKey, "PATH"}] = text(R"(C:\Tools\msinfo32.exe)");
        if (folderKey)
            program.platform.registry[{FolderKey, "MSINFO"}] =
                text(std::string(R"(C:\Shared)") + '\0' + "junk");
        if (fileThere)
            program.platform.files << R"(C:\Shared\MSINFO32.EXE)";
        program.platform.programsStart = starts;
        program.choose("About");
        auto *about = program.window<frmAbout>(names::About);

        MessageBoxWatcher messages;
        QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
        settle();
        QCOMPARE(program.platform.startAttempts.value(0), started);
        QCOMPARE(messages.texts.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(messages.texts.first(), "System Information Is Unavailable At This Time");
            QCOMPARE(messages.captions.first(), "Radovezu");
        }
        QCOMPARE(program.window<frmAbout>(names::About), about); // stays open
    }

    void keyValues()
    {
        FakePlatform platform;
        platform.registry[{"Key", "Text"}] = text(std::string("abc") + '\0' + "rest");
        platform.registry[{"Key", "Number"}] = {RegistryNumber, std::string("\x02\x01\0\0", 4)};
        platform.registry[{"Key", "Binary"}] = {3, "\x01\x02"};
        std::string value = "before";
        QVERIFY(GetKeyValue(platform, RegistryRoot::LocalMachine, "Key", "Text", value));
        QCOMPARE(value, "abc");
        QVERIFY(GetKeyValue(platform, RegistryRoot::LocalMachine, "Key", "Number", value));
        QCOMPARE(value, "258");
        QVERIFY(GetKeyValue(platform, RegistryRoot::LocalMachine, "Key", "Binary", value));
        QCOMPARE(value, "258"); // kept
        QVERIFY(!GetKeyValue(platform, RegistryRoot::LocalMachine, "Key", "Missing", value));
        QVERIFY(value.empty());
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    HelpAboutTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_helpabout.moc"
