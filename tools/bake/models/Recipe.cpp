/*
 * Assembles the description of a model from several layers of JSON and reads it into a Recipe.
 * Read starts with the defaults of the folders, from the outermost inwards, and ExtendByFile adds
 * the chain of base models and then the model itself. Extend merges each layer into the result so
 * far, so later layers win. Parameters are filled in once the layers are complete, and the fields
 * are read last.
 */
#include "bake/models/Recipe.h"

#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

constexpr int DEEPEST_EXTENSION = 8;

// Searches depth first and returns the first match, a shape before those inside it. The pointer
// leads into the given JSON and lasts only until its arrays change.
Json* FindNamed(Json& shapes, const Json& name) {
    for (Json& shape : shapes.AsArray()) {
        if (const Json* own = shape.Find("name"); own && *own == name) return &shape;
        for (const char* list : {"shapes", "add"}) {
            if (Json* found = shape.Find(list) ? FindNamed(shape[list], name) : nullptr) return found;
        }
    }
    return nullptr;
}

void Extend(Json& model, Json changes) {
    if (!model.Find("shapes")) model["shapes"] = Json::Array{};
    // Comes before the new shapes are appended, so an override can reach just the shapes of
    // earlier layers. Taking it out keeps it from being copied into the model below.
    if (const Json overrides = changes.Take("override"); !overrides.IsNull()) {
        for (const auto& [name, members] : overrides.AsObject()) {
            Json* shape = FindNamed(model["shapes"], name);
            Expect(shape, "override: no shape is named '{}'", name);
            // An override of null does not remove the shape but sets its "if" to false.
            Overlay(*shape, members.IsNull() ? Json(Json::Members{{"if", false}}) : members);
        }
    }
    // Shapes add up over the layers, whereas Overlay would replace the whole list.
    for (const Json& shape : FromJson<Json::Array>(changes.Take("shapes"))) model["shapes"].AsArray().push_back(shape);
    // These tables are merged member by member, so a layer can change one colour and keep the
    // rest. A value that is no object is left for the Overlay below.
    for (const char* table : {"palette", "params", "materials", "icon"}) {
        if (changes.Find(table) && changes[table].IsObject()) Overlay(model[table], changes.Take(table));
    }
    Overlay(model, changes);
}

void ExtendByFile(Json& model, Job& job, const std::string& name, int depth) {
    Expect(depth < DEEPEST_EXTENSION, "it extends itself");
    Json own = job.ReadJson(name);
    // Concerns this file alone: a model that extends an abstract one is not abstract itself.
    own.Take("abstract");
    // The base goes in first, so that this file's changes and overrides apply on top of it.
    if (const Json base = own.Take("extends"); !base.IsNull())
        At("extends", [&] { ExtendByFile(model, job, base.AsText() + ".model.json", depth + 1); });
    Extend(model, std::move(own));
}

}  // namespace

void IconFraming::Describe(Fields& f) {
    f.Add("yaw", yaw);
    f.Add("pitch", pitch);
    f.Add("roll", roll);
    f.Add("zoom", zoom);
    f.Add("focus", focus);
    f.Add("size", size);
}

void Recipe::Describe(Fields& f) {
    f.Add("plan", plan);
    f.Add("animation", animation);
    f.Add("palette", palette);
    f.Require("shapes", shapes);
    f.Add("scale", scale);
    f.Add("outline", outline);
    f.Add("detail", detail);
    f.Add("triangles", triangles);
    f.Add("shade", shade);
    f.Add("material", material);
    f.Add("materials", materials);
    f.Add("sockets", sockets);
    f.Add("icon", icon);
    f.Add("icons", icons);
}

std::optional<Recipe> Recipe::Read(Job& job) {
    if (job.ReadJson(job.Source()).Find("abstract")) return {};
    Json model;
    Path folder;
    for (const Path& step : Path(job.Id()).parent_path()) {
        // For the id a/b/c this tries a/defaults.json and then a/b/defaults.json.
        const std::string defaults = ((folder /= step) / "defaults.json").generic_string();
        if (job.Exists(defaults)) Extend(model, job.ReadJson(defaults));
    }
    // Taken out before the model's own files are merged, so that they cannot raise the limit of
    // their folder.
    const Json limit = model.Take("mostTriangles");
    ExtendByFile(model, job, job.Source(), 0);
    // Waits for all layers, so that a model can set a parameter which its base uses.
    const Json params = model.Take("params");
    Recipe recipe = FromJson<Recipe>(Substitute(std::move(model), params), {.strict = true});
    Expect(recipe.detail > 0 && recipe.scale > 0, "detail and scale must be above 0");
    Expect(limit.IsNull() || recipe.triangles <= limit.AsInteger(), "triangles: this folder allows {}", limit.Dump());
    return recipe;
}

Json Substitute(Json json, const Json& params) {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) item = Substitute(std::move(item), params);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject()) member.second = Substitute(std::move(member.second), params);
    } else if (json.IsText() && json.AsText().starts_with('$')) {
        const std::string& text = json.AsText();
        // The name ends at the first sign that changes a colour: with skin set to "red",
        // "$skin-20" becomes "red-20", ready for ReadColor.
        const std::size_t end = std::min(text.find_first_of("+-~"), text.size());
        const Json* value = params.Find(text.substr(1, end - 1));
        Expect(value, "there is no parameter '{}'", text.substr(0, end));
        // A parameter on its own keeps its type and may be a number or a list; one with a suffix
        // must be text.
        return end == text.size() ? *value : Json(At(text, [&] { return value->AsText(); }) + text.substr(end));
    }
    return json;
}

// Replaces whole members without merging what is inside them. A null in the changes removes the
// member from the target.
void Overlay(Json& target, const Json& changes) {
    if (target.IsNull()) target = Json::Members{};
    for (const auto& [name, value] : changes.AsObject()) {
        target[name] = value;
        if (value.IsNull()) target.Take(name);
    }
}

}  // namespace vx::bake
