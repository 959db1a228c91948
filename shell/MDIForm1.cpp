/*
 * Sets up the frame window: each window name is registered with a factory, the main menu opens
 * windows by name, and load opens the welcome page with its version line. Sessions share the
 * module, and the general help and About windows share the platform; both are held by reference,
 * so both must outlive the frame.
 */
#include "MDIForm1.h"

#include "VersionLine.h"
#include "WindowNames.h"
#include "frmAbout.h"
#include "frmHelp1.h"
#include "frmHelp2.h"
#include "frmHelp4.h"
#include "frmWelcome.h"
#include "sessions/frmPlot1.h"
#include "sessions/frmPlot1a.h"
#include "toolkit/Application.h"

namespace radovezu::shell {

MDIForm1::MDIForm1(model::Module1 &module, Platform &platform, QWidget *parent)
    : FrameWindow(parent)
    , m_module(module)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Radovezu"));
    registerWindows();
    setMainMenu({
        {"mnuHelp", "Help", [this] { open(names::GeneralHelp); }, "F1"},
        {"mnuDemo", "Demonstration", [this] { open(names::Demonstration); }},
        {"mnuPractice", "Practice Samples", [this] { open(names::Practice); }},
        {"mnuAbout", "About",
         [this] {
             // The welcome page is closed first, so the About box does not open beside it.
             close(names::Welcome);
             open(names::About);
         }},
        {"mnuExit", "Exit", [this] { end(); }},
    });
}

void MDIForm1::load()
{
    toolkit::setApplicationTitle(QStringLiteral("Radovezu"));
    // Open returns the created form, and the Welcome factory makes a frmWelcome, so the static
    // cast holds.
    auto *welcome = static_cast<frmWelcome *>(open(names::Welcome));
    welcome->Label5->setCaption(versionLine());
}

void MDIForm1::registerWindows()
{
    registerForm(names::Welcome, [] { return new frmWelcome; });
    registerForm(names::Demonstration, [this] { return new sessions::frmPlot1(m_module); });
    registerForm(names::Practice, [this] { return new sessions::frmPlot1a(m_module); });
    registerForm(names::GeneralHelp, [this] { return new frmHelp1(m_platform); });
    registerForm(names::DemonstrationHelp, [] { return new frmHelp2; });
    registerForm(names::PracticeHelp, [] { return new frmHelp4; });
    registerForm(names::About, [this] { return new frmAbout(m_platform); });
}

} // namespace radovezu::shell
