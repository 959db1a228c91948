#pragma once

#include "CurveSound.h"
#include "Keys.h"
#include "graph/GraphPanel.h"
#include "model/CurveReading.h"
#include "model/SessionWindow.h"
#include "toolkit/Form.h"

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

class QRadioButton;

namespace radovezu::model {
class DatingModel;
}

namespace radovezu::toolkit {
class CommandButton;
class Label;
class LineShape;
class ScrollBar;
class TextBox;
} // namespace radovezu::toolkit

namespace radovezu::sessions {

// What the demonstration and practice windows share: the graph panel with its cursors
// and scroll bars, the isotope buttons, the boxes the dating procedures fill, the
// Plot/Re-Plot and Clear Plot buttons, and a menu that asks for help or to leave.
class PlotWindow : public toolkit::Form, public model::SessionWindow {
    Q_OBJECT
public:
    // The design's names of the controls both windows carry that code or tests reach;
    // each window's layout table gives them to its controls.
    static constexpr char PlotButton[] = "Command2";
    static constexpr char ClearButton[] = "cmdClear";
    static constexpr char SampleRatioBox[] = "Text1";
    static constexpr char SampleRatioCaption[] = "Label5";
    static constexpr char ExactAgeBox[] = "Text2";
    static constexpr char ExactAgeCaption[] = "Time";
    static constexpr char RatioReadoutBox[] = "Text5";
    static constexpr char RatioReadoutCaption[] = "Label15";
    static constexpr char TimeReadoutBox[] = "Text6";
    static constexpr char TimeReadoutCaption[] = "Label14";
    static constexpr char HelpMenu[] = "mnuHelp";
    static constexpr char ExitMenu[] = "mnuExit";
    // Keys of the curve's sound, anywhere in the window.
    static constexpr const char *PlayCurveKey = keys::keysOf(keys::Action::PlayCurve)[0];
    static constexpr const char *SoundKey = keys::keysOf(keys::Action::SwitchSound)[0];

    // The curve's sound is the program's, shared by every session window.
    PlotWindow(const toolkit::FormDesign &design, graph::Variant variant,
               std::span<const toolkit::ControlSpec> ownControls, model::DatingModel &model,
               CurveSound &sound);

    model::Column isotopeColumn() const override;
    const model::Isotope *selectedIsotope() const override;
    void setTimeAxisCaption(std::string_view caption) override;
    std::string boxText(model::Box box) const override;
    void setBoxText(model::Box box, std::string_view text) override;
    void drawCurvePoint(float x, float y) override;
    void showCurveFileError(const model::CurveFileError &error) override;
    void showAnswerProblem(model::AnswerProblem problem) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    model::DatingModel &model() const { return m_model; }
    toolkit::CommandButton *plotButton() const { return m_plotButton; }
    // The box the dating procedures know by its role; the practice alone has every one.
    toolkit::TextBox *box(model::Box box) const;

    // The menu both windows carry, its captions in the window's own words: one entry asks
    // for the window's help, the other to leave the window.
    void setSessionMenu(const char *help, const char *exit);
    // The shared part of both loads: the ratio cursor at 100 and its readout.
    void placeOpeningCursor();
    // The step every command takes before it computes; false when the window was closed
    // while the waiting events ran.
    bool applySelectionAndLetEventsRun();
    // Tab walks the ratio scroll bar first, then the window's controls before the isotope
    // buttons, the buttons, the controls after them, and the time scroll bar last.
    void setSessionFocusChain(std::initializer_list<QWidget *> beforeIsotopes,
                              std::initializer_list<QWidget *> afterIsotopes);
    toolkit::CommandButton *clearButton() const { return m_clearButton; }
    // The practice's own box, which the dating procedures know as the percent error.
    void setPercentErrorBox(toolkit::TextBox *box) { m_percentError = box; }
    // Plots the curve of the selected isotope and says so; false when it could not.
    bool plotCurve();

private:
    void moveRatioCursor(int value);
    void moveTimeCursor(int value);
    void clearPlot();
    void playCurve();
    // The curve as the window shows it: empty when none is plotted.
    std::span<const model::DrawnPoint> plottedCurve() const;
    void switchSound();
    // Tells the cursors what the curve shows where they stand, and whether they meet on
    // it; says what the move did to their meeting.
    CurveSound::Meeting describeCursors();
    // Describes the cursors after one of them moved to value, and tells of their meeting
    // if the move made them meet.
    CurveSound::Meeting tellMeeting(const toolkit::ScrollBar &moved, int value);
    // What the keys the cursors tell of can do on this computer.
    keys::Abilities offered() const;

    model::DatingModel &m_model;
    CurveSound &m_sound;
    graph::Variant m_variant;
    toolkit::Label *m_timeAxisTitle = nullptr;
    toolkit::LineShape *m_ratioCursor = nullptr;
    toolkit::LineShape *m_timeCursor = nullptr;
    toolkit::ScrollBar *m_ratioScrollBar = nullptr;
    toolkit::ScrollBar *m_timeScrollBar = nullptr;
    toolkit::TextBox *m_sampleRatio = nullptr;
    toolkit::TextBox *m_exactAge = nullptr;
    toolkit::TextBox *m_percentError = nullptr; // the practice's only
    toolkit::TextBox *m_ratioReadout = nullptr;
    toolkit::TextBox *m_timeReadout = nullptr;
    toolkit::CommandButton *m_plotButton = nullptr;
    toolkit::CommandButton *m_clearButton = nullptr;
    // In the order of the isotope table.
    std::array<QRadioButton *, model::Isotopes.size()> m_isotopeButtons{};
    // The curve the window shows, as drawn, and whose it is; empty once cleared.
    std::vector<model::DrawnPoint> m_drawn;
    const model::Isotope *m_plotted = nullptr;
    bool m_cursorsMeet = false;
    // A cursor tells its keys on its first arrival in the window, until it moves or is
    // left; a student who needs them again finds them all on the page of keys.
    bool m_ratioArrived = false;
    bool m_timeArrived = false;
    bool m_ratioKeysTold = false;
    bool m_timeKeysTold = false;
};

} // namespace radovezu::sessions
