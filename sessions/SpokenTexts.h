#pragma once

#include "model/Dating.h"
#include "model/Isotopes.h"

#include <QString>

// What the session windows tell a student who cannot see them, in the user's language.
// Numbers are written as toolkit/SpokenNumbers.h writes every number that is spoken.
namespace radovezu::sessions::spoken {

// "Time cursor, years": the cursor's name with the unit its readout is in.
QString timeCursorName(const model::Isotope *isotope);

// "Carbon 14 curve plotted; time in thousands of years"
QString curvePlotted(const model::Isotope &isotope);
// "new sample: ratio 0.588"
QString newSample(const QString &ratio);
// "exact age 4378.3 years; your answer 4377.5; error 0.02 percent: Expert"
QString answerChecked(const model::Isotope &isotope, double exactAge, double answer,
                      double percentError);
QString cursorsMeet();

// The cursors' descriptions: what the curve shows where a cursor stands.
QString noCurve();
// "curve at ratio 0.588"
QString curveAtRatio(double ratio);
// "meets the curve at about 4.4 thousand years"; time in time-axis units.
QString meetsCurveAt(const model::Isotope &isotope, double time);
QString missesCurve();

} // namespace radovezu::sessions::spoken
