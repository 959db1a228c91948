#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace radovezu::model {

// Which half-life and axis caption column a session window reads.
enum class Column { Demonstration, Practice };

// A time factor keeps its integer width: 1, 10 and 1000 are 16-bit, 100000 is 32-bit,
// and the width decides the precision of the time readout.
struct Isotope {
    int option; // the window's option button, Option1..Option6
    std::string_view caption;
    std::int16_t sampleIndex;
    double demoHalfLife;
    double practiceHalfLife;
    std::string_view demoAxisCaption;
    std::string_view practiceAxisCaption;
    std::int32_t timeFactor;

    double halfLife(Column column) const;
    std::string_view axisCaption(Column column) const;
};

// In the order the option buttons are tested.
extern const std::array<Isotope, 6> Isotopes;

const Isotope &isotopeForOption(int option);

// The option button selected when a session window opens.
inline constexpr int DefaultOption = 4;

// The demonstration's fixed sample ratios, by sample index 1..6.
inline constexpr std::array<double, 6> DemoRatioValues{0.25, 0.31, 0.55, 0.68, 0.82, 0.71};

} // namespace radovezu::model
