#pragma once

#include "Dating.h"
#include "ModelRecord.h"
#include "SessionWindow.h"

#include <cstdint>
#include <filesystem>

namespace radovezu::model {

// The shared dating logic: one record of working values for the whole run, and the
// procedures the session windows call on it. Each procedure is handed the window whose
// option buttons it reads or whose boxes it fills.
class Module1 {
public:
    ModelRecord &record() { return m_record; }
    const ModelRecord &record() const { return m_record; }

    // DemoRatios by sample index 1..6.
    double DemoRatio(int sampleIndex) const;

    // What the session windows' loads put into the record.
    void LoadDemoRatios();
    void LoadPracticeSample();

    // Half-life, sample index and time-axis caption of the window's selected isotope.
    void ApplyIsotopeSelection(SessionWindow &window);

    // Writes the curve of the current half-life; a failure is shown on the window.
    bool WriteCurveFile(SessionWindow &window);
    // Reads the curve file back and draws its points on the window, or, when the file
    // cannot be read whole, draws nothing and shows why.
    void PlotCurveFile(SessionWindow &window);
    void CurveToWindow();

    void ShowDemoAge(SessionWindow &window);
    void ShowPracticeAge(SessionWindow &window);
    void DrawPracticeSample();
    void CheckAnswer(SessionWindow &window);

    // The readouts the scroll bars show, as text.
    static std::string RatioReadoutText(std::int16_t v);
    static std::string TimeReadoutText(std::int16_t x, const SessionWindow &window);

    static std::filesystem::path CurveFilePath();

private:
    ModelRecord m_record;
    RandomGenerator m_random;
};

} // namespace radovezu::model
