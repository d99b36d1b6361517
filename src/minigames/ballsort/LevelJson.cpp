/*
 * Turns a level text into a LevelJson and back, checking it in two stages. Read tests the shape
 * and the limits that hold for any level number, and Fault tests the balls against the tube height
 * of one number; ReadFor needs both to pass. A bad text comes back as nullopt, not as an
 * exception.
 */
#include "minigames/ballsort/LevelJson.h"

#include <map>

#include <fmt/format.h>

#include "base/Json.h"

namespace vx {

namespace {

// The throw is caught in Read, so one value that is not an integer rejects the whole level.
int IntegerOf(const Json& json) {
    if (!json.IsInteger()) throw std::invalid_argument("not a whole number");
    return static_cast<int>(json.AsInteger());
}

}  // namespace

std::optional<LevelJson> LevelJson::Read(std::string_view text) {
    if (!text.starts_with("{")) return std::nullopt;
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) return std::nullopt;
        LevelJson level;
        // levelIndex and colorCount may be absent and then stay 0; cotCount and cots are required.
        if (const Json* index = json.Find("levelIndex")) level.levelIndex = IntegerOf(*index);
        if (const Json* colours = json.Find("colorCount")) level.colorCount = IntegerOf(*colours);
        const Json* count = json.Find("cotCount");
        const Json* cots = json.Find("cots");
        if (!count || !cots || !cots->IsArray()) return std::nullopt;
        level.cotCount = IntegerOf(*count);
        for (const Json& cot : cots->AsArray()) {
            const Json* hoops = cot.IsObject() ? cot.Find("hoops") : nullptr;
            if (!hoops || !hoops->IsArray()) return std::nullopt;
            CotJson& tube = level.cots.emplace_back();
            for (const Json& hoop : hoops->AsArray()) tube.hoops.push_back(IntegerOf(hoop));
        }
        if (level.cotCount < 1 || level.cotCount > MAX_TUBES || std::ssize(level.cots) > level.cotCount) {
            return std::nullopt;
        }
        // The first tube must hold balls because HeightFor takes the height from it.
        if (level.cots.empty() || level.cots.front().hoops.empty()) return std::nullopt;
        for (const CotJson& tube : level.cots) {
            if (std::ssize(tube.hoops) > MAX_HEIGHT) return std::nullopt;
            for (const int colour : tube.hoops) {
                if (colour < 0 || colour >= MAX_COLOURS) return std::nullopt;
            }
        }
        return level;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The number matters: a first tube of 5 balls is refused at level 2, where the height is 4, but
// gives a height of 5 at level 3.
std::optional<LevelJson> LevelJson::ReadFor(std::string_view text, int level) {
    std::optional<LevelJson> read = Read(text);
    if (read && !read->Fault(level).empty()) return std::nullopt;
    return read;
}

int LevelJson::HeightFor(int level) const {
    if (level < FIRST_SIZED_LEVEL) return SMALL_HEIGHT;
    return cots.empty() ? 0 : static_cast<int>(cots.front().hoops.size());
}

std::string LevelJson::Fault(int level) const {
    const int height = HeightFor(level);
    // Returning here also keeps the remainder below from dividing by zero.
    if (height < 1) return "the first tube is empty, so the tubes have no height";
    for (std::size_t i = 0; i < cots.size(); ++i) {
        if (std::ssize(cots[i].hoops) > height) {
            return fmt::format("tube {} holds {} balls, more than the height {}", i, cots[i].hoops.size(), height);
        }
    }
    // Only tubes full of one colour count as sorted, so a colour that fills no whole number of them never is.
    std::map<int, int> balls;
    for (const CotJson& tube : cots) {
        for (const int colour : tube.hoops) balls[colour] += 1;
    }
    for (const auto& [colour, count] : balls) {
        // At height 4, 8 balls of a colour fill two tubes, while 6 leave two over and are
        // reported.
        if (count % height != 0)
            return fmt::format("colour {} has {} balls, which fill no whole tubes of {}", colour, count, height);
    }
    return {};
}

// Checks nothing itself; the keys and the bottom-first order are those that Read expects.
std::string LevelJson::Write() const {
    Json::Array tubes;
    for (const CotJson& cot : cots) {
        Json::Array hoops(cot.hoops.begin(), cot.hoops.end());
        Json tube = Json::Members();
        tube["hoops"] = Json(std::move(hoops));
        tubes.push_back(std::move(tube));
    }
    Json json = Json::Members();
    json["levelIndex"] = levelIndex;
    json["colorCount"] = colorCount;
    json["cotCount"] = cotCount;
    json["cots"] = Json(std::move(tubes));
    return json.Dump();
}

}  // namespace vx
