#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace radovezu::model {

namespace {

void appendFloating(std::string &text, double value, int significantDigits)
{
    if (std::isnan(value)) {
        text += "NaN";
        return;
    }
    if (std::isinf(value)) {
        text += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (value == 0.0) {
        text += '0'; // no "-0"
        return;
    }
    // The general form drops trailing zeros and switches to exponent form by itself, and
    // to_chars writes "." whatever the locale.
    char buffer[40];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                            std::chars_format::general, significantDigits);
    for (const char *c = buffer; error == std::errc() && c != end; ++c)
        text += *c == 'e' ? 'E' : *c;
}

std::string floatingText(double value, int significantDigits)
{
    std::string text;
    appendFloating(text, value, significantDigits);
    return text;
}

// A carriage return is no blank: it ends the number like any other character.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string generalNumberText(std::int16_t value)
{
    return std::to_string(value);
}
std::string generalNumberText(std::int32_t value)
{
    return std::to_string(value);
}
std::string generalNumberText(float value)
{
    return floatingText(value, 7);
}
std::string generalNumberText(double value)
{
    return floatingText(value, 15);
}

void appendGeneralNumberText(std::string &text, double value)
{
    appendFloating(text, value, 15);
}

std::string generalNumberText(const Number &value)
{
    return std::visit([](auto v) { return generalNumberText(v); }, value);
}

std::string roundedNumberText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // A value too large to round this finely is already that round.
    return generalNumberText(std::isfinite(rounded) ? rounded : value);
}

std::string signedNumberText(double value)
{
    std::string text = generalNumberText(value);
    return text.front() == '-' ? text : ' ' + text;
}

double leadingNumber(std::string_view text)
{
    // Gather the leading number without the blanks, then convert it in one step.
    std::string number;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    const auto takeDigits = [&] {
        std::size_t taken = 0;
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks()) {
            number += text[i++];
            ++taken;
        }
        return taken;
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    std::size_t mantissaDigits = takeDigits();
    const std::size_t integerDigits = number.size();
    if (i < text.size() && text[i] == '.') {
        ++i;
        number += '.';
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        return 0.0;

    // An exponent counts only when digits follow its letter and sign.
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        const std::size_t mark = i;
        const std::size_t numberMark = number.size();
        ++i;
        skipBlanks();
        std::string exponentText = "e";
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentText += text[i++];
        number += exponentText;
        if (takeDigits() == 0) {
            i = mark;
            number.resize(numberMark);
        } else {
            // Only the sign of the magnitude matters past here, so a huge exponent is capped.
            exponent = std::clamp(std::strtoll(number.c_str() + numberMark + 1, nullptr, 10),
                                  -100000LL, 100000LL);
        }
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Decide between overflow and underflow from the decimal magnitude.
        const std::size_t firstNonZero = number.find_first_not_of("0.");
        const long long leadingPosition =
            firstNonZero < integerDigits ? static_cast<long long>(integerDigits - firstNonZero)
                                         : -static_cast<long long>(firstNonZero - integerDigits);
        value = exponent + leadingPosition > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

bool hasCommaBetweenDigits(std::string_view text)
{
    // The character before the comma and the one after it, blanks skipped, as the number
    // reader skips them.
    bool digitBefore = false;
    bool commaAfterDigit = false;
    for (const char c : text) {
        if (isBlank(c))
            continue;
        if (isDigit(c) && commaAfterDigit)
            return true;
        commaAfterDigit = c == ',' && digitBefore;
        digitBefore = isDigit(c);
    }
    return false;
}

} // namespace radovezu::model
