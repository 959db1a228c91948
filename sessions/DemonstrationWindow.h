#pragma once

#include "PlotWindow.h"

namespace radovezu::sessions {

// The demonstration (frmPlot1): plot an isotope's decay curve and date its fixed sample
// with the cursors, beside the exact age.
class DemonstrationWindow : public PlotWindow {
    Q_OBJECT
public:
    DemonstrationWindow(model::DatingModel &model, CurveSound &sound);

    void load() override;

private:
    void plot();
};

} // namespace radovezu::sessions
