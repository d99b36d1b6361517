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
/// A body that moves gets a coarse mesh, for when it is small on screen, once it has this many triangles. It is made
/// at the first of these shares of the model's detail that works; the first leaves about a third of the triangles.
constexpr int COARSE_FROM = 1500;
constexpr std::array COARSE_DETAILS{0.55f, 0.75f};
constexpr char COARSE_SUFFIX[] = "-coarse";

int TriangleCount(const std::deque<Part>& parts) {
    int count = 0;
    for (const Part& part : parts) count += static_cast<int>(part.solid.surface.size());
    return count;
}

/// Sculpts the model ever more coarsely until it keeps to its number of triangles, and says at what detail.
std::unique_ptr<Sculptor> SculptToFit(Job& job, const Recipe& recipe, float& detail) {
    detail = recipe.detail;
    for (int tries = 1;; ++tries) {
        auto sculptor = std::make_unique<Sculptor>(job, recipe, detail);
        RemoveHidden(sculptor->parts);
        const int count = TriangleCount(sculptor->parts);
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

/// The same shapes at a lower detail, welded to the full model's joints so that both take the same pose. A shape too
/// thin to be made that coarsely, such as the rim of a pair of glasses, asks for more detail; with none to spare the
/// model has no coarse mesh.
std::optional<Mesh> SculptCoarse(Job& job, const Recipe& recipe, const Sculptor& full, float detail,
                                 const std::vector<std::string>& slots, bool hasMaterials) {
    if (recipe.plan.empty() || TriangleCount(full.parts) < COARSE_FROM) return {};
    const auto names = [](const Skeleton& skeleton) {
        std::vector<std::string> names;
        for (const Joint& joint : skeleton.joints) names.push_back(joint.name);
        return names;
    };
    for (const float share : COARSE_DETAILS) {
        std::unique_ptr<Sculptor> coarse;
        try {
            coarse = std::make_unique<Sculptor>(job, recipe, detail * share);
        } catch (const std::exception&) {
            continue;
        }
        RemoveHidden(coarse->parts);
        Expect(names(coarse->skeleton) == names(full.skeleton), "its joints change with the detail");
        Shade(coarse->parts, recipe.shade);
        return Weld(coarse->parts, full.skeleton, slots, hasMaterials);
    }
    return {};
}

void BakeModel(Job& job) {
    const std::optional<Recipe> recipe = Recipe::Read(job);
    if (!recipe) return;
    float detail = 0;
    const std::unique_ptr<Sculptor> sculptor = SculptToFit(job, *recipe, detail);
    Shade(sculptor->parts, recipe->shade);

    Model model;
    Json::Array materials;
    for (const auto& [name, material] : SlotsOf(*recipe, sculptor->parts)) {
        model.slots.push_back(name);
        materials.push_back(material);
    }
    const bool hasMaterials = materials != Json::Array(1);
    const Mesh mesh = Weld(sculptor->parts, sculptor->skeleton, model.slots, hasMaterials);
    const std::optional<Mesh> coarse = SculptCoarse(job, *recipe, *sculptor, detail, model.slots, hasMaterials);
    model.mesh = Asset<Mesh>(job.Id());
    if (coarse) model.coarse = Asset<Mesh>(job.Id() + COARSE_SUFFIX);
    model.skeleton = sculptor->skeleton;
    model.plan = recipe->plan;
    model.animation = recipe->animation.value_or(recipe->plan.empty() ? "" : "animation/" + recipe->plan);
    model.height = mesh.GetBounds().max.y;
    model.outline = recipe->outline;
    Json json = ToJson(model);
    json["materials"] = materials;
    job.Write(job.Id() + ".model", json.Dump());
    job.Write(job.Id() + ".mesh", mesh.Save());
    if (coarse) job.Write(job.Id() + COARSE_SUFFIX + ".mesh", coarse->Save());
}

void CheckModel(const std::string& id) {
    FromJson<Model>(Json::Parse(ReadFile(Assets::Locate(id, Model::EXTENSION))), {.strict = true, .checking = true});
}

const bool registered =
    AddRule({.suffix = ".model.json", .bake = BakeModel, .code = {"tools/bake/models", "src/engine/render/Mesh.h"}}) &&
    AddCheck({".model", CheckModel});

}  // namespace
}  // namespace vx::bake
