#pragma once

#include "toolkit/Layout.h"

#include <array>

namespace radovezu::sessions {

// The "Select Isotope" frame and its six option buttons, identical in both session
// windows but for where the frame stands (its top-left corner, in twips).
std::array<toolkit::ControlSpec, 7> isotopeOptions(int frameX, int frameY);

} // namespace radovezu::sessions
