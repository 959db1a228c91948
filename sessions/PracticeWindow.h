#pragma once

#include "PlotWindow.h"

namespace radovezu::sessions {

// The practice (frmPlot1a): the program draws a sample, the student dates it on the
// curve and checks the answer against the sample's exact age.
class PracticeWindow : public PlotWindow {
    Q_OBJECT
public:
    // The design's names of the practice's own controls that code or tests reach.
    static constexpr char SampleButton[] = "Command3";
    static constexpr char CheckButton[] = "Command1";
    static constexpr char PercentErrorBox[] = "Text3";
    static constexpr char PercentErrorCaption[] = "Label11";

    PracticeWindow(model::DatingModel &model, CurveSound &sound);

    void load() override;

private:
    void plot();
    void drawSample();
    void checkAnswer();

    toolkit::CommandButton *m_sampleButton = nullptr;
    toolkit::CommandButton *m_checkButton = nullptr;
    // The isotope the sample's exact age was last computed for: its unit is the age's.
    const model::Isotope *m_ageIsotope = nullptr;
};

} // namespace radovezu::sessions
