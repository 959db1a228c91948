#pragma once

#include "model/Isotopes.h"
#include "toolkit/Layout.h"

#include <array>

namespace radovezu::sessions {

// The design's name of the frame, which tests reach.
inline constexpr char IsotopeFrame[] = "Frame1";

// The option button that picks an isotope: its design name, and where it stands from the
// top-left corner of the frame, in twips.
struct IsotopeButton {
    model::Isotope::Id isotope;
    const char *name;
    toolkit::TwipRect place;
};

// One row for each row of the isotope table, in its order: top to bottom in the frame.
inline constexpr std::array IsotopeButtons{
    IsotopeButton{model::Isotope::Iodine131, "Option4", {360, 240, 2055, 375}},
    IsotopeButton{model::Isotope::Phosphorus32, "Option3", {360, 600, 2295, 360}},
    IsotopeButton{model::Isotope::Strontium90, "Option2", {360, 960, 2295, 360}},
    IsotopeButton{model::Isotope::Carbon14, "Option1", {360, 1320, 1935, 360}},
    IsotopeButton{model::Isotope::Cobalt60, "Option5", {360, 1680, 2295, 255}},
    IsotopeButton{model::Isotope::Uranium234, "Option6", {360, 2040, 2295, 255}},
};
static_assert(IsotopeButtons.size() == model::Isotopes.size(),
              "each isotope has its option button, and each option button its isotope");
static_assert(
    [] {
        for (std::size_t i = 0; i < IsotopeButtons.size(); ++i) {
            if (IsotopeButtons[i].isotope != model::Isotopes[i].id)
                return false;
        }
        return true;
    }(),
    "the option buttons stand in the order of the isotope table");

// The design name of the option button that picks the isotope.
constexpr const char *isotopeButtonName(model::Isotope::Id isotope)
{
    for (const IsotopeButton &button : IsotopeButtons) {
        if (button.isotope == isotope)
            return button.name;
    }
    return nullptr; // every isotope has its row, as checked above
}

// The "Select Isotope" frame and, inside it, an option button for each isotope, identical
// in both session windows but for where the frame stands (its top-left corner, in twips).
std::array<toolkit::ControlSpec, model::Isotopes.size() + 1> isotopeOptions(int frameX, int frameY);

} // namespace radovezu::sessions
