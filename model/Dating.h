#pragma once

#include "NumberText.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace radovezu::model {

// Answers whether OptionN (1..6) of a window is selected.
using OptionTest = std::function<bool(int option)>;

// The ratio the horizontal cursor stands for at scroll value v: 1 at 0, 0 at 7000.
double RatioReadout(std::int16_t v);

// The time the vertical cursor stands for at x, in the unit of the selected isotope's
// time axis. A float, widened to a double only by the 32-bit factor 100000.
Number TimeReadout(std::int16_t x, const OptionTest &selected);

// Window twips of a curve point.
double PlotXFor(double t);
double PlotYFor(double y);

// The age of a sample from its remaining ratio, in half-life units.
double AgeFromRatio(double ratio, double halfLife);

// The age multiplied by the time factor of the selected option (Option2, Option1 and
// Option6 carry one; the others leave the age as it is).
double ScaledAge(double age, const OptionTest &selected);

// A practice sample from one uniform value: one of 0.200, 0.201, ... 0.900, or nothing
// when the value falls outside that range and another must be drawn.
std::optional<float> SampleFromUniform(float u);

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
