/*
 * Looks up an isotope's half-life for a session window's column, and finds a catalogue entry by
 * id, throwing std::out_of_range when none matches.
 */
#include "Isotopes.h"

#include <stdexcept>

namespace radovezu::model {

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
