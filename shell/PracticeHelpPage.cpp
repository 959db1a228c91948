/*
 * Builds the practice help window from a fixed table of labels. The table, with the window's
 * design name, translation context, caption and exit text, is handed to HelpPage. The labels are
 * the directions heading, six numbered steps, the five grades of the percent-error scale in
 * italics, and a last label left empty here for the keys line.
 */
#include "PracticeHelpPage.h"

#include "KeysLine.h"

namespace radovezu::shell {

namespace {

using namespace toolkit;

// Texts are marked with QT_TRANSLATE_NOOP, so they stay English in the table and are looked up
// later under the PracticeHelpPage context. The English text is the catalogue's key, so any change
// to a text, even to its spaces, leaves it untranslated until the catalogue follows.
const ControlSpec Labels[] = {
    directionsHeading("Label12", QT_TRANSLATE_NOOP("PracticeHelpPage", "Directions"),
                      {4200, 120, 2055, 375}),
    helpText(
        "Label1",
        QT_TRANSLATE_NOOP("PracticeHelpPage", "1. Click the Make Sample button.Plot the graph."),
        {1680, 720, 7935, 375}),
    helpText(
        "Label2",
        QT_TRANSLATE_NOOP("PracticeHelpPage", "2. Set the vertical scale using the Ratio value."),
        {1680, 1320, 6255, 495}),
    helpText("Label11",
             QT_TRANSLATE_NOOP("PracticeHelpPage",
                               "3. Move the horizontal scale until it intersects the graph."),
             {1680, 2040, 7695, 495}),
    helpText("Label3",
             QT_TRANSLATE_NOOP(
                 "PracticeHelpPage",
                 "4. If the graph is erased while moving the lines, use the Re-Plot button."),
             {1680, 2880, 8415, 735}),
    helpText("Label4",
             QT_TRANSLATE_NOOP(
                 "PracticeHelpPage",
                 "5. When you think you have the exact value for the age of  the sample, click the "
                 "Check Answer button. The correct answer will be displayed in the box, and your "
                 "%Error will also be displayed."),
             {1680, 3720, 8535, 1095}),
    spokenAs(helpText("Label5", QT_TRANSLATE_NOOP("PracticeHelpPage", "6. %Error Scale:"),
                      {1680, 4920, 6735, 375}),
             QT_TRANSLATE_NOOP("PracticeHelpPage", "6. %Error Scale")),
    helpItalic(PracticeHelpPage::ExpertGrade,
               QT_TRANSLATE_NOOP("PracticeHelpPage", "Expert                0 to 2.0"),
               {2880, 5520, 4215, 615}),
    helpItalic("Label9", QT_TRANSLATE_NOOP("PracticeHelpPage", "Excellent         2.1 to 5.0"),
               {2880, 6000, 3855, 375}),
    helpItalic("Label6", QT_TRANSLATE_NOOP("PracticeHelpPage", "Good              5.1 to 8.0"),
               {2880, 6480, 4935, 375}),
    helpItalic("Label7", QT_TRANSLATE_NOOP("PracticeHelpPage", "Fair                8.1 to 10.0"),
               {2880, 6960, 4935, 375}),
    helpItalic("Label10", QT_TRANSLATE_NOOP("PracticeHelpPage", "Poor              10.1 to 15.0"),
               {2880, 7440, 4935, 375}),
    helpText(KeysLineLabel, "", {1680, 8040, 8535, 855}),
};

} // namespace

// Everything the page shows comes from the table; here is passed on to HelpPage unchanged.
PracticeHelpPage::PracticeHelpPage(const sessions::keys::Abilities &here, QWidget *parent)
    : HelpPage("frmHelp4", "PracticeHelpPage",
               QT_TRANSLATE_NOOP("PracticeHelpPage", "Help Exercises"), Labels,
               QT_TRANSLATE_NOOP("PracticeHelpPage", "Exit"), here, parent)
{
}

} // namespace radovezu::shell
