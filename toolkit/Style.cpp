#include "Style.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace radovezu::toolkit {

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
    QFont result(font.face == Face::TimesNewRoman ? QStringLiteral("Liberation Serif")
                                                  : QStringLiteral("Liberation Sans"));
    result.setStyleHint(font.face == Face::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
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
