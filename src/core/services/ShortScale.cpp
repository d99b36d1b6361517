/*
 * Shortens large numbers to a figure and a unit, such as 1.5 with "M" or "million". The public
 * functions hand their value to Split, which divides it by a thousand as often as needed, cuts it
 * to the wanted decimals and picks the unit, while Grouped writes the figure. ParseDouble chooses
 * the decimals itself and returns one text instead of the two parts.
 */
#include "core/services/ShortScale.h"

#include <cmath>
#include <span>

#include "base/Format.h"

namespace vx {

namespace {

constexpr double THOUSAND = 1000;

// Order matters in both lists: the entry at index n stands for 1000 to the power n + 1, so "K" at
// 0 is a thousand and "M" at 1 a million.
constexpr std::string_view SYMBOLS[] = {"K", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "D"};
// clang-format off
constexpr std::string_view NAMES[] = {
    "thousand", "million", "billion", "trillion", "quadrillion", "quintillion", "sextillion", "septillion",
    "octillion", "nonillion", "decillion", "undecillion", "duodecillion", "tredecillion", "quattuordecillion",
    "quindecillion", "sexdecillion", "septendecillion", "octodecillion", "novemdecillion", "vigintillion",
    "unvigintillion", "duovigintillion", "trevigintillion", "quattuorvigintillion", "quinvigitillion",
    "sexvigintillion", "septenvigitillion", "octovigintillion", "novemvigitillion", "trigintillion",
    "untrigintillion", "duotrigintillion", "tretrigintillion", "quattuortrigintillion", "quintrigintillion",
    "sextrigintillion", "septentrigintillion", "octotrigintillion", "novemtrigintillion", "quadragintillion",
    "unquadragintillion", "duoquadragintillion", "trequadragintillion", "quattuorquadragintillion",
    "quinquadragintillion", "sexquadragintillion", "septenquadragintillion", "octoquadragintillion",
    "novemquadragintillion", "quinquagintillion", "unquinquagintillion", "duoquinquagintillion",
    "trequinquagintillion", "quattuorquinquagintillion", "quinquinquagintillion", "sexquinquagintillion",
    "septenquinquagintillion", "octoquinquagintillion", "novemquinquagintillion", "sexagintillion",
    "unsexagintillion", "duosexagintillion", "tresexagintillion", "quattuorsexagintillion", "quinsexagintillion",
    "sexsexagintillion", "septensexagintillion", "octosexagintillion", "novemsexagintillion", "septuagintillion",
    "unseptuagintillion", "duoseptuagintillion", "treseptuagintillion", "quattuorseptuagintillion",
    "quinseptuagintillion", "sexseptuagintillion", "septenseptuagintillion", "octoseptuagintillion",
    "novemseptuagintillion", "octogintillion", "unoctogintillion", "duooctogintillion", "treoctogintillion",
    "quattuoroctogintillion", "quinoctogintillion", "sexoctogintillion", "septenoctogintillion", "octooctogintillion",
    "novemoctogintillion", "nonagintillion", "unnonagintillion", "duononagintillion", "trenonagintillion",
    "quattuornonagintillion", "quinnonagintillion", "sexnonagintillion", "septennonagintillion", "octononagintillion",
    "novemnonagintillion", "centillion"};
// clang-format on

/// With commas between the thousands and no trailing zeros.
std::string Grouped(double value, int decimals) {
    std::string text = ToText(value, Format("F{0}", decimals));
    // Without a decimal point find returns npos, and the minimum turns that into the end of the
    // text. Trimming happens only behind this position, so it stays valid.
    const auto point = static_cast<int>(std::min(text.find('.'), text.size()));
    // Turns "1.50" into "1.5" and "2.00" into "2.", whose point goes next. Without decimals it
    // must not run, or "100" would become "1".
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // Works from right to left, so an insertion does not shift the places still to come: "1234567"
    // gets commas at 4 and then at 1. For negative numbers it stops at 1, so that "-123" does not
    // become "-,123".
    for (int at = point - 3; at > (value < 0 ? 1 : 0); at -= 3) text.insert(at, ",");
    return text;
}

template <class Number>
ShortScale::ShortScaleData Split(Number value, int precision, Number start, bool useSymbol) {
    const auto names =
        useSymbol ? std::span<const std::string_view>(SYMBOLS) : std::span<const std::string_view>(NAMES);
    std::size_t divisions = 0;
    // A value below the start keeps its full figure and gets no unit: 5000 with a start of 10000
    // gives "5,000". A start under 1000 acts like 1000, as the loop divides nothing smaller.
    if (std::abs(value) >= start) {
        // 1234567 is divided twice, to 1.234567, and takes the second name. When the names run out
        // the division stops, and the figure may then exceed a thousand.
        for (; std::abs(value) >= THOUSAND && divisions < names.size(); ++divisions) value /= THOUSAND;
    }
    const auto unit = static_cast<Number>(std::pow(10, precision));
    // Rounds down, so that 1999 at two decimals shows 1.99 and not a 2 that has not been reached.
    // Negative values move away from zero: -1.234 becomes -1.24.
    return {Grouped(std::floor(value * unit) / unit, precision),
            divisions == 0 ? "" : std::string(names[divisions - 1])};
}

}  // namespace

ShortScale::ShortScaleData ShortScale::ParseDoubleSplit(double value, int precision, double startShortScale,
                                                        bool useSymbol) {
    return Split(value, precision, startShortScale, useSymbol);
}

ShortScale::ShortScaleData ShortScale::ParseFloatSplit(float value, int precision, float startShortScale,
                                                       bool useSymbol) {
    return Split(value, precision, startShortScale, useSymbol);
}

std::string ShortScale::ParseDouble(double value, double startShortScale, bool useSymbol) {
    // Chosen from the full value, before any division. From 1 to just under a million there are no
    // decimals, so 999.9 reads "999"; fractions below 1, negative values and values from a million
    // up get as many as two.
    const int decimals = value >= 1 && value < THOUSAND * THOUSAND ? 0 : 2;
    return Split(value, decimals, startShortScale, useSymbol).Text();
}

}  // namespace vx
