#pragma once

#include "Style.h"
#include "Twips.h"

#include <functional>
#include <optional>
#include <span>

namespace radovezu::toolkit {

enum class ControlKind {
    Label,
    TextBox,
    OptionButton,
    CommandButton,
    Frame,
    VScrollBar,
    HScrollBar,
    PictureBox,
};

enum class Align { Left, Centre };

struct ScrollRange {
    int min = 0;
    int max = 0;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
};

// One row of a window's layout table; positions and sizes in twips.
struct ControlSpec {
    const char *name;
    ControlKind kind;
    const char *text = "";
    TwipRect rect;
    std::optional<Font> font = {};  // the window's font when absent
    std::optional<Color> fore = {}; // the window's text colour when absent
    std::optional<Color> back = {}; // the window's background when absent
    Align align = Align::Left;
    bool selected = false;  // option buttons
    bool isDefault = false; // command buttons: Enter presses it
    bool isCancel = false;  // command buttons: Esc presses it
    bool autoSize = false;  // labels and picture boxes
    ScrollRange range = {}; // scroll bars
    // What assistive technology calls the control where its text does not say it.
    const char *accessibleName = nullptr;
    // Where the catalogue keeps the row's texts, when not with the window's own.
    const char *context = nullptr;
    // The frame the control stands in, by its row's name, when not the window itself; an
    // earlier row. The rect stays in the window's twips.
    const char *container = nullptr;
};

enum class LineStyle { Solid, Dot };

// A line shape, drawn by its window; end points in twips.
struct LineSpec {
    const char *name;
    int x1;
    int y1;
    int x2;
    int y2;
    Color color = SystemColor::WindowText;
    LineStyle style = LineStyle::Solid;
    int width = 1; // pixels
};

enum class WindowState { Normal, Maximized };
enum class Border { Sizable, FixedDialog };

// How a window looks when it opens.
struct FormDesign {
    const char *name;
    // Where the catalogue keeps the window's caption, texts and menu in other languages.
    const char *context = nullptr;
    const char *caption = "";
    Color back = White;
    Color fore = SystemColor::WindowText;
    Font font = {};
    WindowState state = WindowState::Normal;
    Border border = Border::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    int width = 0; // client size in twips, for a window that does not open maximized
    int height = 0;
};

struct MenuEntry {
    const char *name;
    const char *caption;
    std::function<void()> onClick;
    std::span<const char *const> shortcuts = {}; // keys such as "F1"
};

} // namespace radovezu::toolkit
