#pragma once

#include <optional>
#include <span>

namespace radovezu::model {

// A point of the curve as a window drew it, in window twips.
struct DrawnPoint {
    double x = 0.0;
    double y = 0.0;
};

// What a student reads off the curve the window shows, from its drawn points in the order
// they were drawn, between two neighbouring points in a straight line.

// The height (twips) of the drawn curve at x; none where no drawn points lie either side.
std::optional<double> curveHeightAt(std::span<const DrawnPoint> points, double x);

// Where (x, twips) the drawn curve first reaches the height y; none where it never does.
std::optional<double> curveCrossingAt(std::span<const DrawnPoint> points, double y);

// Whether a cursor at x, moved in steps of `step` twips, stands where the curve crosses:
// at the place of its steps nearest to the crossing. A student who stops there with the
// finest step reads the age as closely as the graph can give it; a coarser step meets
// sooner, and tells that the crossing lies within that step.
bool standsAtCrossing(double crossing, double x, double step);

} // namespace radovezu::model
