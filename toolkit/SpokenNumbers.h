#pragma once

#include <QLocale>
#include <QString>

// Every number assistive technology hears is written here, as it must reach the listener
// in the language the program speaks: the decimal separator a word where a screen reader's
// speech server would cut it from its digits ("0 point 5 8 8", "0 virgule 588", "0,588"), as
// the catalogue writes it; a negative number with its sign said as a word, which some
// voices leave out; and no longer than a listener can follow. What the boxes and pages
// show keeps the design's point.
namespace radovezu::toolkit {

// The name the translator of the program's own catalogue carries among the application's
// children: numbers are spoken in the language that catalogue translates into.
inline constexpr char ProgramCatalogueName[] = "radovezu-catalogue";

// The language numbers are spoken in: that of the program's catalogue installed, as the
// catalogue names it; English, the language of the texts as written, without one.
QLocale spokenLanguage();

// A number rounded to a count of decimals, trailing zeros dropped: "4378 point 3",
// "0 virgule 588", "minus 0 point 4 9".
QString spokenNumber(double value, int decimals);

// A number a box or a page shows ("0.588", "-0.5"), as it is said; a text that is not
// one number comes back as it is.
QString spokenShownNumber(const QString &shown);

// Whether a slider's value is written otherwise than screen readers write the values of
// sliders, with a point whatever the language: a number with decimals where the language
// writes a decimal comma. It is then heard wrongly, and must be said in words besides.
bool readersMiswrite(double value);

// What a slider stands for, to six significant digits, as it is said ("4377 point 5") and
// as the language writes it, the text of its value ("4377,5", "0.588").
QString spokenReading(double value);
QString writtenReading(double value);
// A number rounded to a count of decimals as the language writes it: "0,99".
QString writtenNumber(double value, int decimals);
// The finest step worth saying of a reading: screen readers speak as many decimals as the
// step has, so the value is heard as spokenReading writes it.
double spokenReadingStep(double value);

// A box's description of a long number it shows in full: "about 4.451" for
// " 4.45114678819508"; empty for a shorter number or a text that is not one.
QString roundedDescription(const QString &shown);

} // namespace radovezu::toolkit
