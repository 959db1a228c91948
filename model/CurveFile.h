#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radovezu::model {

// The curve file lives in the working directory and stays there after each plot.
inline constexpr std::string_view CurveFileName = "plot.dat";

struct CurvePoint {
    double t = 0.0;
    double y = 0.0;
};

// The points of the decay curve y = 5 * 0.5^(t / halfLife), t = 0, 0.1, ... up to 30.
// The step is added to a running value, which gives exactly 300 points.
std::vector<CurvePoint> decayCurve(double halfLife);

// One line of the file: both numbers in the general form, a blank between, CR LF.
std::string curveLine(const CurvePoint &point);
void appendCurveLine(std::string &text, const CurvePoint &point);

// Why the curve file could not be used: which step failed on which file, and the reason.
// The windows turn it into a message in the user's language.
struct CurveFileError {
    enum class Step { Create, Write, Read };
    enum class Reason {
        System,         // the system's own reason, systemError
        NotRegularFile, // a folder counts as System (EISDIR)
        TooLarge,
        NoPoints,
        LineCutOff,    // at line
        NotANumberPair // at line
    };

    Step step = Step::Read;
    std::filesystem::path file = {}; // empty for a text that came from no file
    Reason reason = Reason::System;
    int systemError = 0;
    std::size_t line = 0; // counted from 1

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

// Both return what went wrong, naming the file and the reason, or nothing on success.
// The writer fills a new file beside the curve file and moves it over the old one in one
// step, so a link of that name is replaced, never followed, and no reader ever sees a
// half-written curve. The reader takes nothing but a regular file and never waits.
std::optional<CurveFileError> writeCurveFile(const std::filesystem::path &file, double halfLife);
CurveRead readCurveFile(const std::filesystem::path &file);

// Lets a test change what was written before it is read back (the file is not yet in place).
using CurveWrittenHook = std::function<void(int descriptor, const std::filesystem::path &newFile)>;

// Writes the curve as writeCurveFile does and reads back what this call wrote, from its own
// descriptor: another copy of the program plotting into the same folder meanwhile can
// neither cross nor break the curve. The file is moved into place once it has been read
// back whole; if writing or reading it fails, the old one stays and the new one is removed.
CurveRead writeAndReadBackCurveFile(const std::filesystem::path &file, double halfLife,
                                    const CurveWrittenHook &afterWrite = {});

} // namespace radovezu::model
