/*
 * Photographs baked models into PNG icons. BakeIcons reads the recipe and calls DrawIcon for the
 * single icon, named after the job, and for each named one, which gets "-" and its name added.
 */
#include "bake/Rule.h"
#include "bake/models/Recipe.h"
#include "engine/model/ModelRenderer.h"
#include "engine/model/Studio.h"
#include "platform/Window.h"

namespace vx::bake {
namespace {

/// The GL context, opened for the first icon that has to be drawn.
struct Darkroom {
    Window window{{.size = {16, 16}, .isOffscreen = true}};
};

void DrawIcon(Job& job, const IconFraming& icon, const std::string& name) {
    job.ReadBaked(job.Id() + ".model");
    job.ReadBaked(job.Id() + ".mesh");
    // The GL context has to exist before the studio is made.
    Service<Darkroom>();
    Studio studio;
    ModelRenderer& body = studio.AddModel(job.Id());
    body.GetObject().SetLocalEuler({0, 0, icon.roll});
    const Studio::Shot shot{.yaw = icon.yaw, .pitch = icon.pitch, .zoom = icon.zoom, .size = Vec2i(icon.size)};
    job.Write(name + ".png", studio.Photograph(shot, Studio::PointsOf(body.GetObject(), icon.focus)).ToPng());
}

void BakeIcons(Job& job) {
    // A model that failed to bake has had its mistake reported.
    if (!job.HasBaked(job.Id() + ".model")) return;
    const std::optional<Recipe> recipe = Recipe::Read(job);
    if (!recipe) return;
    if (recipe->icon) DrawIcon(job, *recipe->icon, job.Id());
    for (const auto& [name, icon] : recipe->icons) DrawIcon(job, icon, job.Id() + "-" + name);
}

const bool registered = AddRule(
    {.suffix = ".model.json",
     .bake = BakeIcons,
     .code = {"tools/bake/models/IconRule.cpp", "src/engine/model/Studio.cpp", "src/engine/render/gl/MeshShader.cpp"},
     .stage = Stage::Derive});

}  // namespace
}  // namespace vx::bake
