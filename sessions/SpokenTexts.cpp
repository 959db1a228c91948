#include "SpokenTexts.h"

#include "toolkit/SpokenNumbers.h"

#include <QCoreApplication>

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

QString timeCursorName(const model::Isotope *isotope)
{
    if (isotope && !inDays(*isotope))
        return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Time cursor, years"));
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "Time cursor, days"));
}

QString curvePlotted(const model::Isotope &isotope)
{
    //: %1 is an isotope, %2 the unit of the time axis
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "%1 curve plotted; time in %2"))
        .arg(translatedText(isotope.spokenName), translatedText(isotope.spokenAxisUnit));
}

QString newSample(const QString &ratio)
{
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "new sample: ratio %1")).arg(ratio);
}

QString answerChecked(const model::Isotope &isotope, double exactAge, double answer,
                      double percentError)
{
    const char *sentence =
        inDays(isotope)
            ? QT_TRANSLATE_NOOP("SpokenTexts",
                                "exact age %1 days; your answer %2; error %3 percent: %4")
            : QT_TRANSLATE_NOOP("SpokenTexts",
                                "exact age %1 years; your answer %2; error %3 percent: %4");
    return translated(sentence).arg(
        toolkit::spokenNumber(exactAge, 1), toolkit::spokenNumber(answer, 1),
        toolkit::spokenNumber(percentError, 2), ratingName(model::ratingFor(percentError)));
}

QString cursorsMeet()
{
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "the cursors meet on the curve"));
}

QString together(const QString &first, const QString &second)
{
    //: Two announcements said one after the other
    return translated(QT_TRANSLATE_NOOP("SpokenTexts", "%1; %2")).arg(first, second);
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
    double shown = value;
    if (inDays(isotope)) {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 days");
    } else if (std::fabs(value) >= 1000) {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 thousand years");
        shown = value / 1000;
    } else {
        sentence = QT_TRANSLATE_NOOP("SpokenTexts", "meets the curve at about %1 years");
    }
    const QString meets = translated(sentence).arg(toolkit::spokenNumber(shown, 1));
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
