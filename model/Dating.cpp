/*
 * Converts between scroll positions, window twips and the graph's ratio and time, dates a sample
 * from its remaining ratio, rates a percent error, and draws practice samples from a fixed random
 * sequence.
 */
#include "Dating.h"

#include <cmath>
#include <limits>

namespace radovezu::model {

double ratioReadout(std::int16_t v)
{
    // v = 3500 gives (10 - 5) / 10 = 0.5.
    return (10 - v / 700.0) / 10;
}

Number timeReadout(std::int16_t x, const Isotope *selected)
{
    // x = 9840 gives 8440 / 400 = 21.1, which is TimeCursorReach.
    const float raw = static_cast<float>((x - 1400) / 400.0);
    if (!selected)
        return raw;
    if (selected->timeFactor > std::numeric_limits<std::int16_t>::max())
        return static_cast<double>(raw) * selected->timeFactor;
    // A float times a 16-bit factor stays a float.
    return raw * static_cast<float>(selected->timeFactor);
}

double plotXFor(double t)
{
    return 400 * t + 1400;
}
double plotYFor(double y)
{
    return 7000 - 1400 * y;
}

double ratioAtHeight(double y)
{
    return 1 - y / 7000;
}
double timeAtX(double x)
{
    return (x - 1400) / 400;
}

double ageFromRatio(double ratio, double halfLife)
{
    // A ratio of 0.25 gives log 0.25 / log 0.5 = 2 half-lives.
    return (std::log(ratio) * halfLife) / std::log(0.5);
}

double scaledAge(double age, const Isotope *selected)
{
    return selected ? age * selected->timeFactor : age;
}

Rating ratingFor(double percentError)
{
    const double tenths = std::round(std::fabs(percentError) * 10);
    // Negated so that NaN, which fails every comparison, lands here; -2.04 gives 20 tenths
    // (Expert), 2.05 gives 21 (Excellent).
    if (!(tenths <= 150)) // beyond the scale, or not a number at all
        return Rating::BeyondScale;
    if (tenths <= 20)
        return Rating::Expert;
    if (tenths <= 50)
        return Rating::Excellent;
    if (tenths <= 80)
        return Rating::Good;
    if (tenths <= 100)
        return Rating::Fair;
    return Rating::Poor;
}

bool withinTimeCursorReach(float sample, double halfLife)
{
    return ageFromRatio(sample, halfLife) <= TimeCursorReach;
}

std::optional<float> sampleFromUniform(float u)
{
    // u in [0, 1) gives k from 100 to 1099; u = 0.05 gives 150, a ratio of 0.15, which is
    // rejected.
    const float k = std::floor(std::int16_t{100} * (u * std::int16_t{10} + std::int16_t{1}));
    const auto r = static_cast<float>(k / 1000.0);
    if (r > 0.9 || r < 0.2)
        return std::nullopt;
    return r;
}

float RandomGenerator::next()
{
    // The top 24 bits fill a float's mantissa exactly, so the result is below 1.
    return static_cast<float>(m_engine() >> 8) * 0x1.0p-24f;
}

} // namespace radovezu::model
