/*
 * Builds the graph's controls and lines for either session window from fixed tables laid out for
 * the demonstration. Each call copies the tables into new vectors, so a caller may change what it
 * gets without touching them. For the practice window, a few rows are then found by name and given
 * new rectangles or line ends. A practice change that names no row stops the program through
 * qFatal.
 */
#include "GraphPanel.h"

#include "GraphNames.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace radovezu::graph {

namespace {

using namespace toolkit;

// Where the catalogue keeps the graph's texts, whichever window carries it.
constexpr const char *TextContext = "GraphPanel";

constexpr Font Title{.face = Face::MsSansSerif, .points = 13.5, .bold = true};

// The text context is left unset here; graphControls gives it to every row.
constexpr ControlSpec scaleLabel(const char *name, const char *text, TwipRect rect)
{
    return {
        .name = name, .kind = ControlKind::Label, .text = text, .rect = rect, .font = RegularFont};
}

// The scroll bars' ranges follow the axes. The ratio bar spans 0 to 7000, the graph's height. The
// time bar's value 1440 is time 0.1 (1400 + 0.1 × 400), where TimeCursor starts.
const ControlSpec Controls[] = {
    scaleLabel("Label10", "1.0", {840, 0, 255, 255}),
    scaleLabel("Label9", "0.8", {840, 1320, 375, 255}),
    scaleLabel(names::RatioScale06, "0.6", {840, 2760, 255, 375}),
    scaleLabel("Label7", "0.4", {840, 4080, 375, 375}),
    scaleLabel("Label6", "0.2", {840, 5520, 255, 255}),
    scaleLabel(names::TimeScale5, "5", {3360, 6840, 375, 255}),
    scaleLabel(names::TimeScale10, "10", {5400, 6840, 375, 255}),
    scaleLabel(names::TimeScale15, "15", {7320, 6840, 255, 375}),
    scaleLabel(names::TimeScale20, "20", {9360, 6840, 375, 255}),
    {.name = names::RatioAxisTitle,
     .kind = ControlKind::Label,
     .text = QT_TRANSLATE_NOOP("GraphPanel", "Ratio (relative)"),
     .rect = {1920, 0, 3255, 375},
     .font = Title},
    {.name = names::TimeAxisTitle,
     .kind = ControlKind::Label,
     .text = QT_TRANSLATE_NOOP("GraphPanel", "Time (days)"),
     .rect = {3840, 7320, 5415, 375},
     .font = Title},
    {.name = names::RatioScrollBar,
     .kind = ControlKind::VScrollBar,
     .rect = {500, 0, 255, 7000},
     .range = {.min = 0, .max = 7000, .value = 0},
     .accessibleName = QT_TRANSLATE_NOOP("GraphPanel", "Ratio cursor")},
    {.name = names::TimeScrollBar,
     .kind = ControlKind::HScrollBar,
     .rect = {1320, 7080, 8535, 255},
     .range = {.min = 1400, .max = 9840, .value = 1440},
     .accessibleName = QT_TRANSLATE_NOOP("GraphPanel", "Time cursor")},
};

// A short horizontal tick from x 1400 to 1680; each 700 twips is 0.1 in ratio, so y 2800 marks
// 0.6.
constexpr LineSpec ratioTick(const char *name, int y)
{
    return {name, 1400, y, 1680, y};
}
// A vertical tick from y 6480 to 6780 at x = 1400 + 400 × time; for example, x 1800 is time 1.
constexpr LineSpec timeTick(const char *name, int x)
{
    return {name, x, 6480, x, 6780};
}

// Rows are name, x1, y1, x2, y2, then an optional colour and style. The two cursor lines run past
// the axes, and only they are red and dotted.
const LineSpec Lines[] = {
    {names::RatioAxis, 1395, -240, 1395, 6760},
    {names::TimeAxis, 1395, 6765, 10003, 6765},
    ratioTick("Line12", 0),
    ratioTick("Line36", 700),
    ratioTick("Line13", 1400),
    ratioTick("Line37", 2100),
    ratioTick("Line5", 2800),
    ratioTick("Line39", 3500),
    ratioTick("Line7", 4200),
    ratioTick("Line30", 4900),
    ratioTick("Line9", 5600),
    ratioTick("Line38", 6300),
    timeTick("Line4", 1800),
    timeTick("Line20", 2205),
    timeTick("Line25", 2595),
    timeTick("Line26", 3000),
    timeTick("Line21", 3405),
    timeTick("Line27", 3795),
    timeTick("Line8", 4200),
    timeTick("Line22", 4605),
    timeTick("Line23", 4995),
    timeTick("Line24", 5400),
    timeTick("Line14", 5805),
    timeTick("Line32", 6195),
    timeTick("Line28", 6600),
    timeTick("Line15", 7005),
    timeTick("Line35", 7395),
    timeTick("Line29", 7800),
    timeTick("Line33", 8205),
    {names::TimeTick18, 8595, 6465, 8595, 6785},
    timeTick(names::TimeTick19, 9000),
    timeTick(names::TimeTick20, 9405),
    {names::TimeTick21, 9795, 6465, 9795, 6785},
    {names::RatioCursor, -525, 840, 11155, 840, Red, LineStyle::Dot},
    {names::TimeCursor, 1440, -225, 1440, 7755, Red, LineStyle::Dot},
};

// Where the practice window's graph differs from the demonstration's.
struct RectChange {
    const char *name;
    TwipRect rect;
};
const RectChange PracticeRects[] = {
    {names::TimeScale20, {9360, 6960, 375, 255}},
    {names::RatioAxisTitle, {1560, 120, 2295, 375}},
};
struct LineChange {
    const char *name;
    int x1, y1, x2, y2;
};
// The practice window lowers ticks 20 and 21 by 120 twips and puts the ratio cursor at y 0, which
// is ratio 1.
const LineChange PracticeLines[] = {
    {names::TimeTick21, 9795, 6585, 9795, 6905},
    {names::TimeTick20, 9405, 6600, 9405, 6900},
    {names::RatioCursor, 200, 0, 11880, 0},
};

// The row of the demonstration's table that a practice change names; a change that
// names no row would leave the practice graph wrong, so it stops the program at once.
template <class Row> Row &named(std::vector<Row> &rows, const char *name)
{
    // The names are compared by content with strcmp, so a name only equal in text to a row's still
    // finds that row. The first match wins.
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const Row &row) {
        return std::strcmp(row.name, name) == 0;
    });
    if (found == rows.end())
        qFatal("The graph has no row %s for the practice window to change", name);
    return *found;
}

} // namespace

std::vector<ControlSpec> graphControls(Variant variant)
{
    std::vector<ControlSpec> controls(std::begin(Controls), std::end(Controls));
    // Every row gets one catalogue context, so the graph's texts are translated alike in either
    // window.
    for (ControlSpec &row : controls)
        row.context = TextContext;
    if (variant == Variant::Practice) {
        for (const RectChange &change : PracticeRects)
            named(controls, change.name).rect = change.rect;
    }
    return controls;
}

std::vector<LineSpec> graphLines(Variant variant)
{
    std::vector<LineSpec> lines(std::begin(Lines), std::end(Lines));
    if (variant == Variant::Practice) {
        // Only the four coordinates change; a practice line keeps the demonstration line's colour
        // and style.
        for (const LineChange &change : PracticeLines) {
            LineSpec &line = named(lines, change.name);
            line.x1 = change.x1;
            line.y1 = change.y1;
            line.x2 = change.x2;
            line.y2 = change.y2;
        }
    }
    return lines;
}

} // namespace radovezu::graph
