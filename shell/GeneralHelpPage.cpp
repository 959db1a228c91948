/*
 * Builds the general help page from a fixed table of labels, then fills in what the table cannot
 * hold. The constructor appends the maker's name to the designer line and gives the page a spoken
 * name without the caption's dashes. Load later turns the catalogue label into a link that opens
 * through the desktop services, which are held by reference and so must outlive the page.
 */
#include "GeneralHelpPage.h"

#include "KeysLine.h"
#include "LinkLabel.h"
#include "Maker.h"
#include "toolkit/Controls.h"

#include <QCoreApplication>

namespace radovezu::shell {

namespace {

using namespace toolkit;

// Rectangles are in twips as left, top, width, height; the keys line's empty text is filled by the
// base constructor, and the catalogue link has no text until load sets its address.
const ControlSpec Labels[] = {
    helpText("Label1", "", {720, 360, 7455, 255}),
    helpText("Label2",
             QT_TRANSLATE_NOOP("GeneralHelpPage",
                               "2. Select either the Demonstration or the Practice session."),
             {720, 960, 6855, 615}),
    spokenAs(helpText("Label3",
                      QT_TRANSLATE_NOOP("GeneralHelpPage", "3. Other software is available at:  "),
                      {720, 1800, 4215, 375}),
             QT_TRANSLATE_NOOP("GeneralHelpPage", "3. Other software is available at")),
    {.name = GeneralHelpPage::CatalogueLink,
     .kind = ControlKind::Label,
     .rect = {5040, 1800, 4575, 375},
     .back = SystemColor::CaptionText},
    helpText(GeneralHelpPage::DesignerLabel,
             QT_TRANSLATE_NOOP("GeneralHelpPage", "4. This program was designed by "),
             {720, 2280, 8055, 375}),
    spokenAs(helpText("Label5", QT_TRANSLATE_NOOP("GeneralHelpPage", "5. Direct all questions to:"),
                      {720, 2880, 5415, 255}),
             QT_TRANSLATE_NOOP("GeneralHelpPage", "5. Direct all questions to")),
    helpItalic("Label6", maker::Name, {2040, 3480, 4215, 255}),
    helpItalic("Label7", maker::Street, {2040, 3840, 3015, 495}),
    helpItalic("Label8", maker::City, {2040, 4200, 1575, 375}),
    helpItalic("Label9", maker::Telephone, {2040, 4560, 1935, 375}),
    helpText(KeysLineLabel, "", {720, 5400, 8895, 855}),
};

} // namespace

GeneralHelpPage::GeneralHelpPage(DesktopServices &desktop, const sessions::keys::Abilities &here,
                                 QWidget *parent)
    : HelpPage("frmHelp1", "GeneralHelpPage",
               QT_TRANSLATE_NOOP("GeneralHelpPage", "Help 1 -- General Information"), Labels,
               QT_TRANSLATE_NOOP("GeneralHelpPage", "Exit"), here, parent)
    , m_desktop(desktop)
{
    // The name is appended to whatever text the label holds once built, so the trailing space in
    // its design text keeps the two apart.
    Label *designedBy = label(DesignerLabel);
    designedBy->setText(designedBy->text() + QString::fromUtf8(maker::Name));
    // The caption's double dash would be read out; the page and the frame's name say it
    // as words.
    setAccessibleName(
        QCoreApplication::translate("GeneralHelpPage", "Help 1, General Information"));
}

void GeneralHelpPage::load()
{
    // The address becomes the label's text, and each click opens that text through m_desktop.
    makeLinkLabel(label(CatalogueLink), maker::CataloguePage, m_desktop);
}

} // namespace radovezu::shell
