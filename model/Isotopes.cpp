#include "Isotopes.h"

#include "Translatable.h"

#include <stdexcept>

namespace radovezu::model {

namespace {

// The time-axis captions, one for each unit the half-lives are given in.
constexpr std::string_view Days = RADOVEZU_TRANSLATABLE("Isotopes", "Time (days)");
constexpr std::string_view TensOfYears = RADOVEZU_TRANSLATABLE("Isotopes", "Time x 10 (years)");
constexpr std::string_view ThousandsOfYears =
    RADOVEZU_TRANSLATABLE("Isotopes", "Time x 1000 (years)");
constexpr std::string_view Years = RADOVEZU_TRANSLATABLE("Isotopes", "Time  (years)");
constexpr std::string_view HundredThousandsOfYears =
    RADOVEZU_TRANSLATABLE("Isotopes", "Time x 100000 (years)");

} // namespace

const std::array<Isotope, 6> Isotopes{{
    {.id = Isotope::Iodine131,
     .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Iodine 131 (8.04 days)"),
     .demoHalfLife = 8,
     .practiceHalfLife = 8.04,
     .demoRatio = 0.68,
     .axisCaption = Days,
     .timeFactor = 1},
    {.id = Isotope::Phosphorus32,
     .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Phosphorus 32 (14.28 days)"),
     .demoHalfLife = 14.28,
     .practiceHalfLife = 14.28,
     .demoRatio = 0.55,
     .axisCaption = Days,
     .timeFactor = 1},
    {.id = Isotope::Strontium90,
     .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Strontium 90 (29.1 yrs.)"),
     .demoHalfLife = 2.9,
     .practiceHalfLife = 2.91,
     .demoRatio = 0.31,
     .axisCaption = TensOfYears,
     .timeFactor = 10},
    {.id = Isotope::Carbon14,
     .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Carbon 14 (5715 yrs)"),
     .demoHalfLife = 5.71,
     .practiceHalfLife = 5.715,
     .demoRatio = 0.25,
     .axisCaption = ThousandsOfYears,
     .timeFactor = 1000},
    {.id = Isotope::Cobalt60,
     .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Cobalt  60 (5.27 yrs)"),
     .demoHalfLife = 5.27,
     .practiceHalfLife = 5.27,
     .demoRatio = 0.82,
     .axisCaption = Years,
     .timeFactor = 1},
    {.id = Isotope::Uranium234,
     .caption = RADOVEZU_TRANSLATABLE("Isotopes", "Uranium 234  (245000 yrs)"),
     .demoHalfLife = 2.45,
     .practiceHalfLife = 2.45,
     .demoRatio = 0.71,
     .axisCaption = HundredThousandsOfYears,
     .timeFactor = 100000},
}};

double Isotope::halfLife(Column column) const
{
    return column == Column::Demonstration ? demoHalfLife : practiceHalfLife;
}

const Isotope &isotope(Isotope::Id id)
{
    for (const Isotope &candidate : Isotopes) {
        if (candidate.id == id)
            return candidate;
    }
    throw std::out_of_range("no such isotope");
}

} // namespace radovezu::model
