#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// One tube of a level text: its colours, bottom ball first.
struct CotJson {
    std::vector<int> hoops;
};

/// A ball-sort level as its text holds it.
struct LevelJson {
    /// What every shipped theme can draw and the layout can place.
    static constexpr int MAX_TUBES = 15;
    static constexpr int MAX_HEIGHT = 5;
    static constexpr int MAX_COLOURS = 12;
    /// Levels below this one have tubes of height 4, whatever their first tube holds.
    static constexpr int FIRST_SIZED_LEVEL = 3;
    static constexpr int SMALL_HEIGHT = 4;

    int levelIndex = 0;
    int colorCount = 0;
    int cotCount = 0;
    std::vector<CotJson> cots;

    /// The level, or nothing for a text that does not parse or breaks the limits above.
    static std::optional<LevelJson> Read(std::string_view text);
    /// The level, or nothing for a text that is no level that can be played at that number.
    static std::optional<LevelJson> ReadFor(std::string_view text, int level);
    /// The tube height that a level of that number gets.
    int HeightFor(int level) const;
    /// Why the level cannot be laid out or won at that number, or empty.
    std::string Fault(int level) const;
    std::string Write() const;
};

}  // namespace vx
