/*
 * Builds short display texts and names from numbers, times, materials and positions, without
 * keeping any state.
 */
#include "core/services/VazuzeUtils.h"

#include "base/Format.h"
#include "engine/render/Material.h"

namespace vx {

constexpr int MINUTES_PER_DAY = 24 * 60;

std::string VazuzeUtils::FromMinToHrsMin(int minutes) {
    if (minutes < MINUTES_PER_DAY) return Format("{0} Mins", minutes);
    // Hours are not split off: 1500 minutes are 1 day and 60 minutes.
    return Format("{0} Days {1} Mins", minutes / MINUTES_PER_DAY, minutes % MINUTES_PER_DAY);
}

std::string VazuzeUtils::GetTimeLeft(TimeSpan span) {
    std::string text;
    if (span.Days() > 0) text += Format("{0}d ", span.Days());
    if (span.Hours() > 0) text += Format("{0}h ", span.Hours());
    // The minutes are added even when 0, so the text is never empty.
    return text + Format("{0}m ", span.Minutes());
}

std::string VazuzeUtils::GetOrdinalNumber(int id) {
    constexpr std::array ENDINGS{"st", "nd", "rd"};
    return id >= 0 && id < std::ssize(ENDINGS) ? ENDINGS[id] : "th";
}

int VazuzeUtils::CountNumberDigit(int number) {
    // The length of the text is the digit count, so negatives are sorted out first: their sign
    // would count too.
    return number < 0 ? 0 : static_cast<int>(ToText(number).size());
}

std::string VazuzeUtils::GetUniqueIDForSharedMats(const std::vector<Asset<Material>>& materials, int chunk) {
    std::string id;
    // Addresses differ from run to run, so the name must not be saved.
    for (const Asset<Material>& material : materials)
        id += fmt::format("{}{}", reinterpret_cast<std::uintptr_t>(material.Get()), chunk);
    return id;
}

std::string VazuzeUtils::GetUniqueIDForChunkTile(const Vec3& startPos, const Vec3& endPos, const Vec3& eulerAngles) {
    std::string id;
    // Vectors that agree to two decimals give the same text.
    for (const Vec3& v : {startPos, endPos, eulerAngles}) id += Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
    return id;
}

}  // namespace vx
