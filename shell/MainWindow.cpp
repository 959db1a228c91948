#include "MainWindow.h"

#include "AboutBox.h"
#include "DemonstrationHelpPage.h"
#include "GeneralHelpPage.h"
#include "KeyboardPage.h"
#include "PracticeHelpPage.h"
#include "VersionLine.h"
#include "WelcomePage.h"
#include "sessions/CurveSound.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/Keys.h"
#include "sessions/PracticeWindow.h"
#include "toolkit/Announcements.h"
#include "toolkit/Application.h"
#include "toolkit/OwnVoice.h"

#include <QCoreApplication>
#include <utility>

namespace radovezu::shell {

namespace {

using sessions::keys::Action;
using sessions::keys::keysOf;
using toolkit::Form;

//: Shown at the foot of the frame when F9 finds no speech engine
constexpr char NoVoice[] =
    QT_TRANSLATE_NOOP("MainWindow", "This computer has no voice for the program.");

std::size_t slotOf(MainWindow::Window which)
{
    return static_cast<std::size_t>(which);
}

} // namespace

MainWindow::MainWindow(model::DatingModel &model, DesktopServices &desktop, QWidget *parent,
                       toolkit::SpeechEngineFactory engines)
    : FrameWindow(parent)
    , m_model(model)
    , m_desktop(desktop)
    , m_sound(new sessions::CurveSound(this))
    , m_voice(new toolkit::OwnVoice(this, std::move(engines)))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setProgramTitle(QStringLiteral("Radovezu"));
    const std::vector<toolkit::MenuEntry> menu{
        {"mnuHelp", QT_TRANSLATE_NOOP("MainWindow", "Help"), [this] { open(Window::GeneralHelp); },
         keysOf(Action::Help)},
        {"mnuDemo", QT_TRANSLATE_NOOP("MainWindow", "Demonstration"),
         [this] { open(Window::Demonstration); }},
        {"mnuPractice", QT_TRANSLATE_NOOP("MainWindow", "Practice Samples"),
         [this] { open(Window::Practice); }},
        {"mnuAbout", QT_TRANSLATE_NOOP("MainWindow", "About"),
         [this] {
             close(Window::Welcome);
             open(Window::About);
         }},
        {"mnuExit", QT_TRANSLATE_NOOP("MainWindow", "Exit"), [this] { endProgram(); }},
    };
    setMainMenu(menu, "MainWindow");
    // One key, from whichever window is in front; the menus stay as designed.
    addKey(keysOf(Action::ListKeys), [this] { showKeys(); });
    addKey(keysOf(Action::SwitchVoice), [this] { switchVoice(); });
    connect(m_voice, &toolkit::OwnVoice::noVoiceFound, this, &MainWindow::tellNoVoice);
    setCloseKeys(keysOf(Action::CloseWindow));
}

void MainWindow::load()
{
    toolkit::setApplicationTitle(QStringLiteral("Radovezu"));
    if (auto *welcome = qobject_cast<WelcomePage *>(open(Window::Welcome)))
        welcome->showVersion(versionLine());
}

Form *MainWindow::open(Window which)
{
    if (Form *existing = openWindow(which))
        return existing;
    Form *form = create(which);
    // A closing window of the same kind may still be on its way out; this one takes its
    // place at once.
    m_windows[slotOf(which)] = form;
    showForm(form);
    return form;
}

Form *MainWindow::openWindow(Window which) const
{
    Form *form = m_windows[slotOf(which)];
    return form && !form->isClosing() ? form : nullptr;
}

void MainWindow::close(Window which)
{
    if (Form *form = openWindow(which))
        form->closeForm();
}

Form *MainWindow::create(Window which)
{
    // A session window's help leads to its own page; leaving it, or the About box, leads
    // back to the welcome page; leaving a help page only closes it.
    const auto session = [this](Form *window, Window help) {
        connect(window, &Form::helpRequested, this, [this, help] { open(help); });
        connect(window, &Form::exitRequested, this, [this, window] { returnToWelcome(window); });
        return window;
    };
    const auto helpPage = [](Form *page) {
        connect(page, &Form::exitRequested, page, &Form::closeForm);
        return page;
    };
    const sessions::keys::Abilities here{.sound = m_sound->canPlay(), .voice = m_voice->canSpeak()};
    switch (which) {
    case Window::Welcome:
        return new WelcomePage(here);
    case Window::Demonstration:
        return session(new sessions::DemonstrationWindow(m_model, *m_sound),
                       Window::DemonstrationHelp);
    case Window::Practice:
        return session(new sessions::PracticeWindow(m_model, *m_sound), Window::PracticeHelp);
    case Window::GeneralHelp:
        return helpPage(new GeneralHelpPage(m_desktop, here));
    case Window::DemonstrationHelp:
        return helpPage(new DemonstrationHelpPage(here));
    case Window::PracticeHelp:
        return helpPage(new PracticeHelpPage(here));
    case Window::Keyboard:
        return helpPage(new KeyboardPage(here));
    case Window::About:
        break;
    }
    auto *about = new AboutBox(m_desktop);
    connect(about, &Form::exitRequested, this, [this, about] { returnToWelcome(about); });
    return about;
}

bool MainWindow::finishSound()
{
    return m_sound->finish();
}

bool MainWindow::finishVoice()
{
    return m_voice->finish();
}

void MainWindow::switchVoice()
{
    if (!m_voice->canSpeak()) {
        // The line that says so stands on the screen already; a screen reader hears it again.
        toolkit::announce(this, QCoreApplication::translate("MainWindow", NoVoice));
        return;
    }
    if (m_voice->isOn()) {
        // Said before the voice goes quiet, in the voice that goes.
        toolkit::announce(this, QCoreApplication::translate("MainWindow", "own voice off"));
        m_voice->switchOn(false);
        return;
    }
    m_voice->switchOn(true);
    toolkit::announce(this, QCoreApplication::translate("MainWindow", "own voice on"));
}

void MainWindow::tellNoVoice()
{
    // Shown once, in a line at the foot of the frame that nothing else uses; the windows
    // opened from now on no longer offer F9.
    const QString text = QCoreApplication::translate("MainWindow", NoVoice);
    showStatusLine(text);
    toolkit::announce(this, text);
}

void MainWindow::returnToWelcome(Form *leaving)
{
    leaving->closeForm();
    open(Window::Welcome);
}

void MainWindow::showKeys()
{
    // A page already open behind another window comes to the front.
    bringToFront(open(Window::Keyboard));
}

} // namespace radovezu::shell
