#include "Style.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace radovezu::toolkit {

namespace {

// The share of light a colour gives the eye, from 0 (black) to 1 (white), its sRGB
// channels brought back to linear light.
double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace

bool asksForContrast(const QPalette &palette)
{
    // Either pair the windows use for text will do: a box's ground is the window's ground
    // in one scheme and a field of its own in another.
    const auto lightOnDark = [&palette](QPalette::ColorRole text, QPalette::ColorRole ground) {
        return relativeLuminance(palette.color(text)) > relativeLuminance(palette.color(ground));
    };
    return lightOnDark(QPalette::WindowText, QPalette::Window) ||
           lightOnDark(QPalette::Text, QPalette::Base);
}

double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Color::inkIn(const QPalette &palette, double minimumContrast) const
{
    const QColor designed = toQColor(palette);
    if (!asksForContrast(palette) ||
        contrastRatio(designed, palette.color(QPalette::Window)) >= minimumContrast)
        return designed;
    return palette.color(QPalette::WindowText);
}

FocusMark focusMark(const QPalette &palette, const QColor &text, const QColor &ground)
{
    if (!asksForContrast(palette))
        return {.color = text};
    // A text box with the focus shows a frame of two lines: the style's and its own.
    const QColor highlight = palette.color(QPalette::Highlight);
    return {.color = contrastRatio(highlight, ground) >= GraphicContrast ? highlight : text,
            .lines = 2,
            .dotted = false};
}

QColor Color::toQColor(const QPalette &palette) const
{
    if (!m_system)
        return QColor::fromRgb(static_cast<QRgb>(m_rgb));
    switch (m_role) {
    case SystemColor::AppWorkspace:
        return palette.color(QPalette::Dark);
    case SystemColor::CaptionText:
        return palette.color(QPalette::HighlightedText);
    case SystemColor::WindowText:
        break;
    }
    return palette.color(QPalette::WindowText);
}

QFont toQFont(const Font &font)
{
    const bool serif = font.face == Face::TimesNewRoman;
    QFont result;
    // The Liberation faces where they are installed (every Linux desktop this is packaged
    // for), else the faces they share their metrics with, which Windows has: the texts
    // fit their design sizes either way.
    result.setFamilies(
        serif ? QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")}
              : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    result.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Glyphs fitted to the pixel rows, as the Linux desktop fits them: the layouts are
    // measured in whole pixels, and unfitted descenders spill a row below a label.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

} // namespace radovezu::toolkit
