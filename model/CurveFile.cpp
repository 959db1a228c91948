#include "CurveFile.h"

#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

namespace radovezu::model {

namespace {

// Far beyond any curve this program writes; keeps a replaced file from filling memory.
constexpr std::size_t MaxCurveFileBytes = 1 << 20;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string failure(const std::filesystem::path &file, std::string_view action, int error)
{
    return "The curve file \"" + file.string() + "\" could not be " + std::string(action) + ": " +
           std::generic_category().message(error) + ".";
}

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
    return i == line.size();
}

} // namespace

std::vector<CurvePoint> decayCurve(double halfLife)
{
    std::vector<CurvePoint> points;
    points.reserve(300);
    const double k = std::log(0.5) / halfLife;
    for (double t = 0; t <= 30; t += 0.1) {
        const double e = t * -k;
        points.push_back({t, 5 * std::exp(-e)});
    }
    return points;
}

std::string curveLine(const CurvePoint &point)
{
    std::string line;
    appendCurveLine(line, point);
    return line;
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
    if (text.empty()) {
        result.error = "it holds no points";
        return result;
    }
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            result.points.clear();
            result.error = "line " + std::to_string(lineNumber) + " is cut off";
            return result;
        }
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        CurvePoint point;
        if (!parseLine(line, point)) {
            result.points.clear();
            result.error = "line " + std::to_string(lineNumber) + " is not a pair of numbers";
            return result;
        }
        result.points.push_back(point);
        text.remove_prefix(end + 1);
    }
    return result;
}

std::optional<std::string> writeCurveFile(const std::filesystem::path &file, double halfLife)
{
    errno = 0;
    File out(std::fopen(file.c_str(), "wb"));
    if (!out)
        return failure(file, "created", errno);
    const std::vector<CurvePoint> curve = decayCurve(halfLife);
    std::string text;
    text.reserve(curve.size() * 48);
    for (const CurvePoint &point : curve)
        appendCurveLine(text, point);
    // One write and one close: a full disk shows itself at the flush on close.
    const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    const int writeError = errno;
    const bool closed = std::fclose(out.release()) == 0;
    if (!written || !closed)
        return failure(file, "written", written ? errno : writeError);
    return std::nullopt;
}

CurveRead readCurveFile(const std::filesystem::path &file)
{
    CurveRead result;
    errno = 0;
    File in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        result.error = failure(file, "read", errno);
        return result;
    }
    std::string text;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) {
        text.append(chunk, got);
        if (text.size() > MaxCurveFileBytes) {
            result.error =
                "The curve file \"" + file.string() + "\" could not be read: it is too large.";
            return result;
        }
    }
    if (std::ferror(in.get())) {
        result.error = failure(file, "read", errno);
        return result;
    }
    result = parseCurveText(text);
    if (!result.error.empty())
        result.error =
            "The curve file \"" + file.string() + "\" could not be read: " + result.error + ".";
    return result;
}

} // namespace radovezu::model
