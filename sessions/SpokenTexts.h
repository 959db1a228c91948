#pragma once

#include "model/Dating.h"
#include "model/Isotopes.h"

#include <QString>

// What the session windows tell a student who cannot see them, in the user's language.
// Numbers are written as toolkit/SpokenNumbers.h writes every number that is spoken. Parts
// are parted by commas and full stops alone: screen readers name a semicolon, a colon, a
// quote or a bracket aloud at their usual punctuation level.
namespace radovezu::sessions::spoken {

// "Iodine 131, half life 8 point 0 4 days": an isotope's option as its caption reads,
// without the brackets a screen reader would name.
QString isotopeOption(const model::Isotope &isotope);

// "Time cursor, years": the cursor's name with the unit its readout is in.
QString timeCursorName(const model::Isotope *isotope);

// "Carbon 14 curve plotted, time in thousands of years"
QString curvePlotted(const model::Isotope &isotope);
// "new sample, ratio 0 point 5 8 8"
QString newSample(const QString &ratio);
// "exact age 4378 point 3 years, your answer 4377 point 5, error 0 point 0 2 percent,
// Expert"
QString answerChecked(const model::Isotope &isotope, double exactAge, double answer,
                      double percentError);
// "curve at ratio 0 point 5, the cursors meet on the curve", "4400, the cursors meet on
// the curve": what a cursor says or reads, with the meeting.
QString cursorsMeet(const QString &description);

// The cursors' descriptions: what the curve shows where a cursor stands.
QString noCurve();
// "curve at ratio 0.588"
QString curveAtRatio(double ratio);
// "meets the curve at about 4.4 thousand years"; time in time-axis units.
QString meetsCurveAt(const model::Isotope &isotope, double time);
QString missesCurve();

} // namespace radovezu::sessions::spoken
