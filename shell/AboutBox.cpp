/*
 * Lays out and fills the About box: a fixed dialog holding an icon, title, version, description,
 * link and notice labels, OK and System Info buttons, and an etched separator. The constructor
 * builds the controls, binds them by name and connects the buttons. load fills in the texts, and
 * once control returns to the event loop it offers the box to a screen reader. OK emits
 * exitRequested rather than closing the box itself; System Info tries the desktop's tool and shows
 * a message when that fails.
 */
#include "AboutBox.h"

#include "LinkLabel.h"
#include "Maker.h"
#include "ProgramIdentity.h"
#include "SystemInfo.h"
#include "VersionLine.h"
#include "toolkit/AccessibleWindows.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QCoreApplication>
#include <QTimer>

namespace radovezu::shell {

namespace {

using namespace toolkit;

// The size is fixed, and there is no control box and no minimize or maximize button, so the way
// out is OK, which is also the cancel button.
constexpr FormDesign Design{
    .name = "frmAbout",
    .context = "AboutBox",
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

// OK is both the default and the cancel button, so Enter and Escape both press it.
const ControlSpec Controls[] = {
    {.name = AboutBox::IconPicture,
     .kind = ControlKind::PictureBox,
     .rect = {120, 240, 1305, 1125},
     .back = Color(192, 192, 192),
     .autoSize = true,
     .accessibleName = QT_TRANSLATE_NOOP("AboutBox", "Program icon")},
    label(AboutBox::TitleLabel, {1650, 240, 3135, 480}),
    label(AboutBox::VersionLabel, {1650, 780, 4095, 225}),
    label(AboutBox::DescriptionLabel, {1650, 1125, 2895, 1050}),
    label(AboutBox::HomePageLink, {1560, 2400, 3135, 255}),
    label(AboutBox::NoticeLabel, {255, 2880, 3870, 825}),
    {.name = AboutBox::OkButton,
     .kind = ControlKind::CommandButton,
     .text = QT_TRANSLATE_NOOP("AboutBox", "OK"),
     .rect = {4245, 2880, 1467, 345},
     .isDefault = true,
     .isCancel = true},
    {.name = AboutBox::SystemInfoButton,
     .kind = ControlKind::CommandButton,
     .text = QT_TRANSLATE_NOOP("AboutBox", "&System Info..."),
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

AboutBox::AboutBox(DesktopServices &desktop, QWidget *parent)
    : Form(Design, parent)
    , m_desktop(desktop)
{
    // build runs first, so every bind below finds its control by name.
    build(Controls, Lines);
    makeReadable(this);
    m_icon = bind<PictureBox>(IconPicture);
    m_title = bind<Label>(TitleLabel);
    m_version = bind<Label>(VersionLabel);
    m_description = bind<Label>(DescriptionLabel);
    m_link = bind<Label>(HomePageLink);
    m_notice = bind<Label>(NoticeLabel);
    // The icon's name is converted from Latin-1 before it is set as the picture.
    m_icon->setPicture(QString::fromLatin1(identity::Icon));
    connect(bind<CommandButton>(OkButton), &CommandButton::clicked, this, &AboutBox::exitRequested);
    connect(bind<CommandButton>(SystemInfoButton), &CommandButton::clicked, this,
            &AboutBox::startSystemInformation);
}

void AboutBox::load()
{
    m_version->setText(versionLine());
    m_title->setText(applicationTitle());
    setWindowTitle(QCoreApplication::translate("AboutBox", "About %1").arg(applicationTitle()));
    m_description->setText(
        QStringList{QString::fromUtf8(maker::Copyright), QString(), QString::fromUtf8(maker::Name),
                    QString::fromUtf8(maker::Street), QString::fromUtf8(maker::City)}
            .join(QLatin1Char('\n')));
    // The notice is looked up for translation in the AboutBox context, with the maker's text as
    // the key.
    m_notice->setText(QCoreApplication::translate("AboutBox", maker::Notice));
    makeLinkLabel(m_link, maker::HomePage, m_desktop);
    // OK has the keyboard, as the box is designed; a screen reader starts on the box's
    // text, once the box has given OK the focus.
    QTimer::singleShot(0, this, [this] { offerForReading(this); });
}

// The message appears only when startSystemInformationTool returns false. The box stays open in
// either case.
void AboutBox::startSystemInformation()
{
    if (!startSystemInformationTool(m_desktop))
        showMessageBox(this, QCoreApplication::translate(
                                 "AboutBox", "System Information Is Unavailable At This Time"));
}

} // namespace radovezu::shell
