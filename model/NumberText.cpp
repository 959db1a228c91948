#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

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

struct CodePoint {
    char32_t value;
    std::size_t length; // in bytes; 1 for a byte that starts no valid UTF-8 sequence
};
constexpr char32_t NoCodePoint = 0xFFFFFFFF;

// The character that starts at text[i], decoded from UTF-8.
CodePoint codePointAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || i + length > text.size())
        return {NoCodePoint, 1};
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return {NoCodePoint, 1};
        value = (value << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode's last are no characters.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return {NoCodePoint, 1};
    return {value, length};
}

struct Range {
    char32_t first;
    char32_t last;
};

bool inRanges(char32_t c, std::span<const Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range &r) { return c >= r.first && c <= r.last; });
}

// What the box shows as nothing, or as a blank, beyond the design's blank, tab and line
// feed: the spaces of Unicode (a no-break space, a thin space in a digit group) and its
// invisible format characters (direction marks and embeddings, joiners, a byte order
// mark, a soft hyphen), which an input method, a paste or a right-to-left keyboard puts
// around a number unseen.
constexpr Range UnicodeBlanks[] = {
    {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x061C, 0x061C},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x202A, 0x202F},   {0x205F, 0x2064},
    {0x2066, 0x206F},   {0x3000, 0x3000},   {0xFEFF, 0xFEFF},   {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

// Unicode's decimal digits (category Nd, as of Unicode 15.0) other than 0 to 9.
constexpr Range DigitsOfOtherScripts[] = {
    {0x0660, 0x0669},   {0x06F0, 0x06F9},   {0x07C0, 0x07C9},   {0x0966, 0x096F},
    {0x09E6, 0x09EF},   {0x0A66, 0x0A6F},   {0x0AE6, 0x0AEF},   {0x0B66, 0x0B6F},
    {0x0BE6, 0x0BEF},   {0x0C66, 0x0C6F},   {0x0CE6, 0x0CEF},   {0x0D66, 0x0D6F},
    {0x0DE6, 0x0DEF},   {0x0E50, 0x0E59},   {0x0ED0, 0x0ED9},   {0x0F20, 0x0F29},
    {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},   {0x1810, 0x1819},
    {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},
    {0xA620, 0xA629},   {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},
    {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},   {0xABF0, 0xABF9},   {0xFF10, 0xFF19},
    {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F}, {0x110F0, 0x110F9},
    {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9}, {0x11450, 0x11459},
    {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x11739},
    {0x118E0, 0x118E9}, {0x11950, 0x11959}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59},
    {0x11DA0, 0x11DA9}, {0x11F50, 0x11F59}, {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9},
    {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9},
    {0x1E4F0, 0x1E4F9}, {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
};

// The bytes of the blank that starts at text[i], 0 where none does. A carriage return
// is no blank: it ends the number like any other character.
std::size_t blankAt(std::string_view text, std::size_t i)
{
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n')
        return 1;
    const CodePoint point = codePointAt(text, i);
    return inRanges(point.value, UnicodeBlanks) ? point.length : 0;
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
        for (std::size_t blank = 0; i < text.size() && (blank = blankAt(text, i)) != 0;)
            i += blank;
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
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t blank = blankAt(text, i)) {
            i += blank;
            continue;
        }
        const char c = text[i++];
        if (isDigit(c) && commaAfterDigit)
            return true;
        commaAfterDigit = c == ',' && digitBefore;
        digitBefore = isDigit(c);
    }
    return false;
}

bool hasDigitOfAnotherScript(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint point = codePointAt(text, i);
        if (inRanges(point.value, DigitsOfOtherScripts))
            return true;
        i += point.length;
    }
    return false;
}

} // namespace radovezu::model
