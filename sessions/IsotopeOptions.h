#pragma once

#include "model/Isotopes.h"
#include "toolkit/Layout.h"

#include <array>

namespace radovezu::sessions {

// The design's name of the frame, which tests reach.
inline constexpr char IsotopeFrame[] = "Frame1";

// The "Select Isotope" frame and, inside it, an option button for each isotope, identical
// in both session windows but for where the frame stands (its top-left corner, in twips).
std::array<toolkit::ControlSpec, model::Isotopes.size() + 1> isotopeOptions(int frameX, int frameY);

} // namespace radovezu::sessions
