/*
 * Registers the bakes of templates and data assets, which both go through Expander, and a check
 * for each that reads the baked file back with the parser of its type.
 */
#include "bake/Rule.h"
#include "bake/templates/Expander.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

Json ReadBaked(const std::string& id, std::string_view extension) {
    return Json::Parse(ReadFile(Assets::Locate(id, extension)));
}

// The mere presence of "abstract" counts, whatever its value, and such a source writes no output.
void BakeTemplate(Job& job) {
    // An abstract template is only a part for others to include.
    if (job.ReadJson(job.Source()).Find("abstract")) return;
    Json root = Expander(job).Template(job.Id());
    // A root without a name takes the last part of the id: "ui/shop" gives "shop".
    if (!root.Find("name")) root["name"] = Path(job.Id()).filename().string();
    job.Write(job.Id() + ".template", root.Dump());
}

void BakeDataAsset(Job& job) {
    job.Write(job.Id() + ".asset", Expander(job).Substitute(job.ReadJson(job.Source())).Dump());
}

void CheckTemplate(const std::string& id) {
    ObjectTree::Parse(ReadBaked(id, ObjectTree::EXTENSION), true);
}

// Parses in strict and checking mode; the parsed result itself is dropped.
void CheckDataAsset(const std::string& id) {
    DataAsset::Parse(ReadBaked(id, DataAsset::EXTENSION), {.strict = true, .checking = true});
}

const bool registered = AddRule({.suffix = ".template.json", .bake = BakeTemplate, .code = {"tools/bake/templates"}}) &&
                        AddRule({.suffix = ".asset.json", .bake = BakeDataAsset, .code = {"tools/bake/templates"}}) &&
                        AddCheck({".template", CheckTemplate}) && AddCheck({".asset", CheckDataAsset});

}  // namespace
}  // namespace vx::bake
