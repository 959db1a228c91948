#pragma once

#include "NumberText.h"

#include <array>
#include <cstdint>

namespace radovezu::model {

// The working values shared by both session windows for the whole run.
struct ModelRecord {
    double HalfLife = 0.0;
    std::int16_t SampleIndex = 0;
    std::array<double, 6> DemoRatios{}; // indexed 1..6 through Module1::DemoRatio
    // 0.5 as a double when the practice window opens, a float once drawn; the ratio box
    // shows each at its own precision.
    Number SampleRatio = 0.0;
    double ExactAge = 0.0;
    // The exact age of the practice window's own sample, so that its grade is never
    // taken from a demonstration plotted in between.
    double PracticeExactAge = 0.0;
    double AnswerDifference = 0.0;
    double PercentError = 0.0;
    double CurvePointT = 0.0;
    double CurvePointY = 0.0;
    double PlotX = 0.0;
    double PlotY = 0.0;
    std::int16_t PointRadius = 0;
    std::int16_t PointColor = 0;
};

} // namespace radovezu::model
