/*
 * Builds the demonstration session window from a fixed design and a list of control specs, then
 * wires it as a PlotWindow. The specs give the two command buttons, the shared isotope frame with
 * its option buttons, and the experimental and actual readouts. The constructor settles the focus
 * order and the menu and connects Plot/Re-Plot to plot(). plot() plots the curve and then has the
 * model show the demonstration's age in this window.
 */
#include "DemonstrationWindow.h"

#include "IsotopeOptions.h"
#include "model/DatingModel.h"
#include "toolkit/Controls.h"

#include <vector>

namespace radovezu::sessions {

namespace {

using namespace toolkit;

// The form's own font is bold; controls given RegularFont override it, and the rest show it.
constexpr FormDesign Design{
    .name = "frmPlot1",
    .context = "DemonstrationWindow",
    .caption = QT_TRANSLATE_NOOP("DemonstrationWindow", "Radovezu Demonstration"),
    .back = Color(255, 192, 192),
    .font = {.face = Face::MsSansSerif, .points = 8.25, .bold = true},
    .state = WindowState::Maximized,
};

// Each rect is {x, y, width, height} in twips from the form's top-left corner.
std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> rows{
        {.name = PlotWindow::PlotButton,
         .kind = ControlKind::CommandButton,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Plot/Re-Plot"),
         .rect = {3360, 360, 1095, 615},
         .font = RegularFont},
        {.name = PlotWindow::ClearButton,
         .kind = ControlKind::CommandButton,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Clear Plot"),
         .rect = {3360, 1320, 1095, 495},
         .font = RegularFont},
    };
    // The frame's corner is at (4680, 120) and it is 2775 twips wide, so it ends at 7455, left of
    // the readouts' heading at 7800.
    const auto options = isotopeOptions(4680, 120);
    rows.insert(rows.end(), options.begin(), options.end());
    // The experimental readouts take the left column at 8040 and the actual values the right
    // column at 10080, each a caption above its box.
    const ControlSpec readouts[] = {
        {.name = "Label11",
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Experimental Values "),
         .rect = {7800, 240, 1455, 375},
         .align = Align::Centre},
        {.name = PlotWindow::RatioReadoutCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Ratio-Value"),
         .rect = {8040, 840, 975, 255}},
        {.name = PlotWindow::RatioReadoutBox,
         .kind = ControlKind::TextBox,
         .rect = {8040, 1200, 735, 375},
         .font = RegularFont,
         .accessibleName =
             QT_TRANSLATE_NOOP("DemonstrationWindow", "Experimental Values, ratio value")},
        {.name = PlotWindow::TimeReadoutCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Time-Value"),
         .rect = {8040, 1920, 1095, 255}},
        {.name = PlotWindow::TimeReadoutBox,
         .kind = ControlKind::TextBox,
         .rect = {8040, 2280, 735, 375},
         .font = RegularFont,
         .accessibleName =
             QT_TRANSLATE_NOOP("DemonstrationWindow", "Experimental Values, time value")},
        {.name = "Label16",
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Actual Values"),
         .rect = {9960, 240, 975, 375},
         .align = Align::Centre},
        {.name = PlotWindow::SampleRatioCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Ratio"),
         .rect = {10080, 840, 735, 255}},
        {.name = PlotWindow::SampleRatioBox,
         .kind = ControlKind::TextBox,
         .rect = {10080, 1200, 735, 375},
         .accessibleName = QT_TRANSLATE_NOOP("DemonstrationWindow", "Actual Values, Ratio")},
        {.name = PlotWindow::ExactAgeCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("DemonstrationWindow", "Time(Age)"),
         .rect = {10080, 1920, 975, 375}},
        {.name = PlotWindow::ExactAgeBox,
         .kind = ControlKind::TextBox,
         .rect = {10080, 2280, 735, 405},
         .accessibleName = QT_TRANSLATE_NOOP("DemonstrationWindow", "Actual Values, time, age")},
    };
    // The controls end up in three groups: the two buttons, then the isotope frame and its option
    // buttons, then the readouts.
    rows.insert(rows.end(), std::begin(readouts), std::end(readouts));
    return rows;
}

} // namespace

// The controls are built before PlotWindow is constructed, so every named box and button exists
// when the calls below look them up.
DemonstrationWindow::DemonstrationWindow(model::DatingModel &model, CurveSound &sound)
    : PlotWindow(Design, graph::Variant::Demonstration, controls(), model, sound)
{
    // Focus runs through the two buttons first, then through the experimental and the actual
    // boxes, ratio before time in each.
    setSessionFocusChain({plotButton(), clearButton()},
                         {box(model::Box::RatioReadout), box(model::Box::TimeReadout),
                          box(model::Box::SampleRatio), box(model::Box::ExactAge)});
    setSessionMenu(QT_TRANSLATE_NOOP("DemonstrationWindow", "Help"),
                   QT_TRANSLATE_NOOP("DemonstrationWindow", "Exit"));
    // The Clear Plot button gets no connection in this file.
    connect(plotButton(), &CommandButton::clicked, this, &DemonstrationWindow::plot);
}

void DemonstrationWindow::load()
{
    // A new session shows only the opening cursor; nothing is plotted until the student asks.
    placeOpeningCursor();
}

void DemonstrationWindow::plot()
{
    // When the selection step reports false, nothing is plotted and the age is left as it was.
    if (!applySelectionAndLetEventsRun())
        return;
    plotCurve();
    // The age is shown only after the curve is drawn.
    model().showDemoAge(*this);
}

} // namespace radovezu::sessions
