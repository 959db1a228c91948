#include "IsotopeOptions.h"

#include <QtGlobal>

namespace radovezu::sessions {

std::array<toolkit::ControlSpec, 7> isotopeOptions(int frameX, int frameY)
{
    using namespace toolkit;
    // Where each isotope's button stands from the frame's corner, in table order.
    constexpr TwipRect Offsets[] = {
        {360, 240, 2055, 375},  {360, 600, 2295, 360},  {360, 960, 2295, 360},
        {360, 1320, 1935, 360}, {360, 1680, 2295, 255}, {360, 2040, 2295, 255},
    };
    static_assert(std::size(Offsets) == model::Isotopes.size());
    std::array<ControlSpec, 7> controls{};
    controls[0] = {.name = "Frame1",
                   .kind = ControlKind::Frame,
                   .text = QT_TRANSLATE_NOOP("Isotopes", "Select Isotope"),
                   .rect = {frameX, frameY, 2775, 2535},
                   .context = model::IsotopeTextContext};
    for (std::size_t i = 0; i < std::size(Offsets); ++i) {
        const model::Isotope &isotope = model::Isotopes[i];
        const TwipRect &offset = Offsets[i];
        controls[i + 1] = {
            .name = isotopeButtonName(isotope.id),
            .kind = ControlKind::OptionButton,
            .text = isotope.caption.data(),
            .rect = {frameX + offset.x, frameY + offset.y, offset.width, offset.height},
            .font = RegularFont,
            .selected = isotope.id == model::DefaultIsotope,
            .context = model::IsotopeTextContext};
    }
    return controls;
}

const char *isotopeButtonName(model::Isotope::Id isotope)
{
    using model::Isotope;
    switch (isotope) {
    case Isotope::Iodine131:
        return "Option4";
    case Isotope::Phosphorus32:
        return "Option3";
    case Isotope::Strontium90:
        return "Option2";
    case Isotope::Carbon14:
        return "Option1";
    case Isotope::Cobalt60:
        return "Option5";
    case Isotope::Uranium234:
        break;
    }
    return "Option6";
}

} // namespace radovezu::sessions
