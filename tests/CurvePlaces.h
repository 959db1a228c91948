#pragma once

#include "model/CurveText.h"
#include "model/Dating.h"

#include <QPoint>
#include <QPointF>

#include <cmath>
#include <cstdint>
#include <variant>

// Where the program puts things on the graph, found with the dating model's own functions:
// a test that types a formula of its own would agree with a wrong program that types the
// same formula.

// Where the plotted curve of a half-life passes at time t (a multiple of 0.1), in window
// twips.
inline QPointF curveTwips(double t, double halfLife)
{
    using namespace radovezu::model;
    const CurvePoint point = decayCurve(halfLife).at(static_cast<std::size_t>(std::lround(t * 10)));
    return {plotXFor(point.t), plotYFor(point.y)};
}

// The same point in pixels, at a scale of pixels per 15 twips (1 at 96 dpi).
inline QPoint curvePixel(double t, double halfLife, double scale = 1)
{
    const QPointF twips = curveTwips(t, halfLife);
    return QPointF(twips.x() * scale / 15, twips.y() * scale / 15).toPoint();
}

// The ratio scroll value whose readout comes nearest to a ratio.
inline int ratioCursorAt(double ratio)
{
    int best = 0;
    for (int v = 0; v <= 7000; ++v) {
        const auto value = static_cast<std::int16_t>(v);
        if (std::abs(radovezu::model::ratioReadout(value) - ratio) <
            std::abs(radovezu::model::ratioReadout(static_cast<std::int16_t>(best)) - ratio))
            best = v;
    }
    return best;
}

// The time scroll value that comes nearest to a time in the time axis's own unit.
inline int timeCursorAt(double time)
{
    const auto readout = [](int x) {
        const radovezu::model::Number value =
            radovezu::model::timeReadout(static_cast<std::int16_t>(x), nullptr);
        return std::visit([](auto v) { return static_cast<double>(v); }, value);
    };
    int best = 1400;
    for (int x = 1400; x <= 9840; ++x) {
        if (std::abs(readout(x) - time) < std::abs(readout(best) - time))
            best = x;
    }
    return best;
}
