#pragma once

#include <QString>

// Every number assistive technology hears is written here: with "." in every language, as
// the boxes write numbers, and no longer than a listener can follow.
namespace radovezu::toolkit {

// A number rounded to a count of decimals, in the general form the boxes show: "4378.3".
QString spokenNumber(double value, int decimals);

// What a slider stands for, to six significant digits: "4377.5", "0.588".
QString spokenReading(double value);
// The finest step worth saying of a reading: screen readers speak as many decimals as the
// step has, so the value is heard as spokenReading writes it.
double spokenReadingStep(double value);

// A box's description of a long number it shows in full: "about 4.451" for
// " 4.45114678819508"; empty for a shorter number or a text that is not one.
QString roundedDescription(const QString &shown);

} // namespace radovezu::toolkit
