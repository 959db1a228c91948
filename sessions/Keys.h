#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Keys.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdlib>
#include <optional>

// Every key of the program in one table: where it acts, what it does for the user and, for
// a cursor, the step it takes. The frame and the session windows bind their keys from it,
// the page of keys lists it row by row, and the cursors' descriptions tell their keys from
// it. It sits with the session windows, the lowest layer that binds keys of its own, so
// that the frame above reads it as they do.
namespace radovezu::sessions::keys {
Q_NAMESPACE

// What a key does; code finds its keys by it.
enum class Action {
    NextControl,
    Arrow,
    FineStep,
    CoarseStep,
    TickStep,
    Ends,
    Press,
    CheckAnswer,
    Help,
    Menu,
    NextWindow,
    CloseWindow,
    PlayCurve,
    SwitchSound,
    SwitchVoice,
    ListKeys,
    LeavePage,
};
Q_ENUM_NS(Action)

// Where a key acts, and so what takes it.
enum class Reach {
    Control,       // the control that has the focus, as Qt's controls take keys
    Cursor,        // a cursor's scroll bar that has the focus
    AnswerBox,     // the practice's Time box
    Menu,          // the entry that carries it in the menu bar of the window in front
    Workspace,     // Qt's workspace, which moves among the windows in the frame
    Frame,         // the frame, whichever window is in front
    Window,        // the window in front, where its title bar has a close box
    SessionWindow, // anywhere in the demonstration or the practice
    KeysPage,      // the page of keys
};

using Step = toolkit::ScrollBar::Step;

// What some keys need of the computer; a row whose keys cannot act here is not offered.
enum class Need { Nothing, Sound, Voice };
// What this computer can do, as far as the program knows now.
struct Abilities {
    bool sound = true;
    bool voice = true; // a speech engine for the program's own voice
};

struct Key {
    Action action;
    Reach reach;
    // Up to four keys, as the program writes them. Where the page names them one by one,
    // each is also the English of its name, which the catalogue keeps in "KeyNames".
    std::array<const char *, 4> keys{};
    // What the page says the keys do, in the catalogue's "KeyboardPage".
    const char *what = "";
    // The name of the keys together, where they have one ("Arrow keys").
    const char *name = nullptr;
    // For the keys of a cursor, the step they take.
    std::optional<Step> step = {};
    // What the description of the ratio cursor, of the time cursor, or of both tells of the
    // keys, in the catalogue's "KeyTexts"; a %1 in it is the keys' name.
    const char *toldRatio = nullptr;
    const char *toldTime = nullptr;
    const char *toldBoth = nullptr;
    // What the computer needs for the keys to act.
    Need need = Need::Nothing;
};

// In the order of the page of keys.
inline constexpr Key Table[] = {
    {.action = Action::NextControl,
     .reach = Reach::Control,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Tab"), QT_TRANSLATE_NOOP("KeyNames", "Shift+Tab")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "The next or the previous control of the window, "
                                               "round from the last to the first.")},
    {.action = Action::Arrow,
     .reach = Reach::Cursor,
     .keys = {"Up", "Down", "Left", "Right"},
     .what = QT_TRANSLATE_NOOP("KeyboardPage",
                               "Move the cursor that has the focus by its smallest step. Up and "
                               "Right raise its reading. Among the isotopes, choose the next or "
                               "the previous one."),
     .name = QT_TRANSLATE_NOOP("KeyboardPage", "Arrow keys"),
     .step = Step::Single},
    {.action = Action::FineStep,
     .reach = Reach::Cursor,
     .keys = {"Ctrl+Up", "Ctrl+Down", "Ctrl+Left", "Ctrl+Right"},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Move a cursor by a thousandth of ratio, or by a "
                                               "hundredth of the time axis's unit."),
     .name = QT_TRANSLATE_NOOP("KeyboardPage", "Ctrl+arrow keys"),
     .step = Step::Fine,
     .toldRatio = QT_TRANSLATE_NOOP("KeyTexts", "Control with an arrow moves it by a thousandth"),
     .toldTime = QT_TRANSLATE_NOOP("KeyTexts", "Control with an arrow moves it by a hundredth of "
                                               "the axis's unit")},
    {.action = Action::CoarseStep,
     .reach = Reach::Cursor,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Page Up"), QT_TRANSLATE_NOOP("KeyNames", "Page Down")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Move a cursor by a hundredth of ratio, or by a "
                                               "tenth of the time axis's unit."),
     .step = Step::Coarse,
     //: Follows how Control with an arrow moves the cursor
     .toldRatio = QT_TRANSLATE_NOOP("KeyTexts", "Page Up and Page Down by a hundredth"),
     //: Follows how Control with an arrow moves the cursor
     .toldTime = QT_TRANSLATE_NOOP("KeyTexts", "Page Up and Page Down by a tenth")},
    {.action = Action::TickStep,
     .reach = Reach::Cursor,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Ctrl+Page Up"),
              QT_TRANSLATE_NOOP("KeyNames", "Ctrl+Page Down")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Move a cursor to the next tick of its axis, a "
                                               "tenth of ratio or a whole unit of time."),
     .step = Step::Tick,
     //: "them" are Page Up and Page Down, told just before
     .toldRatio = QT_TRANSLATE_NOOP("KeyTexts", "Control with them to the next tenth"),
     //: "them" are Page Up and Page Down, told just before
     .toldTime = QT_TRANSLATE_NOOP("KeyTexts", "Control with them to the next whole unit")},
    {.action = Action::Ends,
     .reach = Reach::Cursor,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Home"), QT_TRANSLATE_NOOP("KeyNames", "End")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage",
                               "Move a cursor to the top or the bottom of the ratio axis, to the "
                               "start or the end of the time axis."),
     .step = Step::End},
    {.action = Action::Press,
     .reach = Reach::Control,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Space"), QT_TRANSLATE_NOOP("KeyNames", "Enter")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage",
                               "Press the button that has the focus, or open the link.")},
    {.action = Action::CheckAnswer,
     .reach = Reach::AnswerBox,
     .keys = {"Return", "Enter"},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "In the practice, check the answer written there."),
     .name = QT_TRANSLATE_NOOP("KeyboardPage", "Enter in the Time box")},
    {.action = Action::Help,
     .reach = Reach::Menu,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "F1")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Open the help of the window in front.")},
    {.action = Action::Menu,
     .reach = Reach::Control,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Alt")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage",
                               "Reach the menu bar. The arrow keys move along it, Enter chooses.")},
    {.action = Action::NextWindow,
     .reach = Reach::Workspace,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Ctrl+Tab"),
              QT_TRANSLATE_NOOP("KeyNames", "Ctrl+Shift+Tab")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Bring the next or the previous window to the "
                                               "front.")},
    {.action = Action::CloseWindow,
     .reach = Reach::Window,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Ctrl+W"), QT_TRANSLATE_NOOP("KeyNames", "Ctrl+F4")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Close the window in front, where its title bar "
                                               "has a close box.")},
    {.action = Action::PlayCurve,
     .reach = Reach::SessionWindow,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "F7")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Play the whole curve as sound, from left to "
                                               "right. Any key stops it."),
     .toldTime = QT_TRANSLATE_NOOP("KeyTexts", "%1 plays the whole curve as sound"),
     .need = Need::Sound},
    {.action = Action::SwitchSound,
     .reach = Reach::SessionWindow,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "F8")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage",
                               "Switch the curve's sound on or off, a tone that follows the curve "
                               "as the cursors move."),
     .toldTime = QT_TRANSLATE_NOOP("KeyTexts", "%1 switches the sound on or off"),
     .need = Need::Sound},
    {.action = Action::SwitchVoice,
     .reach = Reach::Frame,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "F9")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage",
                               "Switch the program's own voice on or off, which reads aloud "
                               "what has the focus, for use without a screen reader."),
     .need = Need::Voice},
    {.action = Action::ListKeys,
     .reach = Reach::Frame,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Shift+F1")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Open this page from any window."),
     .toldBoth = QT_TRANSLATE_NOOP("KeyTexts", "%1 lists every key")},
    {.action = Action::LeavePage,
     .reach = Reach::KeysPage,
     .keys = {QT_TRANSLATE_NOOP("KeyNames", "Esc")},
     .what = QT_TRANSLATE_NOOP("KeyboardPage", "Close this page, or the About box.")},
};

// Found in a constant expression, a missing row stops the build; tst_shell finds any other.
constexpr const Key &key(Action action)
{
    for (const Key &row : Table) {
        if (row.action == action)
            return row;
    }
    std::abort();
}

// The keys of a row, as the program writes them.
constexpr toolkit::Keys keysOf(const Key &row)
{
    std::size_t count = 0;
    while (count < row.keys.size() && row.keys[count])
        ++count;
    return {row.keys.data(), count};
}
constexpr toolkit::Keys keysOf(Action action)
{
    return keysOf(key(action));
}

// Whether the computer can do what the row's keys do, so that they are offered.
bool isOffered(const Key &row, const Abilities &here);

// The keys in the user's language: the name they have together, or each key's name.
QString name(const Key &row);
// The same as a screen reader should say it: in full words where the written name
// abbreviates one that a speech synthesizer would spell out or misread.
QString spokenName(const Key &row);

} // namespace radovezu::sessions::keys
