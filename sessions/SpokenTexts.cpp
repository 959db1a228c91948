#include "SpokenTexts.h"

#include "toolkit/SpokenNumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace radovezu::sessions::spoken {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SpokenTexts", text);
}

QString translatedText(std::string_view text)
{
    return QCoreApplication::translate("SpokenTexts", std::string(text).c_str());
}

// The percent error is said to the hundredth, as the rating scale reads it and finer.
constexpr int ErrorDecimals = 2;
// Past this, the ages said would be as long as the boxes' and no clearer.
constexpr int MostAgeDecimals = 10;

int wholeDigits(double value)
{
    const double magnitude = std::fabs(value);
    // An answer may be typed as long as the number reader takes it, even past a double.
    if (!std::isfinite(magnitude) || magnitude < 1)
        return 0;
    return static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

// The decimals of an answer to six significant digits: the answer as it was written,
// unless it was written longer than a listener follows.
int answerDecimals(double answer)
{
    return std::max(0, 6 - wholeDigits(answer));
}

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

bool inDays(const model::Isotope &isotope)
{
    return isotope.ageUnit == model::AgeUnit::Days;
}

QString ratingName(model::Rating rating)
{
    switch (rating) {
    case model::Rating::Expert:
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Expert"));
    case model::Rating::Excellent:
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Excellent"));
    case model::Rating::Good:
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Good"));
    case model::Rating::Fair:
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Fair"));
    case model::Rating::Poor:
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Poor"));
    case model::Rating::BeyondScale:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "beyond the rating scale"));
}

} // namespace

QString isotopeOption(const model::Isotope &isotope)
{
    // The half-life the caption shows: the practice's, in days or years.
    const double halfLife = isotope.practiceHalfLife * isotope.timeFactor;
    //: %1 is an isotope, %2 its half-life
    const char *sentence = inDays(isotope)
                               ? QT_TRANSLATE_NOOP("SpokenTexts", "%1, half life %2 days")
                               : QT_TRANSLATE_NOOP("SpokenTexts", "%1, half life %2 years");
    return translated(sentence).arg(translatedText(isotope.spokenName),
                                    toolkit::spokenNumber(halfLife, 2));
}

QString timeCursorName(const model::Isotope *isotope)
{
    if (isotope && !inDays(*isotope))
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Time cursor, years"));
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Time cursor, days"));
}

QString curvePlotted(const model::Isotope &isotope)
{
    //: %1 is an isotope, %2 the unit of the time axis
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "%1 curve plotted, time in %2"))
        .arg(translatedText(isotope.spokenName), translatedText(isotope.spokenAxisUnit));
}

QString newSample(const QString &ratio)
{
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "new sample, ratio %1"))
        .arg(toolkit::spokenShownNumber(ratio));
}

QString answerChecked(const model::Isotope &isotope, double exactAge, double answer,
                      double percentError)
{
    const char *sentence =
        inDays(isotope)
            ? QT_TRANSLATE_NOOP("SpokenTexts",
                                "exact age %1 days, your answer %2, error %3 percent, %4")
            : QT_TRANSLATE_NOOP("SpokenTexts",
                                "exact age %1 years, your answer %2, error %3 percent, %4");
    // The answer as the student wrote it, the error to the hundredth, and the exact age to
    // three significant digits at least, or as many decimals more as make that error
    // follow from the two ages heard.
    const int answerPlaces = answerDecimals(answer);
    const double heardAnswer = rounded(answer, answerPlaces);
    const double error = rounded(percentError, ErrorDecimals);
    int decimals = std::max(1, 3 - wholeDigits(exactAge));
    while (decimals < MostAgeDecimals) {
        const double heardAge = rounded(exactAge, decimals);
        if (rounded((heardAge - heardAnswer) * 100 / heardAge, ErrorDecimals) == error)
            break;
        ++decimals;
    }
    return translated(sentence).arg(toolkit::spokenNumber(exactAge, decimals),
                                    toolkit::spokenNumber(answer, answerPlaces),
                                    toolkit::spokenNumber(percentError, ErrorDecimals),
                                    ratingName(model::ratingFor(percentError)));
}

QString cursorsMeet(const QString &description)
{
    //: %1 says what the curve shows where a cursor stands, or what the cursor reads
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "%1, the cursors meet on the curve"))
        .arg(description);
}

QString noCurve()
{
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "no curve is plotted"));
}

QString curveAtRatio(double ratio)
{
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "curve at ratio %1"))
        .arg(toolkit::spokenNumber(ratio, 3));
}

QString meetsCurveAt(const model::Isotope &isotope, double time)
{
    // To the tenth of an axis unit, as closely as the eye reads the axis.
    const double value = std::round(time * 10) / 10 * isotope.timeFactor;
    const char *sentence = nullptr;
    double unit = 1; // in years, or days for an isotope dated in days
    if (inDays(isotope)) {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 days");
    } else if (std::fabs(value) >= 1e6) {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 million years");
        unit = 1e6;
    } else if (std::fabs(value) >= 1000) {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 thousand years");
        unit = 1000;
    } else {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 years");
    }
    // A tenth of an axis unit, in the unit said.
    const int decimals =
        std::max(0, static_cast<int>(std::lround(std::log10(unit * 10 / isotope.timeFactor))));
    const QString meets = translated(sentence).arg(toolkit::spokenNumber(value / unit, decimals));
    if (time <= model::TimeCursorReach)
        return meets;
    //: %1 says where the ratio cursor meets the curve
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "%1, past the end of the time axis"))
        .arg(meets);
}

QString missesCurve()
{
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "does not meet the plotted curve"));
}

} // namespace radovezu::sessions::spoken
