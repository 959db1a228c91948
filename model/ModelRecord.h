#pragma once

#include "NumberText.h"

namespace radovezu::model {

// The working values that outlive a handler, shared by both session windows for the whole
// run: what the last command's isotope selection set, and the practice's current sample.
struct ModelRecord {
    // Of the isotope selected when a command last ran, in its time axis's unit.
    double halfLife = 0.0;
    // The demonstration's fixed sample of that isotope.
    double demoRatio = 0.0;
    // 0.5 as a double when the practice window opens, a float once drawn; the ratio box
    // shows each at its own precision.
    Number sampleRatio = 0.0;
    // The exact age of the practice window's own sample, which Check Answer grades
    // against; a demonstration plotted in between never changes it.
    double practiceExactAge = 0.0;
};

} // namespace radovezu::model
