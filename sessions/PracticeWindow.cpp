/*
 * Builds the practice window on PlotWindow: a form design and a control list of readout boxes,
 * isotope options and four buttons go to the base, which creates the controls that the constructor
 * then binds by name. load asks the model for the opening practice sample and shows its ratio.
 * Plot draws the curve and Get A Sample draws a new sample; both have the model show the practice
 * age and then record the selected isotope in m_ageIsotope. Check Answer asks the model to grade
 * the answer and announces the grade in that isotope's unit when both a grade and an isotope are
 * present. m_ageIsotope is the state these handlers share, so it must be set before a grade can be
 * spoken.
 */
#include "PracticeWindow.h"

#include "IsotopeOptions.h"
#include "SpokenTexts.h"
#include "model/DatingModel.h"
#include "model/NumberText.h"
#include "toolkit/Announcements.h"
#include "toolkit/Controls.h"

#include <vector>

namespace radovezu::sessions {

namespace {

using namespace toolkit;

// The window's own design: its name, the translation context for its caption, its back colour and
// bold font, and that it opens maximized.
constexpr FormDesign Design{
    .name = "frmPlot1a",
    .context = "PracticeWindow",
    .caption = QT_TRANSLATE_NOOP("PracticeWindow", "Radovezu Practice"),
    .back = Color(255, 255, 192),
    .font = {.face = Face::MsSansSerif, .points = 8.25, .bold = true},
    .state = WindowState::Maximized,
};

// Command buttons differ only in name, caption and rect, and they take RegularFont rather than the
// form's bold design font.
constexpr ControlSpec button(const char *name, const char *text, TwipRect rect)
{
    return {.name = name,
            .kind = ControlKind::CommandButton,
            .text = text,
            .rect = rect,
            .font = RegularFont};
}

// Lists the controls in order: five caption-and-box pairs, then the isotope options, then the
// buttons. The names come from PlotWindow's and PracticeWindow's constants, so the constructor's
// bind calls find these same controls.
std::vector<ControlSpec> controls()
{
    // Each text box carries an accessibleName because its caption is a separate label. The time
    // box's name says that it holds the student's answer.
    std::vector<ControlSpec> rows{
        {.name = PlotWindow::RatioReadoutCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("PracticeWindow", "Experimental Ratio"),
         .rect = {3960, 120, 1095, 375},
         .align = Align::Centre},
        {.name = PlotWindow::RatioReadoutBox,
         .kind = ControlKind::TextBox,
         .rect = {4200, 720, 855, 375},
         .font = RegularFont,
         .back = White,
         .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "Experimental Ratio")},
        {.name = PlotWindow::TimeReadoutCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("PracticeWindow", "Time"),
         .rect = {4320, 1200, 735, 255}},
        {.name = PlotWindow::TimeReadoutBox,
         .kind = ControlKind::TextBox,
         .rect = {4200, 1440, 855, 375},
         .font = RegularFont,
         .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "Time, your answer")},
        {.name = PlotWindow::SampleRatioCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("PracticeWindow", "Actual Ratio"),
         .rect = {5280, 120, 735, 375},
         .align = Align::Centre},
        {.name = PlotWindow::SampleRatioBox,
         .kind = ControlKind::TextBox,
         .rect = {5280, 720, 735, 375},
         .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "Actual Ratio")},
        {.name = PlotWindow::ExactAgeCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("PracticeWindow", "Time(Age)"),
         .rect = {5280, 1200, 855, 375}},
        {.name = PlotWindow::ExactAgeBox,
         .kind = ControlKind::TextBox,
         .rect = {5280, 1440, 735, 405},
         // Named without the caption's brackets, which screen readers would name too.
         .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "Time, exact age")},
        {.name = PracticeWindow::PercentErrorCaption,
         .kind = ControlKind::Label,
         .text = QT_TRANSLATE_NOOP("PracticeWindow", "% Error"),
         .rect = {6240, 120, 735, 255}},
        {.name = PracticeWindow::PercentErrorBox,
         .kind = ControlKind::TextBox,
         .rect = {6240, 720, 735, 375},
         .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "% Error")},
    };
    const auto options = isotopeOptions(7440, 120);
    rows.insert(rows.end(), options.begin(), options.end());
    // All four buttons share the left coordinate 10440 and stack in the order Plot, Clear, Sample,
    // Check.
    const ControlSpec buttons[] = {
        button(PlotWindow::PlotButton, QT_TRANSLATE_NOOP("PracticeWindow", "Plot/Re-Plot"),
               {10440, 120, 1095, 615}),
        button(PlotWindow::ClearButton, QT_TRANSLATE_NOOP("PracticeWindow", "Clear Plot"),
               {10440, 840, 1095, 495}),
        button(PracticeWindow::SampleButton, QT_TRANSLATE_NOOP("PracticeWindow", "Get A Sample"),
               {10440, 1440, 1095, 495}),
        button(PracticeWindow::CheckButton, QT_TRANSLATE_NOOP("PracticeWindow", "Check Answer"),
               {10440, 2040, 1095, 495}),
    };
    rows.insert(rows.end(), std::begin(buttons), std::end(buttons));
    return rows;
}

} // namespace

// The base class is built from controls() before the member initialisers run, so binding the
// sample and check buttons by name here finds them.
PracticeWindow::PracticeWindow(model::DatingModel &model, CurveSound &sound)
    : PlotWindow(Design, graph::Variant::Practice, controls(), model, sound)
    , m_sampleButton(bind<CommandButton>(SampleButton))
    , m_checkButton(bind<CommandButton>(CheckButton))
{
    using model::Box;
    // The focus chain below and drawSample reach this box as box(Box::PercentError), so it is
    // handed over first.
    setPercentErrorBox(bind<TextBox>(PercentErrorBox));
    // Focus runs through the five boxes first, then the buttons: Plot and Clear from the base,
    // followed by this window's two.
    setSessionFocusChain({box(Box::RatioReadout), box(Box::TimeReadout), box(Box::SampleRatio),
                          box(Box::ExactAge), box(Box::PercentError)},
                         {plotButton(), clearButton(), m_sampleButton, m_checkButton});
    setSessionMenu(QT_TRANSLATE_NOOP("PracticeWindow", "Help"),
                   QT_TRANSLATE_NOOP("PracticeWindow", "Exit"));
    connect(plotButton(), &CommandButton::clicked, this, &PracticeWindow::plot);
    connect(m_sampleButton, &CommandButton::clicked, this, &PracticeWindow::drawSample);
    connect(m_checkButton, &CommandButton::clicked, this, &PracticeWindow::checkAnswer);
    // The answer is written in the time box: Enter there checks it, as a form's Enter would.
    connect(box(Box::TimeReadout), &QLineEdit::returnPressed, m_checkButton,
            &QAbstractButton::click);
}

// Loads the opening sample, then assumes the default isotope until a plot or a new sample records
// the selected one. A check made before either is therefore announced in the default isotope's
// unit.
void PracticeWindow::load()
{
    model().loadPracticeSample();
    m_ageIsotope = &model::isotope(model::DefaultIsotope);
    // drawSample later speaks this box's text as it stands, so the ratio heard is the one shown.
    box(model::Box::SampleRatio)
        ->setText(QString::fromStdString(model::generalNumberText(model().record().sampleRatio)));
    placeOpeningCursor();
}

// Returns at once when applySelectionAndLetEventsRun fails. Otherwise it plots, has the model show
// the age for the curve, and records the isotope that age is in.
void PracticeWindow::plot()
{
    if (!applySelectionAndLetEventsRun())
        return;
    plotCurve();
    model().showPracticeAge(*this);
    // This is set after showPracticeAge, so it names the isotope the shown age was computed for.
    m_ageIsotope = selectedIsotope();
}

// Uses the same guard as plot but draws a new sample instead of plotting. The error, exact age and
// answer boxes are cleared so nothing from the last sample stays beside the new ratio.
void PracticeWindow::drawSample()
{
    if (!applySelectionAndLetEventsRun())
        return;
    model().drawPracticeSample();
    model().showPracticeAge(*this);
    m_ageIsotope = selectedIsotope();
    box(model::Box::PercentError)->clear();
    box(model::Box::ExactAge)->clear();
    box(model::Box::TimeReadout)->clear();
    // This is announced after the clears and reads the ratio from the sample box as it is shown.
    announce(this, spoken::newSample(box(model::Box::SampleRatio)->text()));
}

// When the model returns no grade, nothing is announced, and the same holds when no isotope has
// been recorded.
void PracticeWindow::checkAnswer()
{
    const std::optional<model::Grade> grade = model().checkAnswer(*this);
    if (grade && m_ageIsotope)
        // The grade is what the practice was for: the own voice says it to its end.
        announce(this,
                 spoken::answerChecked(*m_ageIsotope, grade->exactAge, grade->answer,
                                       grade->percentError),
                 toolkit::Importance::MustFinish);
}

} // namespace radovezu::sessions
