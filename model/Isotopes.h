#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace radovezu::model {

// Which half-life a session window reads: the practice's are given one digit finer.
enum class Column { Demonstration, Practice };

struct Isotope {
    enum Id : std::uint8_t { Iodine131, Phosphorus32, Strontium90, Carbon14, Cobalt60, Uranium234 };

    Id id;
    std::string_view caption;
    double demoHalfLife;
    double practiceHalfLife;
    // The demonstration's fixed sample of this isotope.
    double demoRatio;
    // Names the time axis's unit: the half-lives and the time readout are in it.
    std::string_view axisCaption;
    // Keeps its integer width: 1, 10 and 1000 are 16-bit, 100000 is 32-bit, and the width
    // decides the precision of the time readout.
    std::int32_t timeFactor;

    double halfLife(Column column) const;
};

// The captions are English; the windows show them in the user's language, as the
// catalogue keeps them under this context.
inline constexpr const char *IsotopeTextContext = "Isotopes";

// In the order a window's option buttons are tested and shown, top to bottom.
extern const std::array<Isotope, 6> Isotopes;

const Isotope &isotope(Isotope::Id id);

// The isotope selected when a session window opens.
inline constexpr Isotope::Id DefaultIsotope = Isotope::Iodine131;

} // namespace radovezu::model
