/*
 * Gives every help page the same frame: a white, maximized form in bold 12-point MS Sans Serif,
 * its labels built from the caller's table, a keys line, and a one-entry menu that emits
 * exitRequested.
 */
#include "HelpPage.h"

#include "KeysLine.h"
#include "toolkit/AccessibleWindows.h"
#include "toolkit/Controls.h"

namespace radovezu::shell {

using namespace toolkit;

HelpPage::HelpPage(const char *name, const char *context, const char *caption,
                   std::span<const ControlSpec> labels, const char *exitCaption,
                   const sessions::keys::Abilities &here, QWidget *parent)
    : Form(FormDesign{.name = name,
                      .context = context,
                      .caption = caption,
                      .back = White,
                      .font = {.face = Face::MsSansSerif, .points = 12, .bold = true},
                      .state = WindowState::Maximized},
           parent)
{
    // Labels must exist before showKeysLine binds KeysLineLabel, so every table passed in needs
    // that label.
    build(labels);
    showKeysLine(label(KeysLineLabel), here);
    makeReadable(this);
    setMenu({{ExitMenu, exitCaption, [this] { emit exitRequested(); }}});
}

Label *HelpPage::label(const char *name) const
{
    return bind<Label>(name);
}

ControlSpec directionsHeading(const char *name, const char *text, TwipRect rect)
{
    // Like helpText, but 13.5-point bold on the caption-text colour.
    return {.name = name,
            .kind = ControlKind::Label,
            .text = text,
            .rect = rect,
            .font = Font{.face = Face::MsSansSerif, .points = 13.5, .bold = true},
            .back = SystemColor::CaptionText};
}

} // namespace radovezu::shell
