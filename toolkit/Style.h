#pragma once

#include <QColor>

#include <cstdint>

class QFont;
class QPalette;

namespace radovezu::toolkit {

// The two typefaces the windows are designed in.
enum class Face { MsSansSerif, TimesNewRoman };

struct Font {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The controls' own face and size, wherever a table names no other.
inline constexpr Font RegularFont{};

// The system colours the windows name by role.
enum class SystemColor { AppWorkspace, WindowText, CaptionText };

// An RGB triple or a system colour.
class Color {
public:
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : m_rgb((red << 16) | (green << 8) | blue)
    {
    }
    constexpr Color(SystemColor role)
        : m_system(true)
        , m_role(role)
    {
    }
    // As designed; a system colour as the palette gives it.
    QColor toQColor(const QPalette &palette) const;
    // As a text, line or drawing over the palette's window colour. Under a scheme that asks
    // for contrast, the design's colour stays only where it stands out from the scheme's
    // ground by at least the ratio given; anything fainter takes the scheme's text colour.
    QColor inkIn(const QPalette &palette, double minimumContrast) const;

private:
    std::uint32_t m_rgb = 0;
    bool m_system = false;
    SystemColor m_role = SystemColor::WindowText;
};

inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Blue{0, 0, 255};

// How far text must stand out from its ground to be read by a student with low vision,
// and a line or a drawing from its surroundings to be made out.
inline constexpr double TextContrast = 4.5;
inline constexpr double GraphicContrast = 3.0;

// Whether a palette asks for contrast: light text on a dark ground, as the platform hands
// it under a high-contrast or dark colour scheme (Windows' high-contrast themes, a desktop's
// dark scheme). The design's pale grounds would then carry the scheme's light text, so the
// windows take the scheme's grounds and texts instead of their own colours.
bool asksForContrast(const QPalette &palette);

// How far two colours stand apart for the eye, by their relative luminance: from 1 (alike)
// to 21 (black and white).
double contrastRatio(const QColor &one, const QColor &other);

// The mark a button or an option draws inside its edge while it has the focus: in the
// design's colours a dotted line of its text's colour; under a scheme that asks for
// contrast solid lines as bold as a text box's frame, in the scheme's highlight where that
// stands out from the control's ground as a line must, else in its text's colour.
struct FocusMark {
    QColor color;
    int lines = 1; // one-pixel lines, each inside the one before
    bool dotted = true;
};
FocusMark focusMark(const QPalette &palette, const QColor &text, const QColor &ground);

// The installed font that stands in for a design font: the Liberation faces, or on a
// system without them the faces of the same metrics, so the texts fit their design sizes.
QFont toQFont(const Font &font);

} // namespace radovezu::toolkit
