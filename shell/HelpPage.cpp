#include "HelpPage.h"

#include "toolkit/Controls.h"

namespace radovezu::shell {

using namespace toolkit;

HelpPage::HelpPage(const char *name, const char *caption, std::span<const ControlSpec> labels,
                   QWidget *parent)
    : Form(FormDesign{.name = name,
                      .caption = caption,
                      .back = White,
                      .font = {.face = Face::MsSansSerif, .points = 12, .bold = true},
                      .state = WindowState::Maximized},
           parent)
{
    build(labels);
    setMenu({{"mnuExit", "Exit", [this] { emit exitRequested(); }}});
}

Label *HelpPage::label(const char *name) const
{
    return control<Label>(name);
}

ControlSpec directionsHeading(const char *name, TwipRect rect)
{
    return {.name = name,
            .kind = ControlKind::Label,
            .text = "Directions",
            .rect = rect,
            .font = Font{.face = Face::MsSansSerif, .points = 13.5, .bold = true},
            .back = SystemColor::CaptionText};
}

} // namespace radovezu::shell
