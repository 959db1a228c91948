#pragma once

#include "NumberText.h"

#include <array>
#include <cstdint>

namespace radovezu::model {

// The working values shared by both session windows for the whole run.
struct ModelRecord {
    double halfLife = 0.0;
    std::int16_t sampleIndex = 0;
    std::array<double, 6> demoRatios{}; // indexed 1..6 through DatingModel::demoRatio
    // 0.5 as a double when the practice window opens, a float once drawn; the ratio box
    // shows each at its own precision.
    Number sampleRatio = 0.0;
    double exactAge = 0.0;
    // The exact age of the practice window's own sample, so that its grade is never
    // taken from a demonstration plotted in between.
    double practiceExactAge = 0.0;
    double answerDifference = 0.0;
    double percentError = 0.0;
    double curvePointT = 0.0;
    double curvePointY = 0.0;
    double plotX = 0.0;
    double plotY = 0.0;
    std::int16_t pointRadius = 0;
    std::int16_t pointColor = 0;
};

} // namespace radovezu::model
