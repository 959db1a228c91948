#pragma once

#include "Isotopes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace radovezu::model {

// The named text boxes of a session window that the dating procedures fill or read.
enum class Box { Text1, Text2, Text3, Text5, Text6 };

// What the dating procedures need of the session window they serve. The windows
// implement it; tests use a plain double.
class SessionWindow {
public:
    virtual Column isotopeColumn() const = 0;
    // Whether OptionN (1..6) is the selected option button.
    virtual bool optionValue(int option) const = 0;
    // The caption of the time-axis title, Label12.
    virtual void setAxisCaption(std::string_view caption) = 0;
    virtual std::string boxText(Box box) const = 0;
    virtual void setBoxText(Box box, std::string_view text) = 0;
    // A circle outline in window twips; colour is an RGB value packed as 0xBBGGRR.
    virtual void drawCircle(float x, float y, std::int16_t radius, std::int32_t color) = 0;
    virtual void showMessage(std::string_view text) = 0;

protected:
    ~SessionWindow() = default;
};

} // namespace radovezu::model
