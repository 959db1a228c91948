#include "frmAbout.h"

#include "LinkLabel.h"
#include "Maker.h"
#include "ProgramIdentity.h"
#include "SystemInfo.h"
#include "VersionLine.h"
#include "WindowNames.h"
#include "toolkit/Application.h"
#include "toolkit/FrameWindow.h"

namespace radovezu::shell {

namespace {

using namespace toolkit;

constexpr FormDesign Design{
    .name = "frmAbout",
    .back = Color(192, 192, 192),
    .fore = Black,
    .border = Border::FixedDialog,
    .controlBox = false,
    .minButton = false,
    .maxButton = false,
    .width = 5865,
    .height = 4125,
};

constexpr ControlSpec label(const char *name, TwipRect rect)
{
    return {.name = name, .kind = ControlKind::Label, .rect = rect};
}

const ControlSpec Controls[] = {
    {.name = "picIcon",
     .kind = ControlKind::PictureBox,
     .rect = {120, 240, 1305, 1125},
     .back = Color(192, 192, 192),
     .autoSize = true},
    label("lblTitle", {1650, 240, 3135, 480}),
    label("lblVersion", {1650, 780, 4095, 225}),
    label("lblDescription", {1650, 1125, 2895, 1050}),
    label("lblLink", {1560, 2400, 3135, 255}),
    label("lblDisclaimer", {255, 2880, 3870, 825}),
    {.name = "cmdOK",
     .kind = ControlKind::CommandButton,
     .text = "OK",
     .rect = {4245, 2880, 1467, 345},
     .isDefault = true,
     .isCancel = true},
    {.name = "cmdSysInfo",
     .kind = ControlKind::CommandButton,
     .text = "&System Info...",
     .rect = {4260, 3315, 1452, 345}},
};

// An etched separator: a grey line with a white one under it.
const LineSpec Lines[] = {
    {.name = "Line1(0)", .x1 = 240, .y1 = 2760, .x2 = 5657, .y2 = 2760, .color = White, .width = 2},
    {.name = "Line1(1)",
     .x1 = 225,
     .y1 = 2760,
     .x2 = 5657,
     .y2 = 2760,
     .color = Color(128, 128, 128)},
};

} // namespace

frmAbout::frmAbout(Platform &platform, QWidget *parent)
    : Form(Design, parent)
    , m_platform(platform)
{
    // build makes every control and line before the lookups below find them by name.
    build(Controls, Lines);
    picIcon = control<PictureBox>("picIcon");
    lblTitle = control<Label>("lblTitle");
    lblVersion = control<Label>("lblVersion");
    lblDescription = control<Label>("lblDescription");
    lblLink = control<Label>("lblLink");
    lblDisclaimer = control<Label>("lblDisclaimer");
    cmdOK = control<CommandButton>("cmdOK");
    cmdSysInfo = control<CommandButton>("cmdSysInfo");
    picIcon->setPicture(QString::fromLatin1(identity::Icon));
    connect(cmdOK, &CommandButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &CommandButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::load()
{
    // The welcome page is closed while the box is open; cmdOK_Click opens it again.
    frame()->close(names::Welcome);
    lblVersion->setCaption(versionLine());
    lblTitle->setCaption(applicationTitle());
    setCaption(QStringLiteral("About ") + applicationTitle());
    lblDescription->setCaption(
        QStringList{QString::fromUtf8(maker::Copyright), QString(), QString::fromUtf8(maker::Name),
                    QString::fromUtf8(maker::Street), QString::fromUtf8(maker::City)}
            .join(QStringLiteral("\r\n")));
    lblDisclaimer->setCaption(QString::fromUtf8(maker::Notice));
    // The link opens the maker's home page through the same platform the box was given.
    makeLinkLabel(lblLink, maker::HomePage, m_platform);
}

void frmAbout::StartSysInfo()
{
    // Where the tool cannot be started, a message box says so and nothing else changes.
    if (!StartSystemInformationTool(m_platform))
        messageBox(this, QStringLiteral("System Information Is Unavailable At This Time"));
}

void frmAbout::cmdOK_Click()
{
    // The frame is taken before closeForm, because the welcome page is opened through it after the
    // box has closed.
    FrameWindow *frameWindow = frame();
    closeForm();
    frameWindow->open(names::Welcome);
}

} // namespace radovezu::shell
