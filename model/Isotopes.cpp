#include "Isotopes.h"

#include <stdexcept>

namespace radovezu::model {

const std::array<Isotope, 6> Isotopes{{
    {4, "Iodine 131 (8.04 days)", 4, 8, 8.04, "Time (days)", "Time (days)", 1},
    {3, "Phosphorus 32 (14.28 days)", 3, 14.28, 14.28, "Time (days)", "Time (days)", 1},
    {2, "Strontium 90 (29.1 yrs.)", 2, 2.9, 2.91, "Time x 10 (years)", "Time x 10 (years)", 10},
    {1, "Carbon 14 (5715 yrs)", 1, 5.71, 5.715, "Time x 1000 (years)", "Time x 1000 (years)", 1000},
    {5, "Cobalt  60 (5.27 yrs)", 5, 5.27, 5.27, "Time  (years)", "Time  (years)", 1},
    {6, "Uranium 234  (245000 yrs)", 6, 2.45, 2.45, "Time x 100000 (years)",
     "Time x 100000 (years)", 100000},
}};

double Isotope::halfLife(Column column) const
{
    return column == Column::Demonstration ? demoHalfLife : practiceHalfLife;
}

std::string_view Isotope::axisCaption(Column column) const
{
    return column == Column::Demonstration ? demoAxisCaption : practiceAxisCaption;
}

const Isotope &isotopeForOption(int option)
{
    for (const Isotope &isotope : Isotopes) {
        if (isotope.option == option)
            return isotope;
    }
    throw std::out_of_range("no isotope for that option button");
}

} // namespace radovezu::model
