#pragma once

#include <string>

namespace vx {

/// Large numbers in few characters: 2500000 is "2.5 M" or "2.5 million". Decimals are cut, never rounded.
namespace ShortScale {

struct ShortScaleData {
    std::string value;
    /// Empty below the scale.
    std::string symbol;

    /// With a blank between the two, even when there is no symbol.
    std::string Text() const { return value + " " + symbol; }
};

/// Scales a value from `startShortScale`, and from 1000, upwards. It shows at most `precision` decimals.
ShortScaleData ParseDoubleSplit(double value, int precision, double startShortScale, bool useSymbol);
ShortScaleData ParseFloatSplit(float value, int precision, float startShortScale, bool useSymbol);
inline ShortScaleData ParseIntSplit(int value, int precision, int startShortScale, bool useSymbol) {
    return ParseDoubleSplit(value, precision, startShortScale, useSymbol);
}

/// It chooses the decimals itself: none from 1 up to a million, otherwise two.
std::string ParseDouble(double value, double startShortScale, bool useSymbol);
inline std::string ParseFloat(float value, int precision, float startShortScale, bool useSymbol) {
    return ParseFloatSplit(value, precision, startShortScale, useSymbol).Text();
}
inline std::string ParseInt(int value, int precision, int startShortScale, bool useSymbol) {
    return ParseIntSplit(value, precision, startShortScale, useSymbol).Text();
}

}  // namespace ShortScale

}  // namespace vx
