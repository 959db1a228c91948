#pragma once

#include "Isotopes.h"
#include "NumberText.h"

#include <cstdint>
#include <optional>
#include <random>

namespace radovezu::model {

// The ratio the horizontal cursor stands for at scroll value v: 1 at 0, 0 at 7000.
double ratioReadout(std::int16_t v);

// The time the vertical cursor stands for at x, in the unit of the isotope's time axis
// (unscaled when no isotope is selected). A float, widened to a double only by a 32-bit
// time factor.
Number timeReadout(std::int16_t x, const Isotope *selected);

// Window twips of a curve point.
double plotXFor(double t);
double plotYFor(double y);

// The time, in time-axis units, at the farthest the time cursor reaches (x = 9840): the
// oldest age that can be read off the graph.
inline constexpr double TimeCursorReach = 21.1;

// What window twips stand for on the graph: the ratio at a height, the time (in time-axis
// units) at a distance from the left.
double ratioAtHeight(double y);
double timeAtX(double x);

// The age of a sample from its remaining ratio, in half-life units.
double ageFromRatio(double ratio, double halfLife);

// The age multiplied by the time factor of the selected isotope.
double scaledAge(double age, const Isotope *selected);

// The practice help's %Error scale: Expert 0 to 2.0, Excellent 2.1 to 5.0, Good 5.1 to
// 8.0, Fair 8.1 to 10.0, Poor 10.1 to 15.0; beyond it there is no rating.
enum class Rating { Expert, Excellent, Good, Fair, Poor, BeyondScale };
// The rating of a signed percent error, taken without its sign to the scale's one decimal.
Rating ratingFor(double percentError);

// Whether a practice sample's age, in half-lives of the given length, can be read off the
// graph: it lies no farther than the time cursor reaches.
bool withinTimeCursorReach(float sample, double halfLife);

// A practice sample from one uniform value: one of 0.200, 0.201, ... 0.900, or nothing
// when the value falls outside that range and another must be drawn.
std::optional<float> sampleFromUniform(float u);

// Uniform 32-bit floats in [0, 1) from a fixed starting state, the same sequence on every
// platform: the engine's output is fully specified, and the conversion is our own.
class RandomGenerator {
public:
    float next();

private:
    // Seed 1957: any fixed value serves; this one makes every run's samples the same.
    std::mt19937 m_engine{1957u};
};

} // namespace radovezu::model
