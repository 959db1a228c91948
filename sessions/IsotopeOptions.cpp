#include "IsotopeOptions.h"

#include "model/Isotopes.h"

namespace radovezu::sessions {

std::array<toolkit::ControlSpec, 7> isotopeOptions(int frameX, int frameY)
{
    using namespace toolkit;
    constexpr Font Regular{.face = Face::MsSansSerif, .points = 8.25};
    struct Row {
        const char *name;
        int option;
        TwipRect offset; // from the frame's corner
    };
    constexpr Row Rows[] = {
        {"Option4", 4, {360, 240, 2055, 375}},  {"Option3", 3, {360, 600, 2295, 360}},
        {"Option2", 2, {360, 960, 2295, 360}},  {"Option1", 1, {360, 1320, 1935, 360}},
        {"Option5", 5, {360, 1680, 2295, 255}}, {"Option6", 6, {360, 2040, 2295, 255}},
    };
    std::array<ControlSpec, 7> controls{};
    controls[0] = {.name = "Frame1",
                   .kind = ControlKind::Frame,
                   .text = "Select Isotope",
                   .rect = {frameX, frameY, 2775, 2535}};
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const Row &row = Rows[i];
        controls[i + 1] = {.name = row.name,
                           .kind = ControlKind::OptionButton,
                           .text = model::isotopeForOption(row.option).caption.data(),
                           .rect = {frameX + row.offset.x, frameY + row.offset.y, row.offset.width,
                                    row.offset.height},
                           .font = Regular,
                           .selected = row.option == model::DefaultOption};
    }
    return controls;
}

} // namespace radovezu::sessions
