#pragma once

#include <QLocale>
#include <QString>

// Every number assistive technology hears is written here, as the language the program
// speaks writes it: a decimal comma in German, French and Spanish, where a point before
// three digits would be heard as thousands; a negative number with its sign said as a
// word, which some voices leave out; and no longer than a listener can follow. What the
// boxes and pages show keeps the design's point.
namespace radovezu::toolkit {

// The name the translator of the program's own catalogue carries among the application's
// children: numbers are spoken in the language that catalogue translates into.
inline constexpr char ProgramCatalogueName[] = "radovezu-catalogue";

// The language numbers are spoken in: that of the program's catalogue installed, as the
// catalogue names it; English, the language of the texts as written, without one.
QLocale spokenLanguage();

// A number rounded to a count of decimals, trailing zeros dropped: "4378.3", "0,588",
// "minus 0.49".
QString spokenNumber(double value, int decimals);

// A number a box or a page shows ("0.588", "-0.5"), as it is said; a text that is not
// one number comes back as it is.
QString spokenShownNumber(const QString &shown);

// Whether a slider's value, as spokenReading writes it, is written otherwise than screen
// readers write the values of sliders, with a point whatever the language: it is then heard
// wrongly, and must be said in words besides.
bool readersMiswrite(const QString &reading);

// What a slider stands for, to six significant digits: "4377.5", "0.588".
QString spokenReading(double value);
// The finest step worth saying of a reading: screen readers speak as many decimals as the
// step has, so the value is heard as spokenReading writes it.
double spokenReadingStep(double value);

// A box's description of a long number it shows in full: "about 4.451" for
// " 4.45114678819508"; empty for a shorter number or a text that is not one.
QString roundedDescription(const QString &shown);

} // namespace radovezu::toolkit
