#pragma once

#include "graph/GraphPanel.h"
#include "model/SessionWindow.h"
#include "toolkit/Form.h"

#include <array>
#include <span>

namespace radovezu::model {
class Module1;
}

namespace radovezu::sessions {

// What the demonstration and practice windows share: the graph panel with its cursors
// and scroll bars, the six isotope option buttons, the boxes the dating procedures fill,
// and the Plot/Re-Plot and Clear Plot buttons.
class PlotWindow : public toolkit::Form, public model::SessionWindow {
    Q_OBJECT
public:
    PlotWindow(const toolkit::FormDesign &design, graph::Variant variant,
               std::span<const toolkit::ControlSpec> ownControls, model::Module1 &module);

    model::Column isotopeColumn() const override;
    bool optionValue(int option) const override;
    void setAxisCaption(std::string_view caption) override;
    std::string boxText(model::Box box) const override;
    void setBoxText(model::Box box, std::string_view text) override;
    void drawCircle(float x, float y, std::int16_t radius, std::int32_t color) override;
    void showMessage(std::string_view text) override;

    toolkit::Label *Label12 = nullptr;
    toolkit::LineShape *Line18 = nullptr;
    toolkit::LineShape *Line19 = nullptr;
    toolkit::ScrollBar *VScroll1 = nullptr;
    toolkit::ScrollBar *HScroll1 = nullptr;
    toolkit::TextBox *Text1 = nullptr;
    toolkit::TextBox *Text2 = nullptr;
    toolkit::TextBox *Text5 = nullptr;
    toolkit::TextBox *Text6 = nullptr;
    toolkit::CommandButton *Command2 = nullptr;
    toolkit::CommandButton *cmdClear = nullptr;
    // Option1..Option6 at index 1..6.
    std::array<toolkit::OptionButton *, 7> Option{};

protected:
    model::Module1 &module() const { return m_module; }

    // The shared part of both loads: the ratio cursor at 100 and its readout.
    void placeOpeningCursor();
    // The step every command takes before it computes; false when the window was closed
    // while the waiting events ran.
    bool applySelectionAndLetEventsRun();
    // Writes the curve file and plots it here.
    void plotCurve();
    // Closes this window and returns to the welcome page.
    void exitToWelcome();

private:
    void VScroll1_Change(int value);
    void HScroll1_Change(int value);
    void cmdClear_Click();

    model::Module1 &m_module;
    graph::Variant m_variant;
};

} // namespace radovezu::sessions
