#pragma once

// The design's names of the graph's controls and lines that code or tests reach by name,
// each written here once; they become the controls' object names.
namespace radovezu::graph::names {

inline constexpr char RatioScrollBar[] = "VScroll1";
inline constexpr char TimeScrollBar[] = "HScroll1";
inline constexpr char RatioCursor[] = "Line18";
inline constexpr char TimeCursor[] = "Line19";
inline constexpr char RatioAxisTitle[] = "Label13";
inline constexpr char TimeAxisTitle[] = "Label12";
// The time scale's labels, 5 to 20 units, left to right.
inline constexpr char TimeScale5[] = "Label1";
inline constexpr char TimeScale10[] = "Label2";
inline constexpr char TimeScale15[] = "Label3";
inline constexpr char TimeScale20[] = "Label4";
// The ratio scale label 0.6.
inline constexpr char RatioScale06[] = "Label8";
inline constexpr char RatioAxis[] = "Line1";
inline constexpr char TimeAxis[] = "Line2";
// The last time ticks, at 18 to 21 units: the practice window moves two of them.
inline constexpr char TimeTick18[] = "Line16";
inline constexpr char TimeTick19[] = "Line34";
inline constexpr char TimeTick20[] = "Line31";
inline constexpr char TimeTick21[] = "Line17";

} // namespace radovezu::graph::names
