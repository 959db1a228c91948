/*
 * Reads values off a drawn curve by joining neighbouring points with straight lines and taking the
 * first segment, in drawn order, that holds the asked coordinate. Height and crossing use the same
 * scan with x and y swapped; standsAtCrossing then judges a cursor against a crossing found this
 * way.
 */
#include "CurveReading.h"

#include <algorithm>
#include <cmath>

namespace radovezu::model {

namespace {

double between(double from, double to, double share)
{
    return from + (to - from) * share;
}

} // namespace

std::optional<double> curveHeightAt(std::span<const DrawnPoint> points, double x)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DrawnPoint &here = points[i];
        if (here.x == x)
            return here.y;
        if (i + 1 == points.size())
            break;
        const DrawnPoint &next = points[i + 1];
        // The strict bounds take segments drawn either way, and exact hits are left to the earlier
        // check. Example: (0,10) to (10,20) at x = 4 gives a share of 0.4, so a height of 14.
        if ((here.x < x && x < next.x) || (next.x < x && x < here.x))
            return between(here.y, next.y, (x - here.x) / (next.x - here.x));
    }
    return std::nullopt;
}

std::optional<double> curveCrossingAt(std::span<const DrawnPoint> points, double y)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DrawnPoint &here = points[i];
        if (here.y == y)
            return here.x;
        if (i + 1 == points.size())
            break;
        const DrawnPoint &next = points[i + 1];
        if ((here.y < y && y < next.y) || (next.y < y && y < here.y))
            return between(here.x, next.x, (y - here.y) / (next.y - here.y));
    }
    return std::nullopt;
}

// A step below one twip still counts as one. Example: a crossing at 100.5 with step 1 is met at
// both 100 and 101.
bool standsAtCrossing(double crossing, double x, double step)
{
    // Both places of a crossing halfway between two meet it.
    return std::fabs(x - crossing) <= std::max(step, 1.0) / 2;
}

} // namespace radovezu::model
