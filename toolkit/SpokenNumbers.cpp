#include "SpokenNumbers.h"

#include "model/NumberText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace radovezu::toolkit {

namespace {

// Significant digits a number is spoken with; longer numbers are offered rounded.
constexpr int SpokenDigits = 6;
constexpr int RoundedDigits = 4;

// The number a text holds, if it holds one and nothing else (blanks aside).
std::optional<double> numberIn(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

int significantDigits(const QString &text)
{
    QString digits = text.trimmed();
    digits.remove(QRegularExpression(QStringLiteral("[eE].*$")));
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    digits.remove(QRegularExpression(QStringLiteral("^0+")));
    return static_cast<int>(digits.size());
}

int integerDigits(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

// A number at a given count of decimals, trailing zeros dropped, with ".".
QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::max(0, decimals));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The decimals a number has when written to a count of significant digits, its trailing
// zeros dropped: 0.588 has 3, 4377.5 has 1, 10249.999910593 to six digits has none.
int decimalsFor(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return 0;
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    const QString shown = fixedText(value, std::max(0, digits - leading));
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
}

// A number written with "." and "-", without blanks around it or a sign before a zero.
QString withoutBlanks(QString number)
{
    number = number.trimmed();
    return number == QLatin1String("-0") ? QStringLiteral("0") : number;
}

// Whether the language says the decimals of a number one digit after another ("zero
// point five eight eight"), as English does, rather than as a number of their own ("zéro
// virgule cinq cent quatre-vingt-huit"). The catalogue tells, as Qt's own catalogues tell
// the direction of their language.
bool decimalsOneByOne()
{
    //: Translate as AS_A_NUMBER where the language says the decimals after the separator
    //: as one number (French: zéro virgule cinq cent quatre-vingt-huit), or as ONE_BY_ONE
    //: where it says them digit by digit (English: zero point five eight eight).
    return QCoreApplication::translate("SpokenNumbers", "SPOKEN_DECIMALS") !=
           QLatin1String("AS_A_NUMBER");
}

// A number written with "." and "-", as it reaches a listener through a screen reader
// and its speech server: these read a decimal point or comma through symbol tables of
// their own, which part it from its digits ("0 ,588") and have the digits misread, so the
// separator is a word where the language's table would do that.
QString said(QString number)
{
    number = withoutBlanks(std::move(number));
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative)
        number.remove(0, 1);
    if (const qsizetype point = number.indexOf(QLatin1Char('.')); point >= 0) {
        QString decimals = number.mid(point + 1);
        if (decimalsOneByOne()) {
            QStringList digits;
            for (const QChar digit : std::as_const(decimals))
                digits.append(digit);
            decimals = digits.join(QLatin1Char(' '));
        }
        //: A number with decimals said aloud: %1 is its whole part, %2 its decimals. Where
        //: a screen reader's speech server would part the language's decimal sign from the
        //: digits, write the sign as a word (French: %1 virgule %2)
        number = QCoreApplication::translate("SpokenNumbers", "%1 point %2")
                     .arg(number.left(point), decimals);
    }
    if (!negative)
        return number;
    //: A negative number said aloud; %1 is the number without its sign
    return QCoreApplication::translate("SpokenNumbers", "minus %1").arg(number);
}

// A number written with "." as the language writes it.
QString written(QString number)
{
    return withoutBlanks(std::move(number))
        .replace(QLatin1Char('.'), spokenLanguage().decimalPoint());
}

} // namespace

QLocale spokenLanguage()
{
    // The language the program shows is the one spoken, whatever the locale's own
    // settings are.
    const QCoreApplication *application = QCoreApplication::instance();
    const auto *catalogue =
        application ? application->findChild<QTranslator *>(QLatin1String(ProgramCatalogueName),
                                                            Qt::FindDirectChildrenOnly)
                    : nullptr;
    return catalogue ? QLocale(catalogue->language()) : QLocale(QLocale::English);
}

QString spokenNumber(double value, int decimals)
{
    return said(QString::fromStdString(model::roundedNumberText(value, decimals)));
}

QString spokenShownNumber(const QString &shown)
{
    return numberIn(shown) ? said(shown) : shown;
}

bool readersMiswrite(double value)
{
    return spokenLanguage().decimalPoint() != QLatin1String(".") && value != std::trunc(value);
}

QString spokenReading(double value)
{
    return said(fixedText(value, decimalsFor(value, SpokenDigits)));
}

QString writtenReading(double value)
{
    return written(fixedText(value, decimalsFor(value, SpokenDigits)));
}

QString writtenNumber(double value, int decimals)
{
    return written(QString::fromStdString(model::roundedNumberText(value, decimals)));
}

double spokenReadingStep(double value)
{
    return std::pow(10.0, -decimalsFor(value, SpokenDigits));
}

QString roundedDescription(const QString &shown)
{
    const std::optional<double> number = numberIn(shown);
    if (!number || significantDigits(shown) <= SpokenDigits)
        return {};
    const int decimals = std::max(0, RoundedDigits - integerDigits(*number));
    //: A number a box shows in full, rounded; %1 is the rounded number
    return QCoreApplication::translate("Accessibility", "about %1")
        .arg(said(fixedText(*number, decimals)));
}

} // namespace radovezu::toolkit
