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
    {Isotope::Iodine131, "Option4", RADOVEZU_TRANSLATABLE("Isotopes", "Iodine 131 (8.04 days)"), 4,
     8, 8.04, Days, Days, 1},
    {Isotope::Phosphorus32, "Option3",
     RADOVEZU_TRANSLATABLE("Isotopes", "Phosphorus 32 (14.28 days)"), 3, 14.28, 14.28, Days, Days,
     1},
    {Isotope::Strontium90, "Option2", RADOVEZU_TRANSLATABLE("Isotopes", "Strontium 90 (29.1 yrs.)"),
     2, 2.9, 2.91, TensOfYears, TensOfYears, 10},
    {Isotope::Carbon14, "Option1", RADOVEZU_TRANSLATABLE("Isotopes", "Carbon 14 (5715 yrs)"), 1,
     5.71, 5.715, ThousandsOfYears, ThousandsOfYears, 1000},
    {Isotope::Cobalt60, "Option5", RADOVEZU_TRANSLATABLE("Isotopes", "Cobalt  60 (5.27 yrs)"), 5,
     5.27, 5.27, Years, Years, 1},
    {Isotope::Uranium234, "Option6", RADOVEZU_TRANSLATABLE("Isotopes", "Uranium 234  (245000 yrs)"),
     6, 2.45, 2.45, HundredThousandsOfYears, HundredThousandsOfYears, 100000},
}};

double Isotope::halfLife(Column column) const
{
    return column == Column::Demonstration ? demoHalfLife : practiceHalfLife;
}

std::string_view Isotope::axisCaption(Column column) const
{
    return column == Column::Demonstration ? demoAxisCaption : practiceAxisCaption;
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
