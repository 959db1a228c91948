#include "PlotWindow.h"

#include "graph/GraphNames.h"

#include "CurveFileMessage.h"
#include "IsotopeOptions.h"
#include "KeyTexts.h"
#include "SpokenTexts.h"
#include "model/Dating.h"
#include "model/DatingModel.h"
#include "model/NumberText.h"
#include "toolkit/Announcements.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/SpokenNumbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <vector>

namespace radovezu::sessions {

namespace {

using namespace toolkit;

// How every point of a curve looks, in twips and colour.
constexpr float CurvePointRadius = 20;
constexpr Color CurvePointColor = Black;
// From the keyboard, the arrows keep the design's single twip; Ctrl with an arrow moves the
// ratio cursor by 0.001, the last digit of a practice sample, and the time cursor by a
// hundredth of the time axis's unit; Page Up and Page Down by 0.01 and by a tenth; Ctrl
// with them to the axis's next tick, 0.1 of ratio and one unit of time. Ratio 1 stands
// at 0 and time 0 at 1400; the marks each step lands on are counted from there.
constexpr ScrollBar::KeySteps RatioKeySteps{.origin = 0, .fine = 7, .coarse = 70, .tick = 700};
constexpr ScrollBar::KeySteps TimeKeySteps{.origin = 1400, .fine = 4, .coarse = 40, .tick = 400};
// What the ratio box shows when a window opens, and its decimals.
constexpr double OpeningRatio = 0.99;
constexpr int OpeningRatioDecimals = 2;

QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PlotWindow::PlotWindow(const FormDesign &design, graph::Variant variant,
                       std::span<const ControlSpec> ownControls, model::DatingModel &model,
                       CurveSound &sound)
    : Form(design)
    , m_model(model)
    , m_sound(sound)
    , m_variant(variant)
{
    build(graph::graphControls(variant), graph::graphLines(variant));
    build(ownControls);

    m_timeAxisTitle = bind<Label>(graph::names::TimeAxisTitle);
    m_ratioScrollBar = bind<ScrollBar>(graph::names::RatioScrollBar);
    m_timeScrollBar = bind<ScrollBar>(graph::names::TimeScrollBar);
    m_sampleRatio = bind<TextBox>(SampleRatioBox);
    m_exactAge = bind<TextBox>(ExactAgeBox);
    m_ratioReadout = bind<TextBox>(RatioReadoutBox);
    m_timeReadout = bind<TextBox>(TimeReadoutBox);
    m_plotButton = bind<CommandButton>(PlotButton);
    // Said as a word: a screen reader names the caption's slash and dash aloud.
    m_plotButton->setAccessibleName(QCoreApplication::translate("PlotWindow", "Plot or replot"));
    m_clearButton = bind<CommandButton>(ClearButton);
    for (std::size_t i = 0; i < m_isotopeButtons.size(); ++i) {
        m_isotopeButtons[i] = bind<QRadioButton>(IsotopeButtons[i].name);
        m_isotopeButtons[i]->setAccessibleName(spoken::isotopeOption(model::Isotopes[i]));
    }
    m_ratioCursor = bindLine(graph::names::RatioCursor);
    m_timeCursor = bindLine(graph::names::TimeCursor);

    describeDrawing(QCoreApplication::translate("GraphPanel", "Decay curve graph"),
                    QCoreApplication::translate(
                        "GraphPanel", "The ratio of the isotope left, 1 at the top and 0 at the "
                                      "bottom, against time in the unit the time axis names; the "
                                      "red dotted lines are the ratio and time cursors."));

    m_ratioScrollBar->setReading(
        [](int position) { return model::ratioReadout(static_cast<std::int16_t>(position)); });
    m_timeScrollBar->setReading([this](int position) {
        return model::DatingModel::timeReadoutValue(static_cast<std::int16_t>(position), *this);
    });
    m_ratioScrollBar->setKeySteps(RatioKeySteps);
    m_timeScrollBar->setKeySteps(TimeKeySteps);
    m_timeScrollBar->setAccessibleName(spoken::timeCursorName(selectedIsotope()));
    describeCursors();

    m_sound.sessionOpened();
    // The keys the cursors' descriptions name follow what this computer can play.
    connect(&m_sound, &CurveSound::canPlayChanged, this, &PlotWindow::describeCursors);
    // A curve still sounding stops with the window that played it.
    connect(this, &QObject::destroyed, &m_sound, &CurveSound::stop);
    m_ratioScrollBar->installEventFilter(this);
    m_timeScrollBar->installEventFilter(this);
    connect(m_ratioScrollBar, &ScrollBar::valueChanged, this, &PlotWindow::moveRatioCursor);
    connect(m_timeScrollBar, &ScrollBar::valueChanged, this, &PlotWindow::moveTimeCursor);
    connect(m_clearButton, &CommandButton::clicked, this, &PlotWindow::clearPlot);

    addKey(keys::keysOf(keys::Action::PlayCurve), [this] { playCurve(); });
    addKey(keys::keysOf(keys::Action::SwitchSound), [this] { switchSound(); });
}

model::Column PlotWindow::isotopeColumn() const
{
    return m_variant == graph::Variant::Demonstration ? model::Column::Demonstration
                                                      : model::Column::Practice;
}

void PlotWindow::setTimeAxisCaption(std::string_view caption)
{
    m_timeAxisTitle->setText(
        translatedText(model::IsotopeTextContext, std::string(caption).c_str()));
}

TextBox *PlotWindow::box(model::Box box) const
{
    switch (box) {
    case model::Box::SampleRatio:
        return m_sampleRatio;
    case model::Box::ExactAge:
        return m_exactAge;
    case model::Box::PercentError:
        return m_percentError;
    case model::Box::RatioReadout:
        return m_ratioReadout;
    case model::Box::TimeReadout:
        break;
    }
    return m_timeReadout;
}

std::string PlotWindow::boxText(model::Box role) const
{
    const TextBox *textBox = box(role);
    return textBox ? textBox->text().toStdString() : std::string();
}

void PlotWindow::setBoxText(model::Box role, std::string_view text)
{
    if (TextBox *textBox = box(role))
        textBox->setText(fromModel(text));
}

void PlotWindow::drawCurvePoint(float x, float y)
{
    Form::drawCircle(x, y, CurvePointRadius, CurvePointColor);
    m_drawn.push_back({x, y});
}

void PlotWindow::showCurveFileError(const model::CurveFileError &error)
{
    showMessageBox(this, curveFileMessage(error));
}

void PlotWindow::showAnswerProblem(model::AnswerProblem problem)
{
    switch (problem) {
    case model::AnswerProblem::CommaInNumber:
        // Only the practice has an answer to check.
        showMessageBox(this,
                       QCoreApplication::translate(
                           "PracticeWindow",
                           "Write the number with a point, without commas, for example 8726.7"));
        break;
    case model::AnswerProblem::DigitOfAnotherScript:
        showMessageBox(this, QCoreApplication::translate(
                                 "PracticeWindow",
                                 "Write the number with the digits 0 to 9, for example 8726.7"));
        break;
    }
}

void PlotWindow::setSessionMenu(const char *help, const char *exit)
{
    setMenu({
        {HelpMenu, help, [this] { emit helpRequested(); }, keys::keysOf(keys::Action::Help)},
        {ExitMenu, exit, [this] { emit exitRequested(); }},
    });
}

void PlotWindow::placeOpeningCursor()
{
    m_ratioCursor->setY1(graph::OpeningRatioCursor);
    m_ratioCursor->setY2(graph::OpeningRatioCursor);
    m_ratioReadout->setText(QString::fromStdString(model::generalNumberText(OpeningRatio)));
    // The bar stays at its top, as designed, but the cursor moves on from where it stands
    // and is heard as its box reads it.
    m_ratioScrollBar->holdAt(graph::OpeningRatioCursor, OpeningRatioDecimals);
}

bool PlotWindow::applySelectionAndLetEventsRun()
{
    m_model.applyIsotopeSelection(*this);
    const QPointer<PlotWindow> alive(this);
    processPendingEvents();
    return !alive.isNull() && !isClosing();
}

void PlotWindow::setSessionFocusChain(std::initializer_list<QWidget *> beforeIsotopes,
                                      std::initializer_list<QWidget *> afterIsotopes)
{
    std::vector<QWidget *> chain{m_ratioScrollBar};
    chain.insert(chain.end(), beforeIsotopes.begin(), beforeIsotopes.end());
    chain.insert(chain.end(), m_isotopeButtons.begin(), m_isotopeButtons.end());
    chain.insert(chain.end(), afterIsotopes.begin(), afterIsotopes.end());
    chain.push_back(m_timeScrollBar);
    setFocusChain(chain);
}

bool PlotWindow::plotCurve()
{
    m_drawn.clear();
    m_model.plotCurve(*this);
    m_plotted = m_drawn.empty() ? nullptr : selectedIsotope();
    m_timeScrollBar->setAccessibleName(spoken::timeCursorName(selectedIsotope()));
    describeCursors();
    if (!m_plotted)
        return false;
    // Where the cursors meet, they did before the curve came: that is told when one moves.
    announce(this, spoken::curvePlotted(*m_plotted));
    return true;
}

const model::Isotope *PlotWindow::selectedIsotope() const
{
    // The buttons are exclusive: the one checked, if any.
    for (std::size_t i = 0; i < m_isotopeButtons.size(); ++i) {
        if (m_isotopeButtons[i]->isChecked())
            return &model::Isotopes[i];
    }
    return nullptr;
}

bool PlotWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ratioScrollBar && watched != m_timeScrollBar)
        return Form::eventFilter(watched, event);
    auto *cursor = static_cast<ScrollBar *>(watched);
    bool &arrived = cursor == m_ratioScrollBar ? m_ratioArrived : m_timeArrived;
    if (event->type() == QEvent::FocusIn && !arrived) {
        // A focus that only passes by, as a window opens, is no arrival: one that stays
        // until the events waiting have run is, and a screen reader has its description.
        QTimer::singleShot(0, this, [this, cursor] {
            if (cursor->hasFocus())
                (cursor == m_ratioScrollBar ? m_ratioArrived : m_timeArrived) = true;
        });
    } else if (event->type() == QEvent::FocusOut && arrived) {
        // Changed while the cursor has no focus, where no screen reader speaks it.
        (cursor == m_ratioScrollBar ? m_ratioKeysTold : m_timeKeysTold) = true;
        describeCursors();
    }
    return Form::eventFilter(watched, event);
}

void PlotWindow::moveRatioCursor(int value)
{
    m_ratioCursor->setY1(value);
    m_ratioCursor->setY2(value);
    m_ratioReadout->setText(QString::fromStdString(
        model::DatingModel::ratioReadoutText(static_cast<std::int16_t>(value))));
    m_ratioKeysTold = m_ratioKeysTold || m_ratioScrollBar->hasFocus();
    m_sound.ratioCursorMoved(value, m_timeCursor->x1(), tellMeeting(*m_ratioScrollBar, value));
}

void PlotWindow::moveTimeCursor(int value)
{
    m_timeCursor->setX1(value);
    m_timeCursor->setX2(value);
    m_timeReadout->setText(QString::fromStdString(
        model::DatingModel::timeReadoutText(static_cast<std::int16_t>(m_timeCursor->x1()), *this)));
    // The readout has just taken the unit of the isotope selected now.
    const QString name = spoken::timeCursorName(selectedIsotope());
    if (m_timeScrollBar->accessibleName() != name)
        m_timeScrollBar->setAccessibleName(name);
    m_timeKeysTold = m_timeKeysTold || m_timeScrollBar->hasFocus();
    m_sound.timeCursorMoved(plottedCurve(), value, tellMeeting(*m_timeScrollBar, value));
}

CurveSound::Meeting PlotWindow::tellMeeting(const ScrollBar &moved, int value)
{
    const CurveSound::Meeting meeting = describeCursors();
    // Screen readers say a slider's new value themselves, but not a description that
    // changes with it: the meeting is told at once, with the value that made it, so that
    // the next key cannot silence the one without the other.
    if (meeting == CurveSound::Meeting::Came)
        announce(this, spoken::cursorsMeet(spokenReading(moved.reading(value))));
    return meeting;
}

std::span<const model::DrawnPoint> PlotWindow::plottedCurve() const
{
    if (!m_plotted)
        return {};
    return m_drawn;
}

void PlotWindow::playCurve()
{
    m_sound.playCurve(plottedCurve(), m_ratioCursor->y1());
}

void PlotWindow::switchSound()
{
    m_sound.toggle(this);
}

void PlotWindow::clearPlot()
{
    m_sound.stop();
    refresh();
    m_drawn.clear();
    m_plotted = nullptr;
    describeCursors();
}

keys::Abilities PlotWindow::offered() const
{
    return {.sound = m_sound.canPlay()};
}

CurveSound::Meeting PlotWindow::describeCursors()
{
    QString onRatio = spoken::noCurve();
    QString onTime = onRatio;
    bool meet = false;
    if (m_plotted) {
        const double x = m_timeCursor->x1();
        const std::optional<double> height = model::curveHeightAt(m_drawn, x);
        onTime =
            height ? spoken::curveAtRatio(model::ratioAtHeight(*height)) : spoken::missesCurve();
        const std::optional<double> crossing = model::curveCrossingAt(m_drawn, m_ratioCursor->y1());
        onRatio = crossing ? spoken::meetsCurveAt(*m_plotted, model::timeAtX(*crossing))
                           : spoken::missesCurve();
        // As closely as the time cursor's last step can stand: the finest step meets at
        // the crossing itself.
        meet = crossing && model::standsAtCrossing(*crossing, x, m_timeScrollBar->lastStep());
    }
    // Where Am I tells the meeting with the place each cursor shows.
    if (meet) {
        onTime = spoken::cursorsMeet(onTime);
        onRatio = spoken::cursorsMeet(onRatio);
    }
    const keys::Abilities here = offered();
    if (!m_timeKeysTold)
        onTime = spoken::withKeys(onTime, spoken::timeCursorEveryKey(here));
    if (!m_ratioKeysTold)
        onRatio = spoken::withKeys(onRatio, spoken::ratioCursorKeys(here));
    if (m_timeScrollBar->accessibleDescription() != onTime)
        m_timeScrollBar->setAccessibleDescription(onTime);
    if (m_ratioScrollBar->accessibleDescription() != onRatio)
        m_ratioScrollBar->setAccessibleDescription(onRatio);
    using Meeting = CurveSound::Meeting;
    const Meeting change = meet == m_cursorsMeet ? Meeting::Unchanged
                           : meet                ? Meeting::Came
                                                 : Meeting::Left;
    m_cursorsMeet = meet;
    return change;
}

} // namespace radovezu::sessions
