#pragma once

class QRect;

namespace radovezu::toolkit {

inline constexpr double TwipsPerInch = 1440.0;

// Twips to device-independent pixels at a screen's logical dpi: 15 twips per pixel at
// 96 dpi, so a layout keeps its proportions on any screen.
constexpr double twipsToPixels(double twips, double dpi)
{
    return twips * dpi / TwipsPerInch;
}
constexpr double pixelsToTwips(double pixels, double dpi)
{
    return pixels * TwipsPerInch / dpi;
}

struct TwipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

QRect toPixelRect(const TwipRect &rect, double dpi);

} // namespace radovezu::toolkit
