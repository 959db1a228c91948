// Any file content at all: the curve reader never crashes, accepts only finite pairs,
// and whatever it accepts it accepts again once written out as the program writes it.
#include "model/CurveText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace radovezu::model;
    const CurveRead read =
        parseCurveText(std::string_view(reinterpret_cast<const char *>(data), size));
    if (read.error.has_value() != read.points.empty())
        std::abort(); // either points or a reason, never both or neither
    std::string written;
    for (const CurvePoint &point : read.points) {
        if (!std::isfinite(point.t) || !std::isfinite(point.y))
            std::abort();
        appendCurveLine(written, point);
    }
    if (!read.points.empty() && parseCurveText(written).points.size() != read.points.size())
        std::abort();
    return 0;
}
