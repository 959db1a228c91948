#pragma once

#include "toolkit/Layout.h"

#include <vector>

namespace radovezu::graph {

// Which session window the graph is laid on; the two differ in a few positions.
enum class Variant { Demonstration, Practice };

// The graph both session windows carry: axes, hand-placed ticks, scale labels, axis
// titles, the two red cursor lines and the scroll bars that move them, all in the
// window's own twips. Ratio 1 is at y = 0 and 0 at y = 7000; time 0 is at x = 1400, one
// time-axis unit per 400 twips.
std::vector<toolkit::ControlSpec> graphControls(Variant variant);
std::vector<toolkit::LineSpec> graphLines(Variant variant);

// Where the ratio cursor stands when a session window has loaded.
inline constexpr int OpeningRatioCursor = 100;

} // namespace radovezu::graph
