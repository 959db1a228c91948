#pragma once

#include "PlotWindow.h"

namespace radovezu::sessions {

// The demonstration: plot an isotope's decay curve and date its fixed sample with the
// cursors, beside the exact age.
class frmPlot1 : public PlotWindow {
    Q_OBJECT
public:
    explicit frmPlot1(model::Module1 &module);

    void load() override;

private:
    void Command2_Click();
};

} // namespace radovezu::sessions
