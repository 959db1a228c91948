#include "Dating.h"

#include <cmath>

namespace radovezu::model {

double RatioReadout(std::int16_t v)
{
    return (10 - v / 700.0) / 10;
}

Number TimeReadout(std::int16_t x, const OptionTest &selected)
{
    const float raw = static_cast<float>((x - 1400) / 400.0);
    Number readout = raw;
    const auto scale = [&readout](auto factor) {
        readout = std::visit(
            [factor](auto value) -> Number {
                if constexpr (sizeof(factor) > sizeof(std::int16_t))
                    return static_cast<double>(value) * factor;
                else
                    return value * factor; // a float stays a float
            },
            readout);
    };
    if (selected(2))
        scale(std::int16_t{10});
    if (selected(1))
        scale(std::int16_t{1000});
    if (selected(5))
        scale(std::int16_t{1});
    if (selected(6))
        scale(std::int32_t{100000});
    return readout;
}

double PlotXFor(double t)
{
    return 400 * t + 1400;
}
double PlotYFor(double y)
{
    return 7000 - 1400 * y;
}

double AgeFromRatio(double ratio, double halfLife)
{
    return (std::log(ratio) * halfLife) / std::log(0.5);
}

double ScaledAge(double age, const OptionTest &selected)
{
    if (selected(2))
        age *= 10;
    if (selected(1))
        age *= 1000;
    if (selected(6))
        age *= 100000;
    return age;
}

std::optional<float> SampleFromUniform(float u)
{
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
