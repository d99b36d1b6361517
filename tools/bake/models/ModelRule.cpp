#include "bake/Rule.h"
#include "bake/models/Finish.h"
#include "bake/models/Ramp.h"
#include "bake/models/Sculptor.h"
#include "engine/fields/Fields.h"
#include "engine/model/Model.h"
#include "engine/render/Material.h"

namespace vx::bake {
namespace {

constexpr int MOST_TRIES = 10;
/// A model is not made coarser than this to fit its triangles.
constexpr float LEAST_DETAIL = 0.08f;

/// Sculpts the model ever more coarsely until it keeps to its number of triangles.
std::unique_ptr<Sculptor> SculptToFit(Job& job, const Recipe& recipe) {
    float detail = recipe.detail;
    for (int tries = 1;; ++tries) {
        auto sculptor = std::make_unique<Sculptor>(job, recipe, detail);
        RemoveHidden(sculptor->parts);
        int count = 0;
        for (const Part& part : sculptor->parts) count += static_cast<int>(part.solid.surface.size());
        if (count <= recipe.triangles) return sculptor;
        Expect(tries < MOST_TRIES && detail > LEAST_DETAIL, "it has {} triangles even when coarse; the limit is {}",
               count, recipe.triangles);
        // Triangles go with the square of the detail, until shapes reach their fewest and need a harder push.
        detail *= 0.98f * std::pow(1.0f * recipe.triangles / count, 0.4f + 0.1f * tries);
    }
}

/// The slots and their materials, with the model's own last.
Json::Members SlotsOf(const Recipe& recipe, const std::deque<Part>& parts) {
    Json::Members slots = recipe.materials.AsObject();
    for (const Part& part : parts) {
        const std::string& slot = part.style.slot;
        Expect(slot.empty() || recipe.materials.Find(slot), "the slot '{}' is not among the materials", slot);
    }
    if (std::ranges::any_of(parts, [](const Part& part) { return part.style.slot.empty(); }))
        slots.emplace_back("", recipe.material);
    for (auto& [name, material] : slots) {
        Json* color = material.Find("color");
        if (color && color->IsText()) *color = ToJson(ReadColor(color->AsText(), recipe.palette));
    }
    return slots;
}

void BakeModel(Job& job) {
    const std::optional<Recipe> recipe = Recipe::Read(job);
    if (!recipe) return;
    const std::unique_ptr<Sculptor> sculptor = SculptToFit(job, *recipe);
    Shade(sculptor->parts, recipe->shade);

    Model model;
    Json::Array materials;
    for (const auto& [name, material] : SlotsOf(*recipe, sculptor->parts)) {
        model.slots.push_back(name);
        materials.push_back(material);
    }
    const bool hasMaterials = materials != Json::Array(1);
    const Mesh mesh = Weld(sculptor->parts, sculptor->skeleton, model.slots, hasMaterials);
    model.mesh = Asset<Mesh>(job.Id());
    model.skeleton = sculptor->skeleton;
    model.plan = recipe->plan;
    model.animation = recipe->animation.value_or(recipe->plan.empty() ? "" : "animation/" + recipe->plan);
    model.height = mesh.GetBounds().max.y;
    model.outline = recipe->outline;
    Json json = ToJson(model);
    json["materials"] = materials;
    job.Write(job.Id() + ".model", json.Dump());
    job.Write(job.Id() + ".mesh", mesh.Save());
}

void CheckModel(const std::string& id) {
    FromJson<Model>(Json::Parse(ReadFile(Assets::Locate(id, Model::EXTENSION))), {.strict = true, .checking = true});
}

const bool registered =
    AddRule({.suffix = ".model.json", .bake = BakeModel, .code = {"tools/bake/models", "src/engine/render/Mesh.h"}}) &&
    AddCheck({".model", CheckModel});

}  // namespace
}  // namespace vx::bake
