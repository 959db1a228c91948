#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace radovezu::model {

// Which half-life and axis caption column a session window reads.
enum class Column { Demonstration, Practice };

struct Isotope {
    enum Id : std::uint8_t { Iodine131, Phosphorus32, Strontium90, Carbon14, Cobalt60, Uranium234 };

    Id id;
    // The object name of the option button that picks this isotope in a session window.
    std::string_view buttonName;
    std::string_view caption;
    std::int16_t sampleIndex;
    double demoHalfLife;
    double practiceHalfLife;
    std::string_view demoAxisCaption;
    std::string_view practiceAxisCaption;
    // Keeps its integer width: 1, 10 and 1000 are 16-bit, 100000 is 32-bit, and the width
    // decides the precision of the time readout.
    std::int32_t timeFactor;

    double halfLife(Column column) const;
    std::string_view axisCaption(Column column) const;
};

// The captions are English; the windows show them in the user's language, as the
// catalogue keeps them under this context.
inline constexpr const char *IsotopeTextContext = "Isotopes";

// In the order a window's option buttons are tested and shown, top to bottom.
extern const std::array<Isotope, 6> Isotopes;

const Isotope &isotope(Isotope::Id id);

// The isotope selected when a session window opens.
inline constexpr Isotope::Id DefaultIsotope = Isotope::Iodine131;

// The demonstration's fixed sample ratios, by sample index 1..6.
inline constexpr std::array<double, 6> DemoRatioValues{0.25, 0.31, 0.55, 0.68, 0.82, 0.71};

} // namespace radovezu::model
