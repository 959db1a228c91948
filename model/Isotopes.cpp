#include "Isotopes.h"

#include <stdexcept>

namespace radovezu::model {

const std::array<Isotope, 6> Isotopes{{
    {Isotope::Iodine131, "Option4", "Iodine 131 (8.04 days)", 4, 8, 8.04, "Time (days)",
     "Time (days)", 1},
    {Isotope::Phosphorus32, "Option3", "Phosphorus 32 (14.28 days)", 3, 14.28, 14.28, "Time (days)",
     "Time (days)", 1},
    {Isotope::Strontium90, "Option2", "Strontium 90 (29.1 yrs.)", 2, 2.9, 2.91, "Time x 10 (years)",
     "Time x 10 (years)", 10},
    {Isotope::Carbon14, "Option1", "Carbon 14 (5715 yrs)", 1, 5.71, 5.715, "Time x 1000 (years)",
     "Time x 1000 (years)", 1000},
    {Isotope::Cobalt60, "Option5", "Cobalt  60 (5.27 yrs)", 5, 5.27, 5.27, "Time  (years)",
     "Time  (years)", 1},
    {Isotope::Uranium234, "Option6", "Uranium 234  (245000 yrs)", 6, 2.45, 2.45,
     "Time x 100000 (years)", "Time x 100000 (years)", 100000},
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
