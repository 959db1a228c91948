#pragma once

#include "sessions/Keys.h"
#include "toolkit/Form.h"

#include <span>

namespace radovezu::shell {

// A page of help text: white, maximized, with a menu that only leaves it.
class HelpPage : public toolkit::Form {
    Q_OBJECT
public:
    // The design's name of the menu's one entry, which leaves the page.
    static constexpr char ExitMenu[] = "mnuExit";

    // The page's texts are kept in the catalogue under context; exitCaption is its menu's
    // one entry. Its labels end with the line of keys (KeysLineLabel), which names the keys
    // this computer can use.
    HelpPage(const char *name, const char *context, const char *caption,
             std::span<const toolkit::ControlSpec> labels, const char *exitCaption,
             const sessions::keys::Abilities &here, QWidget *parent = nullptr);

protected:
    // A page's labels are named Label1, Label2 and so on, with a few of their own names.
    toolkit::Label *label(const char *name) const;
};

// A line of help in the page's font.
constexpr toolkit::ControlSpec helpText(const char *name, const char *text, toolkit::TwipRect rect)
{
    return {.name = name, .kind = toolkit::ControlKind::Label, .text = text, .rect = rect};
}

// A line of help that a screen reader says in other words: the design's text without the
// punctuation (a closing colon) that it would read out.
constexpr toolkit::ControlSpec spokenAs(toolkit::ControlSpec row, const char *spoken)
{
    row.accessibleName = spoken;
    return row;
}

// A line of help set off in italics: the maker's details, the rating scale.
constexpr toolkit::ControlSpec helpItalic(const char *name, const char *text,
                                          toolkit::TwipRect rect)
{
    return {.name = name,
            .kind = toolkit::ControlKind::Label,
            .text = text,
            .rect = rect,
            .font = toolkit::Font{
                .face = toolkit::Face::MsSansSerif, .points = 12, .bold = true, .italic = true}};
}

// The "Directions" heading the session help pages open with, in the page's own words.
toolkit::ControlSpec directionsHeading(const char *name, const char *text, toolkit::TwipRect rect);

} // namespace radovezu::shell
