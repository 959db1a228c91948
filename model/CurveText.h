#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radovezu::model {

struct CurvePoint {
    double t = 0.0;
    double y = 0.0;
};

// The points of the decay curve y = 5 * 0.5^(t / halfLife), t = 0, 0.1, ... up to 30.
// The step is added to a running value, which gives exactly 300 points.
std::vector<CurvePoint> decayCurve(double halfLife);

// One line of the file: both numbers in the general form, a blank between, CR LF.
void appendCurveLine(std::string &text, const CurvePoint &point);
// The whole file of the curve of this half-life, a line for each point.
std::string curveText(double halfLife);

// Why the curve file could not be used: which step failed on which file, and the reason.
// The windows turn it into a message in the user's language.
struct CurveFileError {
    enum class Step { Create, Write, Read };
    enum class Reason {
        System,         // the system's own reason, systemError
        NotRegularFile, // a folder counts as System (EISDIR)
        TooLarge,
        NoPoints,
        LineCutOff,       // at line
        NotANumberPair,   // at line
        HardLinked,       // the file has other names, which a rewrite would change too
        ChangedMeanwhile, // what was read back is not what this plot wrote
        AnotherUsersFile  // another user's file of that name is in the way
    };

    Step step = Step::Read;
    std::filesystem::path file = {}; // empty for a text that came from no file
    Reason reason = Reason::System;
    int systemError = 0;
    std::size_t line = 0; // counted from 1
    // The curve file the plot found stays as it was, byte for byte.
    bool oldCurveKept = false;

    bool operator==(const CurveFileError &) const = default;
};

struct CurveRead {
    std::vector<CurvePoint> points;
    std::optional<CurveFileError> error; // none when the whole text was a valid curve
};

// Reads a whole curve text: one pair of numbers per line, separated by blanks or a
// comma, leading blanks allowed, exponents allowed, each line ended by LF or CR LF.
// Anything else leaves the points empty and says which line is wrong.
CurveRead parseCurveText(std::string_view text);

} // namespace radovezu::model
