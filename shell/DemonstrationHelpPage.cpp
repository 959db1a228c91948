/*
 * Supplies the demonstration help page: a heading, five numbered direction labels and a keys line,
 * which go to HelpPage together with the window name, caption and Exit text. load then replaces
 * the second direction with a text telling the student that the age is read on the horizontal
 * scale.
 */
#include "DemonstrationHelpPage.h"

#include "KeysLine.h"
#include "toolkit/Controls.h"

#include <QCoreApplication>

namespace radovezu::shell {

namespace {

using namespace toolkit;

// The second direction is named ReadingDirection so that load can find it. Its text here is what
// the label holds only until load replaces it.
const ControlSpec Labels[] = {
    directionsHeading("Label4", QT_TRANSLATE_NOOP("DemonstrationHelpPage", "Directions"),
                      {3960, 240, 1815, 375}),
    helpText(
        "Label1",
        QT_TRANSLATE_NOOP(
            "DemonstrationHelpPage",
            "1. Radovezu is a method which is used to determine the age of a sample. Usually the "
            "ratio of carbon 14 to carbon 12 is used for most organic samples. However, other "
            "isotope ratios can be used."),
        {1200, 1080, 7815, 1335}),
    helpText(
        DemonstrationHelpPage::ReadingDirection,
        QT_TRANSLATE_NOOP(
            "DemonstrationHelpPage",
            "2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect "
            "the graph. Compare your value with the exact value."),
        {1200, 2640, 9015, 735}),
    helpText("Label3",
             QT_TRANSLATE_NOOP("DemonstrationHelpPage",
                               "3.You may select other samples to experiment with.Graphic "
                               "solutions contain errors. "),
             {1200, 3600, 9015, 975}),
    helpText("Label6",
             QT_TRANSLATE_NOOP("DemonstrationHelpPage",
                               "4. If the graph is erased while you are moving the red lines, it "
                               "can be re-plotted using the re-plot button."),
             {1200, 4560, 8175, 855}),
    helpText("Label7",
             QT_TRANSLATE_NOOP("DemonstrationHelpPage",
                               "5. Use the CLEAR button to clear the plot in preparation for a "
                               "next demonstration."),
             {1200, 5520, 8055, 975}),
    helpText(KeysLineLabel, "", {1200, 6480, 9015, 855}),
};

} // namespace

// here and parent are passed through to HelpPage unchanged.
DemonstrationHelpPage::DemonstrationHelpPage(const sessions::keys::Abilities &here, QWidget *parent)
    : HelpPage("frmHelp2", "DemonstrationHelpPage",
               QT_TRANSLATE_NOOP("DemonstrationHelpPage", "Help Demonstrations"), Labels,
               QT_TRANSLATE_NOOP("DemonstrationHelpPage", "Exit"), here, parent)
{
}

// The replacement text is translated in this page's context when load runs, so it follows the
// language in effect at that time.
void DemonstrationHelpPage::load()
{
    label(ReadingDirection)
        ->setText(QCoreApplication::translate(
            "DemonstrationHelpPage",
            "2.Set the ratio on the vertical scale. Adjust the horizontal scale until it intersect "
            "the graph. The age of the sample is given on the horizontal scale."));
}

} // namespace radovezu::shell
