/*
 * Builds the practice window on PlotWindow from a form design and a control list addressed by
 * design names. The constructor looks up the error box and two buttons by name, sets a Help and
 * Exit menu and a fixed tab order, and wires three buttons to handlers. load has the module load
 * the practice sample and shows its ratio in Text1. The plot and sample handlers return early when
 * applySelectionAndLetEventsRun fails, and both have the module show the practice age; checking
 * the answer is left wholly to the module.
 */
#include "frmPlot1a.h"

#include "IsotopeOptions.h"
#include "model/Module1.h"
#include "model/NumberText.h"
#include "shell/WindowNames.h"
#include "toolkit/FrameWindow.h"

#include <vector>

namespace radovezu::sessions {

namespace {

using namespace toolkit;

// The regular weight of the design font, used by the buttons and by the two readout boxes that set
// a font.
constexpr Font Regular{.face = Face::MsSansSerif, .points = 8.25};

constexpr FormDesign Design{
    .name = "frmPlot1a",
    .caption = "Radovezu Practice",
    .back = Color(255, 255, 192),
    .font = {.face = Face::MsSansSerif, .points = 8.25, .bold = true},
    .state = WindowState::Maximized,
};

constexpr ControlSpec button(const char *name, const char *text, TwipRect rect)
{
    return {.name = name,
            .kind = ControlKind::CommandButton,
            .text = text,
            .rect = rect,
            .font = Regular};
}

// Lists the controls in order: captions and boxes, then the isotope options placed from 7440, 120,
// then the four buttons.
std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> rows{
        {.name = "Label15",
         .kind = ControlKind::Label,
         .text = "Experimental Ratio",
         .rect = {3960, 120, 1095, 375},
         .align = Align::Centre},
        {.name = "Text5",
         .kind = ControlKind::TextBox,
         .rect = {4200, 720, 855, 375},
         .font = Regular,
         .back = White,
         .accessibleName = "Experimental Ratio"},
        {.name = "Label14",
         .kind = ControlKind::Label,
         .text = "Time",
         .rect = {4320, 1200, 735, 255}},
        {.name = "Text6",
         .kind = ControlKind::TextBox,
         .rect = {4200, 1440, 855, 375},
         .font = Regular,
         .accessibleName = "Time, your answer"},
        {.name = "Label5",
         .kind = ControlKind::Label,
         .text = "Actual Ratio",
         .rect = {5280, 120, 735, 375},
         .align = Align::Centre},
        {.name = "Text1",
         .kind = ControlKind::TextBox,
         .rect = {5280, 720, 735, 375},
         .accessibleName = "Actual Ratio"},
        {.name = "Time",
         .kind = ControlKind::Label,
         .text = "Time(Age)",
         .rect = {5280, 1200, 855, 375}},
        {.name = "Text2",
         .kind = ControlKind::TextBox,
         .rect = {5280, 1440, 735, 405},
         .accessibleName = "Time(Age)"},
        {.name = "Label11",
         .kind = ControlKind::Label,
         .text = "% Error",
         .rect = {6240, 120, 735, 255}},
        {.name = "Text3",
         .kind = ControlKind::TextBox,
         .rect = {6240, 720, 735, 375},
         .accessibleName = "% Error"},
    };
    const auto options = isotopeOptions(7440, 120);
    rows.insert(rows.end(), options.begin(), options.end());
    const ControlSpec buttons[] = {
        button("Command2", "Plot/Re-Plot", {10440, 120, 1095, 615}),
        button("cmdClear", "Clear Plot", {10440, 840, 1095, 495}),
        button("Command3", "Get A Sample", {10440, 1440, 1095, 495}),
        button("Command1", "Check Answer", {10440, 2040, 1095, 495}),
    };
    rows.insert(rows.end(), std::begin(buttons), std::end(buttons));
    return rows;
}

} // namespace

// control<> finds each control by its design name once the base has built them, so these names
// must match the ones in controls().
frmPlot1a::frmPlot1a(model::Module1 &module)
    : PlotWindow(Design, graph::Variant::Practice, controls(), module)
{
    Text3 = control<TextBox>("Text3");
    Command1 = control<CommandButton>("Command1");
    Command3 = control<CommandButton>("Command3");
    // Help is bound to F1 and opens the practice help page through the frame by its shell name.
    // Exit goes through exitToWelcome.
    setMenu({
        {"mnuHelp", "Help", [this] { frame()->open(shell::names::PracticeHelp); }, "F1"},
        {"mnuExit", "Exit", [this] { exitToWelcome(); }},
    });
    // Tab order is given by design name: the vertical scroll, then the boxes, the options in the
    // listed order and the buttons, ending on the horizontal scroll.
    setTabOrder({"VScroll1", "Text5", "Text6", "Text1", "Text2", "Text3", "Option4", "Option3",
                 "Option2", "Option1", "Option5", "Option6", "Command2", "cmdClear", "Command3",
                 "Command1", "HScroll1"});
    connect(Command2, &CommandButton::clicked, this, &frmPlot1a::Command2_Click);
    connect(Command3, &CommandButton::clicked, this, &frmPlot1a::Command3_Click);
    connect(Command1, &CommandButton::clicked, this, &frmPlot1a::Command1_Click);
}

void frmPlot1a::load()
{
    module().LoadPracticeSample();
    Text1->setText(QString::fromStdString(model::GeneralNumberText(module().record().SampleRatio)));
    placeOpeningCursor();
}

void frmPlot1a::Command2_Click()
{
    if (!applySelectionAndLetEventsRun())
        return;
    plotCurve();
    module().ShowPracticeAge(*this);
}

// Clears the error, exact age and answer boxes after the new sample's age is shown, so none of
// them still belongs to the previous sample.
void frmPlot1a::Command3_Click()
{
    if (!applySelectionAndLetEventsRun())
        return;
    module().DrawPracticeSample();
    module().ShowPracticeAge(*this);
    Text3->clear();
    Text2->clear();
    Text6->clear();
}

// Grading is done entirely by the module, which is given this window.
void frmPlot1a::Command1_Click()
{
    module().CheckAnswer(*this);
}

} // namespace radovezu::sessions
