// Any text at all: leadingNumber never crashes and never reads a NaN, a number it reads
// comes back the same (to 15 digits) through the general form, and an invisible mark in
// front changes nothing. The checks Check Answer makes first never crash either.
#include "model/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace radovezu::model;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = leadingNumber(text);
    if (std::isnan(value))
        std::abort();
    if (std::isfinite(value)) {
        const double again = leadingNumber(generalNumberText(value));
        if (std::fabs(again - value) > 1e-14 * std::fabs(value))
            std::abort();
    }
    if (signedNumberText(value).empty())
        std::abort();
    if (leadingNumber("\u200F" + std::string(text)) != value)
        std::abort();
    hasCommaBetweenDigits(text);
    hasDigitOfAnotherScript(text);
    return 0;
}
