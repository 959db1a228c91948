#pragma once

#include "Translatable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace radovezu::model {

// Which half-life a session window reads: the practice's are given one digit finer.
enum class Column { Demonstration, Practice };

// The unit an age of the isotope is told in.
enum class AgeUnit { Days, Years };

// The English texts are the windows' own; they show them in the user's language, as the
// catalogue keeps them under the context each text is marked with.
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
    AgeUnit ageUnit;
    // What a screen reader calls the isotope, and the unit one step of its time axis
    // stands for.
    std::string_view spokenName;
    std::string_view spokenAxisUnit;

    double halfLife(Column column) const;
};

// The catalogue context of the captions and the frame's.
inline constexpr const char *IsotopeTextContext = "Isotopes";

namespace isotopeTexts {
// The time-axis captions, one for each unit the half-lives are given in.
inline constexpr std::string_view Days = RADOVEZU_TRANSLATABLE("Isotopes", "Time (days)");
inline constexpr std::string_view TensOfYears =
    RADOVEZU_TRANSLATABLE("Isotopes", "Time x 10 (years)");
inline constexpr std::string_view ThousandsOfYears =
    RADOVEZU_TRANSLATABLE("Isotopes", "Time x 1000 (years)");
inline constexpr std::string_view Years = RADOVEZU_TRANSLATABLE("Isotopes", "Time  (years)");
inline constexpr std::string_view HundredThousandsOfYears =
    RADOVEZU_TRANSLATABLE("Isotopes", "Time x 100000 (years)");
} // namespace isotopeTexts

// In the order a student is offered them, top to bottom.
inline constexpr std::array Isotopes{
    Isotope{.id = Isotope::Iodine131,
            .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Iodine 131 (8.04 days)"),
            .demoHalfLife = 8,
            .practiceHalfLife = 8.04,
            .demoRatio = 0.68,
            .axisCaption = isotopeTexts::Days,
            .timeFactor = 1,
            .ageUnit = AgeUnit::Days,
            .spokenName = RADOVEZU_TRANSLATABLE("SpokenTexts", "Iodine 131"),
            .spokenAxisUnit = RADOVEZU_TRANSLATABLE("SpokenTexts", "days")},
    Isotope{.id = Isotope::Phosphorus32,
            .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Phosphorus 32 (14.28 days)"),
            .demoHalfLife = 14.28,
            .practiceHalfLife = 14.28,
            .demoRatio = 0.55,
            .axisCaption = isotopeTexts::Days,
            .timeFactor = 1,
            .ageUnit = AgeUnit::Days,
            .spokenName = RADOVEZU_TRANSLATABLE("SpokenTexts", "Phosphorus 32"),
            .spokenAxisUnit = RADOVEZU_TRANSLATABLE("SpokenTexts", "days")},
    Isotope{.id = Isotope::Strontium90,
            .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Strontium 90 (29.1 yrs.)"),
            .demoHalfLife = 2.9,
            .practiceHalfLife = 2.91,
            .demoRatio = 0.31,
            .axisCaption = isotopeTexts::TensOfYears,
            .timeFactor = 10,
            .ageUnit = AgeUnit::Years,
            .spokenName = RADOVEZU_TRANSLATABLE("SpokenTexts", "Strontium 90"),
            .spokenAxisUnit = RADOVEZU_TRANSLATABLE("SpokenTexts", "tens of years")},
    Isotope{.id = Isotope::Carbon14,
            .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Carbon 14 (5715 yrs)"),
            .demoHalfLife = 5.71,
            .practiceHalfLife = 5.715,
            .demoRatio = 0.25,
            .axisCaption = isotopeTexts::ThousandsOfYears,
            .timeFactor = 1000,
            .ageUnit = AgeUnit::Years,
            .spokenName = RADOVEZU_TRANSLATABLE("SpokenTexts", "Carbon 14"),
            .spokenAxisUnit = RADOVEZU_TRANSLATABLE("SpokenTexts", "thousands of years")},
    Isotope{.id = Isotope::Cobalt60,
            .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Cobalt  60 (5.27 yrs)"),
            .demoHalfLife = 5.27,
            .practiceHalfLife = 5.27,
            .demoRatio = 0.82,
            .axisCaption = isotopeTexts::Years,
            .timeFactor = 1,
            .ageUnit = AgeUnit::Years,
            .spokenName = RADOVEZU_TRANSLATABLE("SpokenTexts", "Cobalt 60"),
            .spokenAxisUnit = RADOVEZU_TRANSLATABLE("SpokenTexts", "years")},
    Isotope{.id = Isotope::Uranium234,
            .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Uranium 234  (245000 yrs)"),
            .demoHalfLife = 2.45,
            .practiceHalfLife = 2.45,
            .demoRatio = 0.71,
            .axisCaption = isotopeTexts::HundredThousandsOfYears,
            .timeFactor = 100000,
            .ageUnit = AgeUnit::Years,
            .spokenName = RADOVEZU_TRANSLATABLE("SpokenTexts", "Uranium 234"),
            .spokenAxisUnit =
                RADOVEZU_TRANSLATABLE("SpokenTexts", "hundreds of thousands of years")},
};

const Isotope &isotope(Isotope::Id id);

// The isotope selected when a session window opens.
inline constexpr Isotope::Id DefaultIsotope = Isotope::Iodine131;

} // namespace radovezu::model
