#pragma once

#include "CurveFile.h"
#include "Dating.h"
#include "ModelRecord.h"
#include "SessionWindow.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace radovezu::model {

// What Check Answer graded: the answer read from the box, the exact age it was graded
// against, and the signed percent error.
struct Grade {
    double answer = 0.0;
    double exactAge = 0.0;
    double percentError = 0.0;
};

// The shared dating logic: one record of working values for the whole run, and the
// procedures the session windows call on it. Each procedure is handed the window whose
// isotope buttons it reads or whose boxes it fills.
class DatingModel {
public:
    ModelRecord &record() { return m_record; }
    const ModelRecord &record() const { return m_record; }

    // What the practice window puts into the record when it opens.
    void loadPracticeSample();

    // Half-life, demonstration sample and time-axis caption of the window's selected
    // isotope.
    void applyIsotopeSelection(SessionWindow &window);

    // Writes the curve file of the current half-life, reads back what it wrote and draws
    // its points on the window; when either fails, draws nothing and shows why.
    void plotCurve(SessionWindow &window);
    // Lets a test change what a plot wrote before it is read back.
    void setCurveWrittenHook(CurveWrittenHook hook) { m_curveWritten = std::move(hook); }

    void showDemoAge(SessionWindow &window) const;
    void showPracticeAge(SessionWindow &window);
    void drawPracticeSample();
    // Grades the answer against the practice sample's exact age: the percent error and the
    // age in their boxes, and what was graded. An answer with a comma between digits, or
    // with a digit of another script than 0 to 9, is not graded.
    std::optional<Grade> checkAnswer(SessionWindow &window) const;

    // The readouts the scroll bars show, as text.
    static std::string ratioReadoutText(std::int16_t v);
    static std::string timeReadoutText(std::int16_t x, const SessionWindow &window);
    // The time readout as a number, in the unit of the window's selected isotope.
    static double timeReadoutValue(std::int16_t x, const SessionWindow &window);

    static std::filesystem::path curveFilePath();

private:
    ModelRecord m_record;
    RandomGenerator m_random;
    CurveWrittenHook m_curveWritten;
};

} // namespace radovezu::model
