#pragma once

#include "toolkit/FrameWindow.h"
#include "toolkit/SpeechEngine.h"

#include <QPointer>

#include <array>

namespace radovezu::model {
class DatingModel;
}

namespace radovezu::toolkit {
class Form;
class OwnVoice;
} // namespace radovezu::toolkit

namespace radovezu::sessions {
class CurveSound;
}

namespace radovezu::shell {

class DesktopServices;

// The program's frame window (MDIForm1): the main menu, and every other window inside
// it. It alone knows which window leads to which.
class MainWindow : public toolkit::FrameWindow {
    Q_OBJECT
public:
    // Each child window the program has; at most one of each is open at a time.
    enum class Window {
        Welcome,
        Demonstration,
        Practice,
        GeneralHelp,
        DemonstrationHelp,
        PracticeHelp,
        About,
        // Not one of the design's: every key of the program, over any window.
        Keyboard,
    };
    Q_ENUM(Window)

    // The program's own voice opens its speech engine through engines (a test's stands in
    // for the system's).
    MainWindow(model::DatingModel &model, DesktopServices &desktop, QWidget *parent = nullptr,
               toolkit::SpeechEngineFactory engines = toolkit::openSystemSpeechEngine);

    void load() override;

    // Creates the window, runs its load handler and shows it in its design state. A window
    // that is already open is neither reloaded nor raised.
    toolkit::Form *open(Window which);
    // The window while it is open; null once it is closing.
    toolkit::Form *openWindow(Window which) const;
    void close(Window which);
    // Ends the curve's sound as the program ends; false where the sound system holds on to
    // it, and the process must end without the sound system's own cleanup.
    bool finishSound();
    // Ends the own voice's thread as the program ends; false where the speech engine holds
    // on to it.
    bool finishVoice();

private:
    toolkit::Form *create(Window which);
    // Closes a window that asked to leave and shows the welcome page in its place.
    void returnToWelcome(toolkit::Form *leaving);
    // Opens the page of keys, or brings it to the front where it is open behind.
    void showKeys();
    // F9: switches the own voice and says which, or tells that this computer has none.
    void switchVoice();
    void tellNoVoice();

    model::DatingModel &m_model;
    DesktopServices &m_desktop;
    // The program's one curve sound: switched on in one session window, it is on in every
    // one, until the program ends.
    sessions::CurveSound *m_sound;
    // The program's own voice, likewise one for every window.
    toolkit::OwnVoice *m_voice;
    std::array<QPointer<toolkit::Form>, static_cast<std::size_t>(Window::Keyboard) + 1> m_windows;
};

} // namespace radovezu::shell
