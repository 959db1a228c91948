#include "MainWindow.h"

#include "AboutBox.h"
#include "DemonstrationHelpPage.h"
#include "GeneralHelpPage.h"
#include "PracticeHelpPage.h"
#include "VersionLine.h"
#include "WelcomePage.h"
#include "WindowNames.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/PracticeWindow.h"
#include "toolkit/Application.h"

namespace radovezu::shell {

namespace {

using toolkit::Form;

} // namespace

MainWindow::MainWindow(model::DatingModel &model, Platform &platform, QWidget *parent)
    : FrameWindow(parent)
    , m_model(model)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setProgramTitle(QStringLiteral("Radovezu"));
    registerWindows();
    const std::vector<toolkit::MenuEntry> menu{
        {"mnuHelp", QT_TRANSLATE_NOOP("MainWindow", "Help"), [this] { open(names::GeneralHelp); },
         "F1"},
        {"mnuDemo", QT_TRANSLATE_NOOP("MainWindow", "Demonstration"),
         [this] { open(names::Demonstration); }},
        {"mnuPractice", QT_TRANSLATE_NOOP("MainWindow", "Practice Samples"),
         [this] { open(names::Practice); }},
        {"mnuAbout", QT_TRANSLATE_NOOP("MainWindow", "About"),
         [this] {
             close(names::Welcome);
             open(names::About);
         }},
        {"mnuExit", QT_TRANSLATE_NOOP("MainWindow", "Exit"), [this] { endProgram(); }},
    };
    setMainMenu(menu, "MainWindow");
}

void MainWindow::load()
{
    toolkit::setApplicationTitle(QStringLiteral("Radovezu"));
    if (auto *welcome = qobject_cast<WelcomePage *>(open(names::Welcome)))
        welcome->showVersion(versionLine());
}

void MainWindow::registerWindows()
{
    // A session window's help leads to its own page; leaving it, or the About box, leads
    // back to the welcome page; leaving a help page only closes it.
    const auto session = [this](Form *window, const QString &help) {
        connect(window, &Form::helpRequested, this, [this, help] { open(help); });
        connect(window, &Form::exitRequested, this, [this, window] { returnToWelcome(window); });
        return window;
    };
    const auto helpPage = [this](Form *page) {
        connect(page, &Form::exitRequested, this, [this, page] { closeForm(page); });
        return page;
    };
    registerForm(names::Welcome, [] { return new WelcomePage; });
    registerForm(names::Demonstration, [this, session] {
        return session(new sessions::DemonstrationWindow(m_model), names::DemonstrationHelp);
    });
    registerForm(names::Practice, [this, session] {
        return session(new sessions::PracticeWindow(m_model), names::PracticeHelp);
    });
    registerForm(names::GeneralHelp,
                 [this, helpPage] { return helpPage(new GeneralHelpPage(m_platform)); });
    registerForm(names::DemonstrationHelp,
                 [helpPage] { return helpPage(new DemonstrationHelpPage); });
    registerForm(names::PracticeHelp, [helpPage] { return helpPage(new PracticeHelpPage); });
    registerForm(names::About, [this] {
        auto *about = new AboutBox(m_platform);
        connect(about, &Form::exitRequested, this, [this, about] { returnToWelcome(about); });
        return about;
    });
}

void MainWindow::returnToWelcome(Form *leaving)
{
    closeForm(leaving);
    open(names::Welcome);
}

} // namespace radovezu::shell
