#include "Twips.h"

#include <QRect>

#include <cmath>

namespace radovezu::toolkit {

QRect toPixelRect(const TwipRect &rect, double dpi)
{
    // Round both edges, not the size, so neighbouring controls never overlap or gap.
    const auto px = [dpi](int twips) {
        return static_cast<int>(std::lround(twipsToPixels(twips, dpi)));
    };
    const int left = px(rect.x);
    const int top = px(rect.y);
    return QRect(left, top, px(rect.x + rect.width) - left, px(rect.y + rect.height) - top);
}

} // namespace radovezu::toolkit
