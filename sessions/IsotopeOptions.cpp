/*
 * Builds the controls for the Select Isotope frame: the frame first, then one option button for
 * each isotope in the table's order. Each button's place is relative to the frame and is shifted
 * by the frame's corner, so Iodine-131's {360, 240} in a frame at (4680, 120) stands at (5040,
 * 360). Only the default isotope starts selected, and every button names the frame as its
 * container.
 */
#include "IsotopeOptions.h"

#include <QtGlobal>

namespace radovezu::sessions {

std::array<toolkit::ControlSpec, model::Isotopes.size() + 1> isotopeOptions(int frameX, int frameY)
{
    using namespace toolkit;
    // Index 0 holds the frame, so isotope i goes at i + 1.
    std::array<ControlSpec, model::Isotopes.size() + 1> controls{};
    controls[0] = {.name = IsotopeFrame,
                   .kind = ControlKind::Frame,
                   .text = QT_TRANSLATE_NOOP("Isotopes", "Select Isotope"),
                   .rect = {frameX, frameY, 2775, 2535},
                   .context = model::IsotopeTextContext};
    for (std::size_t i = 0; i < model::Isotopes.size(); ++i) {
        const model::Isotope &isotope = model::Isotopes[i];
        const TwipRect &place = IsotopeButtons[i].place;
        controls[i + 1] = {.name = IsotopeButtons[i].name,
                           .kind = ControlKind::OptionButton,
                           .text = isotope.caption.data(),
                           .rect = {frameX + place.x, frameY + place.y, place.width, place.height},
                           .font = RegularFont,
                           .selected = isotope.id == model::DefaultIsotope,
                           .context = model::IsotopeTextContext,
                           .container = controls[0].name};
    }
    return controls;
}

} // namespace radovezu::sessions
