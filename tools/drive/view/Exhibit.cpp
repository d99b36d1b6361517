/*
 * Sets up one model or template in a studio of its own and photographs it at chosen moments. The
 * constructor does the staging: it places the thing, takes the points that frame it and starts the
 * clip, in that order. RunTo then moves it forward, and Picture or ScreenPicture shows it as it
 * stands. The options are held by reference, so they must outlive the exhibit.
 */
#include "drive/view/Exhibit.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace vx::drive {
namespace {

/// A clip leaves the space of the rest pose.
constexpr float CLIP_ZOOM = 0.62f;
constexpr float EFFECT_SECONDS = 1;

}  // namespace

// These names are the keys a user types after `view`, so renaming one changes the command.
void ViewOptions::Describe(Fields& f) {
    f.Add("yaw", yaw);
    f.Add("pitch", pitch);
    f.Add("zoom", zoom);
    f.Add("focus", focus);
    f.Add("clip", clip);
    f.Add("speed", speed);
    f.Add("time", time);
    f.Add("frames", frames);
    f.Add("cell", cell);
    f.Add("columns", columns);
    f.Add("background", background);
    f.Add("at", at);
    f.Add("area", area);
}

Exhibit::Exhibit(Driver& driver, const std::string& id, const ViewOptions& options)
    : _driver(driver), _id(id), _options(options), _isTemplate(Assets::Exists(id, ObjectTree::EXTENSION)) {
    if (_isTemplate) {
        ShowTemplate();
    } else {
        _studio.AddModel(id);
    }
    // Taken once, before a clip starts, so all pictures of an exhibit share one framing and a
    // strip does not jump from frame to frame.
    _points = Studio::PointsOf(_studio.Stage(), options.focus);
    // An effect has no mesh to frame, so it gets the room of a person.
    if (_points.empty()) _points = {{-1, -0.3f, -1}, {1, 1.5f, 1}, {-1, 1.5f, 1}, {1, -0.3f, -1}};
    if (!options.clip.empty()) StartClip();
}

void Exhibit::ShowTemplate() {
    const Template<> source(_id);
    const Object& original = source.Prototype();
    const bool needsCanvas = original.Get<RectTransform>() && !original.Get<Canvas>();
    const Canvas* own = original.GetInChildren<Canvas>();
    // A template whose root has a RectTransform but no Canvas is a screen. So is one with a canvas
    // outside world space, unless it also has a mesh: a figure that carries such a canvas is still
    // photographed as a figure.
    _isScreen = needsCanvas || (own && own->space != CanvasSpace::World && !original.GetInChildren<MeshRenderer>());
    Object& holder = Object::Create("Exhibit", &_studio.Stage());
    if (needsCanvas) holder.Add<Canvas>();
    // Switched on explicitly, so the copy shows even if the template is stored inactive.
    source.Instantiate(&holder).SetActive(true);
    _driver.Step();
}

void Exhibit::StartClip() {
    Animator* animator = _studio.Stage().GetInChildren<Animator>();
    if (!animator) animator = &_studio.Stage().Add<Animator>();
    Expect(animator->HasState(_options.clip), "{} has no state '{}'", _id, _options.clip);
    animator->SetFloat("speed", _options.speed);
    animator->Play(_options.clip);
}

std::string Exhibit::Caption() const {
    const std::string name = Path(_id).filename();
    int triangles = 0;
    Bounds bounds;
    for (const MeshRenderer* renderer : _studio.Stage().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsLive()) continue;
        triangles += renderer->mesh->TriangleCount();
        bounds.Include(renderer->WorldBounds());
    }
    // The height is the top edge above zero, not the extent: a mesh from 1 to 3 reads `h 3.00`.
    // Without triangles only the name is left.
    return triangles == 0 ? name : fmt::format("{}   {} tris   h {:.2f}", name, triangles, bounds.max.y);
}

float Exhibit::Duration() const {
    // With a clip, StartClip has already found or added an Animator, so the pointer needs no
    // check.
    return _options.clip.empty() ? EFFECT_SECONDS : _studio.Stage().GetInChildren<Animator>()->StateLength();
}

// Takes a moment, not a span: calls with 0, 0.25 and 0.5 move on by 0, 0.25 and 0.25. Moments must
// not go backwards. A template runs through the driver, a model only through its animator.
void Exhibit::RunTo(float seconds) {
    if (_isTemplate) {
        _driver.Wait(seconds - _time);
    } else if (Animator* animator = _studio.Stage().Get<Animator>()) {
        animator->Advance(seconds - _time);
    }
    _time = seconds;
}

Bitmap Exhibit::Picture(float yaw, float pitch, int cell) {
    const float zoom = _options.zoom * (_options.clip.empty() ? 1 : CLIP_ZOOM);
    return _studio.Photograph({yaw, pitch, zoom, Vec2i(cell), _options.background}, _points);
}

Bitmap Exhibit::ScreenPicture() {
    // Canvases are drawn over every camera, so the game's own step aside for the picture.
    std::vector<Canvas*> others = Service<World>().Root().GetAllInChildren<Canvas>();
    // Keeps only canvases that are live now, so that switching the list back on afterwards does
    // not wake one that was already off.
    std::erase_if(others,
                  [&](Canvas* canvas) { return !canvas->IsLive() || canvas->GetObject().IsWithin(_studio.Stage()); });
    for (Canvas* canvas : others) canvas->SetEnabled(false);
    Camera& backdrop = _studio.GetCamera();
    backdrop.background = _options.background;
    // The highest order draws this camera after the game's own, so its background covers them. It
    // is enabled just for the capture.
    backdrop.order = std::numeric_limits<int>::max();
    backdrop.SetEnabled(true);
    Bitmap picture = Renderer::Capture();
    backdrop.SetEnabled(false);
    for (Canvas* canvas : others) canvas->SetEnabled(true);
    return picture;
}

}  // namespace vx::drive
