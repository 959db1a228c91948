#include "WelcomePage.h"

#include "KeysLine.h"
#include "Maker.h"
#include "toolkit/AccessibleWindows.h"
#include "toolkit/Controls.h"

namespace radovezu::shell {

namespace {

using namespace toolkit;

// Bold italic Times New Roman at the given size; the form's own font is bold but not italic.
constexpr Font Serif(double points)
{
    return {.face = Face::TimesNewRoman, .points = points, .bold = true, .italic = true};
}

constexpr FormDesign Design{
    .name = "frmWelcome",
    .context = "WelcomePage",
    .caption = QT_TRANSLATE_NOOP("WelcomePage", "Welcome"),
    .back = Color(192, 255, 255),
    .fore = SystemColor::WindowText,
    .font = {.face = Face::TimesNewRoman, .points = 20.25, .bold = true},
    .state = WindowState::Maximized,
    .controlBox = false,
    .minButton = false,
};

const ControlSpec Controls[] = {
    {.name = WelcomePage::TitleLabel,
     .kind = ControlKind::Label,
     .text = "Radovezu",
     .rect = {1920, 1920, 8655, 1215},
     .font = Serif(48)},
    {.name = WelcomePage::VersionLabel,
     .kind = ControlKind::Label,
     .text = QT_TRANSLATE_NOOP("WelcomePage", "Version 2.0"),
     .rect = {2880, 4320, 6495, 495},
     .font = Serif(22.5),
     .align = Align::Centre},
    {.name = "Label4",
     .kind = ControlKind::Label,
     .text = maker::Copyright,
     .rect = {3840, 5400, 5175, 495},
     .font = Serif(14.25)},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .text = maker::Name,
     .rect = {4560, 6720, 3735, 495},
     .font = Serif(14.25)},
    {.name = KeysLineLabel,
     .kind = ControlKind::Label,
     .rect = {1440, 7920, 9615, 1095},
     .font = Serif(14.25),
     .align = Align::Centre},
};

} // namespace

WelcomePage::WelcomePage(const sessions::keys::Abilities &here, QWidget *parent)
    : Form(Design, parent)
{
    // build comes first, since the labels bound below by their design names are made by it.
    build(Controls);
    showKeysLine(bind<Label>(KeysLineLabel), here);
    makeReadable(this);
    m_version = bind<Label>(VersionLabel);
}

void WelcomePage::showVersion(const QString &versionLine)
{
    // m_version is set in the constructor, so this may be called at any time after it.
    m_version->setText(versionLine);
}

} // namespace radovezu::shell
