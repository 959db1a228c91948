#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace radovezu::model {

// A value that keeps the floating width it was computed in, because the width decides
// how many digits it shows.
using Number = std::variant<double, float>;

// The general form of a number, as every box and label shows it: integers as their
// digits, doubles to 15 and floats to 7 significant digits, trailing zeros dropped,
// exponent form for magnitudes too large or too small, "." whatever the locale.
// Non-finite values read "Infinity", "-Infinity" and "NaN".
std::string generalNumberText(std::int16_t value);
std::string generalNumberText(std::int32_t value);
std::string generalNumberText(float value);
std::string generalNumberText(double value);
std::string generalNumberText(const Number &value);

// Appends the general form of a double to a text, as generalNumberText writes it.
void appendGeneralNumberText(std::string &text, double value);

// A value rounded to a count of decimals, in the general form: what is spoken of a number
// the boxes show to 15 digits.
std::string roundedNumberText(double value, int decimals);

// The general form with one blank in front of a value that is not negative.
std::string signedNumberText(double value);

// The number at the start of a text, read from UTF-8; blanks, tabs and line feeds are
// skipped wherever they stand, and so are Unicode's other spaces and its invisible format
// characters (a right-to-left mark, a byte order mark). A text with no leading number
// reads as 0; a number too large for a double reads as an infinity of its sign.
double leadingNumber(std::string_view text);

// Whether a comma stands between two digits, blanks aside, as in "8,5" or "11,420": a
// decimal comma or a digit group, where leadingNumber stops and reads another number.
bool hasCommaBetweenDigits(std::string_view text);

// Whether the text holds a decimal digit of another script than 0 to 9 (Arabic-Indic "١٢",
// full-width "１２", Devanagari "१२"), which leadingNumber does not read as a digit.
bool hasDigitOfAnotherScript(std::string_view text);

} // namespace radovezu::model
