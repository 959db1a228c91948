#include "KeyboardPage.h"

#include "HelpPage.h"
#include "sessions/KeyTexts.h"
#include "sessions/PlotWindow.h"
#include "toolkit/AccessibleWindows.h"
#include "toolkit/Controls.h"

#include <utility>

namespace radovezu::shell {

namespace {

using namespace toolkit;

// Keys in the page's bold font on the left, what they do in a regular one beside them;
// a row has room for two lines of its text and a line between rows.
constexpr int KeysLeft = 720;
constexpr int KeysWidth = 3600;
constexpr int WhatLeft = 4440;
constexpr int WhatWidth = 9600;
constexpr int FirstRow = 960;
constexpr int RowHeight = 870;
constexpr Font WhatFont{.face = Face::MsSansSerif, .points = 12};

struct Row {
    const char *keysName;
    const char *keys;
    const char *whatName;
    const char *what;
};

// Qt's lupdate reads the texts here; the table below places them.
constexpr Row Rows[] = {
    {"lblTabKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Tab, Shift+Tab"), "lblTab",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "The next or the previous control of the window, round from the last "
                       "to the first.")},
    {"lblArrowKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Arrow keys"), "lblArrows",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Move the cursor that has the focus by its smallest step; Up and Right "
                       "raise its reading. Among the isotopes, choose the next or the previous "
                       "one.")},
    {"lblFineKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Ctrl+arrow keys"), "lblFine",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Move a cursor by a thousandth of ratio, or by a hundredth of the time "
                       "axis's unit.")},
    {"lblPageKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Page Up, Page Down"), "lblPage",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Move a cursor by a hundredth of ratio, or by a tenth of the time axis's "
                       "unit.")},
    {"lblTickKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Ctrl+Page Up, Ctrl+Page Down"), "lblTick",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Move a cursor to the next tick of its axis: a tenth of ratio, or a whole "
                       "unit of time.")},
    {"lblEndKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Home, End"), "lblEnds",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Move a cursor to the top or the bottom of the ratio axis, to the start or "
                       "the end of the time axis.")},
    {"lblPressKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Space, Enter"), "lblPress",
     QT_TRANSLATE_NOOP("KeyboardPage", "Press the button that has the focus, or open the link.")},
    {"lblAnswerKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Enter in the Time box"), "lblAnswer",
     QT_TRANSLATE_NOOP("KeyboardPage", "In the practice, check the answer written there.")},
    {"lblHelpKeys", QT_TRANSLATE_NOOP("KeyboardPage", "F1"), "lblHelp",
     QT_TRANSLATE_NOOP("KeyboardPage", "Open the help of the window in front.")},
    {"lblMenuKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Alt"), "lblMenu",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Reach the menu bar; the arrow keys move along it, Enter chooses.")},
    {"lblWindowKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Ctrl+Tab"), "lblWindow",
     QT_TRANSLATE_NOOP("KeyboardPage", "Bring the next window to the front.")},
    {KeyboardPage::PlayCurveKeyLabel, "", "lblPlayCurve",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Play the whole curve as sound, from left to right; any key stops it.")},
    {KeyboardPage::SoundKeyLabel, "", "lblSound",
     QT_TRANSLATE_NOOP("KeyboardPage",
                       "Switch the curve's sound on or off: a tone that follows the curve as "
                       "the cursors move.")},
    {KeyboardPage::PageKeyLabel, "", "lblKeys",
     QT_TRANSLATE_NOOP("KeyboardPage", "Open this page from any window.")},
    {"lblCloseKeys", QT_TRANSLATE_NOOP("KeyboardPage", "Esc"), "lblClose",
     QT_TRANSLATE_NOOP("KeyboardPage", "Close this page, or the About box.")},
};

std::vector<ControlSpec> labels()
{
    std::vector<ControlSpec> rows{{
        .name = "lblTitle",
        .kind = ControlKind::Label,
        .text = QT_TRANSLATE_NOOP("KeyboardPage", "The keys of Radovezu"),
        .rect = {KeysLeft, 240, WhatLeft + WhatWidth - KeysLeft, 495},
        .font = Font{.face = Face::MsSansSerif, .points = 13.5, .bold = true},
    }};
    int top = FirstRow;
    for (const Row &row : Rows) {
        rows.push_back(helpText(row.keysName, row.keys, {KeysLeft, top, KeysWidth, RowHeight}));
        rows.push_back({.name = row.whatName,
                        .kind = ControlKind::Label,
                        .text = row.what,
                        .rect = {WhatLeft, top, WhatWidth, RowHeight},
                        .font = WhatFont});
        top += RowHeight;
    }
    return rows;
}

} // namespace

KeyboardPage::KeyboardPage(QWidget *parent)
    : Form(FormDesign{.name = Name,
                      .context = "KeyboardPage",
                      .caption = QT_TRANSLATE_NOOP("KeyboardPage", "Keyboard"),
                      .back = White,
                      .fore = Black,
                      .font = {.face = Face::MsSansSerif, .points = 12, .bold = true},
                      .state = WindowState::Maximized},
           parent)
{
    build(labels());
    makeReadable(this);
    // Esc leaves the page as its Exit does.
    setMenu({{HelpPage::ExitMenu, QT_TRANSLATE_NOOP("KeyboardPage", "Exit"),
              [this] { emit exitRequested(); }, "Esc"}});
    // The keys as the windows that take them define them, named as the keyboard names them.
    for (const auto &[label, key] :
         {std::pair{PageKeyLabel, sessions::spoken::KeyboardPageKey},
          std::pair{PlayCurveKeyLabel, sessions::PlotWindow::PlayCurveKey},
          std::pair{SoundKeyLabel, sessions::PlotWindow::SoundKey}})
        bind<Label>(label)->setText(sessions::spoken::keyName(key));
}

} // namespace radovezu::shell
