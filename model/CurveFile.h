#pragma once

#include "CurveText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace radovezu::model {

// The curve file lives in the working directory and stays there after each plot.
inline constexpr std::string_view CurveFileName = "plot.dat";

// Lets a test change what was written before it is read back: the system's descriptor or
// handle of the file written, and its name (the new file, or the curve file itself when it
// is rewritten in place).
using CurveWrittenHook =
    std::function<void(std::intptr_t nativeFile, const std::filesystem::path &written)>;

// The steps of a plot that nothing but the program itself can see; a test follows them.
enum class CurveFileStep {
    FileFlushed,    // the new file is on the disk
    MovedIntoPlace, // it has the curve file's name
    FolderFlushed,  // and that name is on the disk
};
using CurveFileSteps = std::function<void(CurveFileStep)>;

// Six letters or digits for the name of each new file; by default drawn at random. A test
// steers it to know the names beforehand.
using NameSuffixSource = std::function<std::string()>;

// Writes the curve of this half-life into a new file beside the curve file and reads back
// what this call wrote, from its own descriptor: another copy of the program plotting into
// the same folder meanwhile can neither cross nor break the curve, and a read-back that
// differs from what was written (another program changed the file meanwhile) is an error,
// never a curve. The new file then takes the curve file's name in one step, so a link of
// that name is replaced, never followed, and no reader ever sees a half-written curve. If
// writing or reading fails, the old file stays, the new one is removed, and the error
// names the file and the reason, and whether the old curve file was kept.
//
// The new file is flushed to the disk before it takes the name, and the folder after, so
// after a power loss the curve file is the old curve or the new one, whole. While it is
// written it is locked; before each plot, the new files that copies killed while plotting
// left behind (the curve file's name, ".~radovezu~" and six letters or digits; regular,
// the user's own, unlocked, holding nothing but the start of a curve) are removed. Where
// the file system keeps no locks, plotting goes on without them, and only such files
// unchanged for a minute are removed.
//
// When there is no room or no permission for a new file beside the curve file (a full
// disk, a shared folder where another user's curve file stands), the existing curve file
// is rewritten in place instead: never through a link, never a pipe or a device, never a
// file with other names (hard links), room for the whole curve made sure of first, and
// read back as well. Where even so the curve cannot be written whole, the old file stays
// byte for byte.
CurveRead writeAndReadBackCurveFile(const std::filesystem::path &file, double halfLife,
                                    const CurveWrittenHook &afterWrite = {},
                                    const NameSuffixSource &suffixes = {},
                                    const CurveFileSteps &steps = {});

} // namespace radovezu::model
