#pragma once

#include "CurveText.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace radovezu::model {

// The curve file lives in the working directory and stays there after each plot.
inline constexpr std::string_view CurveFileName = "plot.dat";

// Lets a test change what was written before it is read back (the file is not yet in place).
using CurveWrittenHook = std::function<void(int descriptor, const std::filesystem::path &newFile)>;

// Writes the curve of this half-life into a new file beside the curve file and reads back
// what this call wrote, from its own descriptor: another copy of the program plotting into
// the same folder meanwhile can neither cross nor break the curve. The new file then takes
// the curve file's name in one step, so a link of that name is replaced, never followed,
// and no reader ever sees a half-written curve. If writing or reading fails, the old file
// stays, the new one is removed, and the error names the file and the reason.
CurveRead writeAndReadBackCurveFile(const std::filesystem::path &file, double halfLife,
                                    const CurveWrittenHook &afterWrite = {});

} // namespace radovezu::model
