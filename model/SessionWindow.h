#pragma once

#include "CurveText.h"
#include "Isotopes.h"

#include <string>
#include <string_view>

namespace radovezu::model {

// The text boxes of a session window that the dating procedures fill or read.
enum class Box {
    SampleRatio,  // the sample's actual ratio
    ExactAge,     // the sample's actual age
    PercentError, // the practice answer's error
    RatioReadout, // what the ratio cursor stands for
    TimeReadout,  // what the time cursor stands for; in the practice, the student's answer
};

// Why Check Answer graded nothing.
enum class AnswerProblem {
    CommaInNumber,        // "8,5" or "11,420": the number must be written with a point, no commas
    DigitOfAnotherScript, // "١٢" or "１２": the number must be written with the digits 0 to 9
};

// What the dating procedures need of the session window they serve. The windows
// implement it; tests use a plain double.
class SessionWindow {
public:
    virtual Column isotopeColumn() const = 0;
    // The isotope whose option button is selected; null while none is.
    virtual const Isotope *selectedIsotope() const = 0;
    virtual void setTimeAxisCaption(std::string_view caption) = 0;
    virtual std::string boxText(Box box) const = 0;
    virtual void setBoxText(Box box, std::string_view text) = 0;
    // One point of the decay curve, at window twips; how a point looks is the window's.
    virtual void drawCurvePoint(float x, float y) = 0;
    // Tells the user why the curve could not be plotted.
    virtual void showCurveFileError(const CurveFileError &error) = 0;
    // Tells the student why the answer was not graded and how to write it.
    virtual void showAnswerProblem(AnswerProblem problem) = 0;

protected:
    ~SessionWindow() = default;
};

} // namespace radovezu::model
