#pragma once

#include "model/Isotopes.h"
#include "toolkit/Layout.h"

#include <array>

namespace radovezu::sessions {

// The "Select Isotope" frame and its six option buttons, identical in both session
// windows but for where the frame stands (its top-left corner, in twips).
std::array<toolkit::ControlSpec, 7> isotopeOptions(int frameX, int frameY);

// The object name of the option button that picks the isotope in either session window.
const char *isotopeButtonName(model::Isotope::Id isotope);

} // namespace radovezu::sessions
