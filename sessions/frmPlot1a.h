#pragma once

#include "PlotWindow.h"

namespace radovezu::sessions {

// The practice: the program draws a sample, the student dates it on the curve and
// checks the answer against the sample's exact age.
class frmPlot1a : public PlotWindow {
    Q_OBJECT
public:
    explicit frmPlot1a(model::Module1 &module);

    void load() override;

    toolkit::TextBox *Text3 = nullptr;
    toolkit::CommandButton *Command1 = nullptr;
    toolkit::CommandButton *Command3 = nullptr;

private:
    void Command2_Click();
    void Command3_Click();
    void Command1_Click();
};

} // namespace radovezu::sessions
