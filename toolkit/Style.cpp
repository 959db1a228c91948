#include "Style.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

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
