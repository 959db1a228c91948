#pragma once

#include <cstdint>

class QColor;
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
    QColor toQColor(const QPalette &palette) const;

private:
    std::uint32_t m_rgb = 0;
    bool m_system = false;
    SystemColor m_role = SystemColor::WindowText;
};

inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Blue{0, 0, 255};

// The installed font that stands in for a design font: the Liberation faces, or on a
// system without them the faces of the same metrics, so the texts fit their design sizes.
QFont toQFont(const Font &font);

} // namespace radovezu::toolkit
