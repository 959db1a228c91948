/*
 * Builds the text of a decay curve, one "t y" line ended by CR LF per point, and parses such text
 * back into points. Parsing goes line by line with from_chars after blanks. The first bad line
 * clears every point read so far and gives its number, so a result never holds part of a curve.
 */
#include "CurveText.h"

#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace radovezu::model {

namespace {

using Reason = CurveFileError::Reason;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

void skipBlanks(std::string_view line, std::size_t &i)
{
    while (i < line.size() && isBlank(line[i]))
        ++i;
}

bool readNumber(std::string_view line, std::size_t &i, double &value)
{
    const char *first = line.data() + i;
    const char *last = line.data() + line.size();
    if (first != last && *first == '+')
        ++first; // from_chars takes no plus sign
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars also reads "inf" and "nan", which isfinite turns away; on failure i stays where
    // it was.
    if (error != std::errc() || !std::isfinite(value))
        return false;
    i = static_cast<std::size_t>(end - line.data());
    return true;
}

bool parseLine(std::string_view line, CurvePoint &point)
{
    std::size_t i = 0;
    skipBlanks(line, i);
    if (!readNumber(line, i, point.t))
        return false;
    // Remembered so that "1-2" fails: the second number starts right after the first, with neither
    // a blank nor a comma between them.
    const std::size_t afterFirst = i;
    skipBlanks(line, i);
    if (i < line.size() && line[i] == ',') {
        ++i;
        skipBlanks(line, i);
    } else if (i == afterFirst) {
        return false; // the numbers must be kept apart
    }
    if (!readNumber(line, i, point.y))
        return false;
    skipBlanks(line, i);
    // Trailing blanks are allowed, but any other character after the second number rejects the
    // line.
    return i == line.size();
}

} // namespace

std::vector<CurvePoint> decayCurve(double halfLife)
{
    std::vector<CurvePoint> points;
    points.reserve(300);
    // k is negative for a positive half-life, so exp(t * k) equals 0.5^(t / halfLife). Example:
    // with a half-life of 5, t = 5 gives y = 2.5.
    const double k = std::log(0.5) / halfLife;
    for (double t = 0; t <= 30; t += 0.1) {
        const double e = t * -k;
        points.push_back({t, 5 * std::exp(-e)});
    }
    return points;
}

void appendCurveLine(std::string &text, const CurvePoint &point)
{
    appendGeneralNumberText(text, point.t);
    text += ' ';
    appendGeneralNumberText(text, point.y);
    text += "\r\n";
}

CurveRead parseCurveText(std::string_view text)
{
    CurveRead result;
    // An empty text is reported as having no points, not returned as an empty curve.
    if (text.empty()) {
        result.error = CurveFileError{.reason = Reason::NoPoints};
        return result;
    }
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // A last line without LF counts as cut off, so a text that stops partway through is
        // caught.
        if (end == std::string_view::npos) {
            result.points.clear();
            result.error = CurveFileError{.reason = Reason::LineCutOff, .line = lineNumber};
            return result;
        }
        std::string_view line = text.substr(0, end);
        // Only a final CR is dropped, so lines may end with LF or CR LF; a CR anywhere else makes
        // the line fail to parse.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        CurvePoint point;
        if (!parseLine(line, point)) {
            result.points.clear();
            result.error = CurveFileError{.reason = Reason::NotANumberPair, .line = lineNumber};
            return result;
        }
        result.points.push_back(point);
        text.remove_prefix(end + 1);
    }
    return result;
}

std::string curveText(double halfLife)
{
    const std::vector<CurvePoint> curve = decayCurve(halfLife);
    std::string text;
    text.reserve(curve.size() * 48);
    for (const CurvePoint &point : curve)
        appendCurveLine(text, point);
    return text;
}

} // namespace radovezu::model
