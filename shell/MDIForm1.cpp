#include "MDIForm1.h"

#include "WindowNames.h"
#include "frmWelcome.h"
#include "model/NumberText.h"
#include "sessions/frmPlot1.h"
#include "sessions/frmPlot1a.h"
#include "toolkit/Application.h"

namespace radovezu::shell {

namespace {

QString versionNumber(int part)
{
    return QString::fromStdString(model::GeneralNumberText(static_cast<std::int16_t>(part)));
}

} // namespace

MDIForm1::MDIForm1(model::Module1 &module, QWidget *parent)
    : FrameWindow(parent)
    , m_module(module)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Radovezu"));
    registerWindows();
    setMainMenu({
        {"mnuHelp", "Help",
         [this] {
             open(names::GeneralHelp);
         }},
        {"mnuDemo", "Demonstration",
         [this] {
             open(names::Demonstration);
         }},
        {"mnuPractice", "Practice Samples",
         [this] {
             open(names::Practice);
         }},
        {"mnuAbout", "About",
         [this] {
             close(names::Welcome);
             open(names::About);
         }},
        {"mnuExit", "Exit",
         [this] {
             end();
         }},
    });
}

void MDIForm1::load()
{
    toolkit::setApplicationTitle(QStringLiteral("Radovezu"));
    auto *welcome = static_cast<frmWelcome *>(open(names::Welcome));
    const toolkit::Version version = toolkit::ProgramVersion;
    welcome->Label5->setCaption(QStringLiteral("Version ") + versionNumber(version.major) + '.' +
                                versionNumber(version.minor) + '.' +
                                versionNumber(version.revision));
}

void MDIForm1::registerWindows()
{
    registerForm(names::Welcome, [] { return new frmWelcome; });
    registerForm(names::Demonstration, [this] { return new sessions::frmPlot1(m_module); });
    registerForm(names::Practice, [this] { return new sessions::frmPlot1a(m_module); });
}

} // namespace radovezu::shell
