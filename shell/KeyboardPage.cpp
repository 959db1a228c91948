#include "KeyboardPage.h"

#include "HelpPage.h"
#include "sessions/Keys.h"
#include "toolkit/AccessibleWindows.h"
#include "toolkit/Controls.h"

#include <QMetaEnum>

#include <iterator>
#include <vector>

namespace radovezu::shell {

namespace {

using namespace toolkit;
namespace keys = sessions::keys;

// Keys in the page's bold font on the left, what they do in a regular one beside them;
// a row has room for two lines of its text and a line between rows.
constexpr int KeysLeft = 720;
constexpr int KeysWidth = 3600;
constexpr int WhatLeft = 4440;
constexpr int WhatWidth = 9600;
constexpr int FirstRow = 960;
constexpr int RowHeight = 870;
constexpr Font WhatFont{.face = Face::MsSansSerif, .points = 12};

} // namespace

KeyboardPage::KeyboardPage(const keys::Abilities &here, QWidget *parent)
    : Form(FormDesign{.name = Name,
                      .context = "KeyboardPage",
                      .caption = QT_TRANSLATE_NOOP("KeyboardPage", "Keyboard"),
                      .back = White,
                      .fore = Black,
                      .font = {.face = Face::MsSansSerif, .points = 12, .bold = true},
                      .state = WindowState::Maximized},
           parent)
{
    std::vector<ControlSpec> rows{{
        .name = "lblTitle",
        .kind = ControlKind::Label,
        .text = QT_TRANSLATE_NOOP("KeyboardPage", "The keys of Radovezu"),
        .rect = {KeysLeft, 240, WhatLeft + WhatWidth - KeysLeft, 495},
        .font = Font{.face = Face::MsSansSerif, .points = 13.5, .bold = true},
    }};
    // A row for each entry of the program's table of keys that the computer can use, the
    // keys named after the page is built, in words of the user's language.
    std::vector<QByteArray> names;
    names.reserve(2 * std::size(keys::Table));
    int top = FirstRow;
    for (const keys::Key &row : keys::Table) {
        if (!keys::isOffered(row, here))
            continue;
        const QByteArray &keysName = names.emplace_back(keysLabel(row.action));
        const QByteArray &whatName = names.emplace_back(whatLabel(row.action));
        rows.push_back(helpText(keysName.constData(), "", {KeysLeft, top, KeysWidth, RowHeight}));
        rows.push_back({.name = whatName.constData(),
                        .kind = ControlKind::Label,
                        .text = row.what,
                        .rect = {WhatLeft, top, WhatWidth, RowHeight},
                        .font = WhatFont});
        top += RowHeight;
    }
    build(rows);
    for (const keys::Key &row : keys::Table) {
        if (!keys::isOffered(row, here))
            continue;
        // A name shown with an abbreviation ("Re Pág") is said in full words.
        auto *label = bind<Label>(keysLabel(row.action).constData());
        label->setText(keys::name(row));
        const QString spoken = keys::spokenName(row);
        label->setAccessibleName(spoken != label->text() ? spoken : QString());
    }
    // Every row's texts a little lower, the same in every language, for the accent of a
    // capital ("Échap") to draw inside its row.
    const auto labels = findChildren<Label *>(Qt::FindDirectChildrenOnly);
    for (Label *label : labels)
        label->makeRoomForAccents();
    makeReadable(this);
    // Esc leaves the page as its Exit does.
    setMenu({{HelpPage::ExitMenu, QT_TRANSLATE_NOOP("KeyboardPage", "Exit"),
              [this] { emit exitRequested(); }, keys::keysOf(keys::Action::LeavePage)}});
}

QByteArray KeyboardPage::whatLabel(keys::Action action)
{
    return "lbl" + QByteArray(QMetaEnum::fromType<keys::Action>().valueToKey(int(action)));
}

QByteArray KeyboardPage::keysLabel(keys::Action action)
{
    return whatLabel(action) + "Keys";
}

} // namespace radovezu::shell
