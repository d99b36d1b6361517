/*
 * Turns the words of the `view` command into one PNG: first the names of what to show, then the
 * file to write, then key=value options. A single id gets the picture that suits its kind, while
 * several share a contact sheet. Apart from maps, which go to ViewMap, each thing is set up as an
 * Exhibit and moved to its moment with RunTo before it is photographed.
 */
#include <set>

#include "drive/Commands.h"
#include "drive/view/Exhibit.h"
#include "drive/view/MapView.h"
#include "engine/fields/Fields.h"
#include "engine/model/Model.h"

namespace vx::drive {
namespace {

constexpr float USUAL_YAW = 28;
constexpr float USUAL_PITCH = 14;
constexpr float SETTLING_SECONDS = 1;
constexpr int LARGEST_CELL = 2048;

// Takes every word that is left, so the names and the file have to be read before it is called.
ViewOptions ParseOptions(Arguments& arguments) {
    Json words = Json::Members{};
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        const std::size_t equals = word.find('=');
        Expect(equals != std::string::npos, "'{}' is not key=value", word);
        const std::string value = word.substr(equals + 1);
        // Only the first '=' splits, so a value may contain more of them. Digits, dots and minus
        // signs alone make a number, as in `yaw=30`, while `area=0,0/40,20` has commas and a slash
        // and stays text.
        words[word.substr(0, equals)] = value.find_first_not_of("-.0123456789") == std::string::npos
                                            ? Json(Arguments(value).Number())
                                            : Json(value);
    }
    const auto options = FromJson<ViewOptions>(words, {.strict = true});
    // Columns left out count as 1 and pass. Filmstrip divides by frames and ContactSheet by
    // columns, so neither may be 0.
    Expect(options.frames > 0 && options.columns.value_or(1) > 0 && options.zoom > 0,
           "frames, columns and zoom must be above 0");
    Expect(options.cell.value_or(1) > 0 && options.cell.value_or(1) <= LARGEST_CELL, "a cell is 1 to {} pixels",
           LARGEST_CELL);
    return options;
}

bool IsMap(const std::string& id) {
    return id.starts_with("maps/") && Assets::Exists(id, TextAsset::EXTENSION);
}

/// Each of the names between commas is an id, or else the start of several.
std::vector<std::string> FindIds(const std::string& names) {
    // Tested on the whole text, so a map is viewed alone: within a list, its name is looked for
    // among models and templates.
    if (IsMap(names)) return {names};
    std::vector<std::string> ids;
    for (std::size_t start = 0, end; start < names.size(); start = end + 1) {
        // Without another comma, find gives npos, the largest value, and min turns it into the end
        // of the text.
        end = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, end - start);
        std::set<std::string> found;
        for (const std::string_view extension : {Model::EXTENSION, ObjectTree::EXTENSION}) {
            for (const std::string& id : Assets::List(Path(name).parent_path().string(), extension)) {
                if (id.starts_with(name)) found.insert(id);
            }
        }
        Expect(!found.empty(), "no model or template starts with '{}'", name);
        // An exact id wins: `props/box` shows just that, even if `props/box_large` exists. An id
        // that two of the names match is listed twice.
        if (found.contains(name)) found = {name};
        ids.insert(ids.end(), found.begin(), found.end());
    }
    return ids;
}

Bitmap Filmstrip(Exhibit& exhibit, const ViewOptions& options) {
    const float duration = options.time.value_or(exhibit.Duration());
    std::vector<Cell> cells;
    for (int i = 0; i < options.frames; ++i) {
        // The end itself is not shown: 2 seconds in 8 frames gives 0, 0.25 and so on up to 1.75.
        // The times rise, as RunTo needs.
        const float time = duration * static_cast<float>(i) / static_cast<float>(options.frames);
        exhibit.RunTo(time);
        cells.push_back(
            {exhibit.Picture(options.yaw.value_or(50), options.pitch.value_or(USUAL_PITCH), options.cell.value_or(320)),
             fmt::format("{} {:.2f} s", options.clip, time)});
    }
    return ContactSheet(cells, options.columns.value_or(4));
}

Bitmap Turnaround(Exhibit& exhibit, const ViewOptions& options) {
    // Either angle asks for one view, and then `columns` has no effect.
    if (options.yaw || options.pitch)
        return exhibit.Picture(options.yaw.value_or(USUAL_YAW), options.pitch.value_or(USUAL_PITCH),
                               options.cell.value_or(900));
    const int cell = options.cell.value_or(440);
    return ContactSheet({{exhibit.Picture(USUAL_YAW, USUAL_PITCH, cell), exhibit.Caption()},
                         {exhibit.Picture(0, 3, cell), "front"},
                         {exhibit.Picture(90, 3, cell), "side"},
                         {exhibit.Picture(205, 35, cell), "from behind"}},
                        options.columns.value_or(4));
}

Bitmap ViewOne(Driver& driver, const std::string& id, const ViewOptions& options) {
    if (IsMap(id)) return ViewMap(driver, id, options);
    Exhibit exhibit(driver, id, options);
    if (exhibit.IsScreen()) {
        exhibit.RunTo(options.time.value_or(SETTLING_SECONDS));
        return exhibit.ScreenPicture();
    }
    // Frames default to 8, so `time=0.5` alone gives a strip from 0 up to 0.5, while `time=0.5
    // frames=1` gives the turnaround at 0.5.
    if (options.frames > 1 && (!options.clip.empty() || options.time)) return Filmstrip(exhibit, options);
    exhibit.RunTo(options.time.value_or(0));
    return Turnaround(exhibit, options);
}

Bitmap ViewMany(Driver& driver, const std::vector<std::string>& ids, const ViewOptions& options) {
    const int count = static_cast<int>(ids.size());
    const int columns = options.columns.value_or(count <= 9 ? 3 : count <= 36 ? 6 : 12);
    // 3 columns would give 600 pixels, held to 500; 6 give 300; 12 would give 150, raised to 200.
    const int cell = options.cell.value_or(std::clamp(1800 / columns, 200, 500));
    std::vector<Cell> things, screens;
    for (const std::string& id : ids) {
        // Lives for one round of the loop, so the things are set up one after another, never side
        // by side.
        Exhibit exhibit(driver, id, options);
        exhibit.RunTo(options.time.value_or(exhibit.IsScreen() ? SETTLING_SECONDS : 0));
        if (exhibit.IsScreen()) {
            screens.push_back({exhibit.ScreenPicture().Shrunk(count > 3 ? 2 : 1), exhibit.Caption()});
        } else {
            things.push_back(
                {exhibit.Picture(options.yaw.value_or(USUAL_YAW), options.pitch.value_or(USUAL_PITCH), cell),
                 exhibit.Caption()});
        }
    }
    // The two kinds differ in shape, so a sheet shows the one that there is more of.
    return ContactSheet(screens.size() > things.size() ? screens : things, columns);
}

Json View(Driver& driver, Arguments& arguments) {
    const std::vector<std::string> ids = FindIds(arguments.Word());
    const std::string file = arguments.Word();
    const ViewOptions options = ParseOptions(arguments);
    Expect(!ids.empty(), "name a model, a template or a folder");
    driver.NeedGraphics();
    WriteFile(file, (ids.size() == 1 ? ViewOne(driver, ids[0], options) : ViewMany(driver, ids, options)).ToPng());
    // Counts the ids that were found, including those whose kind ViewMany left off the sheet.
    return Json::Members{{"count", ids.size()}};
}

// Initialising this constant is what adds the command; nothing else here refers to View.
const bool registered = AddCommand("view", View);

}  // namespace
}  // namespace vx::drive
