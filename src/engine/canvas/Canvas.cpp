#include "engine/canvas/Canvas.h"

#include <typeinfo>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Touches.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"

namespace vx {
namespace {

/// A tablet's 3:4, the widest screen that the game is held upright on.
constexpr float WIDEST_UPRIGHT_ASPECT = 0.75f;

}  // namespace

VX_REGISTER(Canvas);

namespace {

/// The class is final, so comparing classes finds it without the cost of a cast, which layout pays for every canvas
/// and every ancestor of it, twice a frame.
Canvas* CanvasOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (typeid(*component) == typeid(Canvas)) return static_cast<Canvas*>(component.get());
    }
    return nullptr;
}

}  // namespace

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* outermost = nullptr;
    for (const Object* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = CanvasOn(*at)) outermost = canvas;
    }
    return outermost;
}

Vec2 Canvas::ToScreen(const Object& object, const Vec3& worldPoint) {
    const Canvas* root = RootOf(object);
    if (!root) return worldPoint;
    if (root->space == CanvasSpace::World) return Camera::Main() ? Camera::Main()->WorldToScreen(worldPoint) : Vec3(0);
    return TransformPoint(root->DrawMatrix(), root->GetObject().ToLocal(worldPoint));
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const Canvas* root = RootOf(object);
    return object.ToLocal(root ? root->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

void Canvas::Describe(Fields& f) {
    f.Add("space", space);
    f.Add("camera", camera);
    f.Add("planeDistance", planeDistance);
    f.Add("sortOrder", sortOrder);
    f.Add("onTop", onTop);
    f.Add("overrideSorting", overrideSorting);
    f.Add("scaling", _scaling);
    f.Add("match", _match);
}

void Canvas::OnFilled(const Component*) {
    RectTransform::Of(GetObject());
}

void Canvas::Draw(DrawQueue& queue) {
    if (space != CanvasSpace::World || !IsRoot()) return;
    DrawList& list = queue.InWorld(Position(), sortOrder, onTop);
    list.transform = GetObject().WorldMatrix();
    Painter::PaintAll(list, Canvases::ItemsOf(*this));
}

void Canvas::DrawOverScreen(DrawQueue& queue) {
    // The canvases interleave by sort order, so the first paints them all, as one list.
    auto& canvases = Service<Canvases>();
    if (space != CanvasSpace::World && canvases.FirstOnScreen() == this) {
        Painter::PaintAll(queue.Flat(), canvases.ScreenItems());
    }
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(GetObject());
    const Vec2 ratio = Vec2(Screen::Size()) / REFERENCE_SIZE;
    if (root._scaling == CanvasScaling::Expand) return std::min(ratio.x, ratio.y);
    const float matched = ratio.x * std::pow(ratio.y / ratio.x, root._match);
    // Wider than any device held upright, as a desktop window may be, the match alone would leave the reference height
    // taller than the screen, and a panel laid out for it would reach past the edges, its close button too.
    return Screen::Aspect() > WIDEST_UPRIGHT_ASPECT ? std::min(matched, ratio.y) : matched;
}

void Canvas::SetMatch(float match) {
    _scaling = CanvasScaling::Match;
    _match = Clamp01(match);
    FitScreen();
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Vec2 local = (screenPoint - Vec2(Screen::Size()) * 0.5f) / ScaleFactor();
    return RootOf(GetObject())->GetObject().ToWorld(Vec3(local, 0));
}

Mat4 Canvas::DrawMatrix() const {
    if (space == CanvasSpace::World) return Mat4(1);
    return Trs(Vec3(Vec2(Screen::Size()) * 0.5f, 0), NO_ROTATION, Vec3(ScaleFactor()));
}

void Canvas::FitScreen() {
    if (space == CanvasSpace::World || !IsRoot()) return;
    Object& object = GetObject();
    const float factor = ScaleFactor();
    const Vec2 screen = Screen::Size();
    auto& transform = RectTransform::Of(object);
    if (transform.Size() != screen / factor) transform.SetSize(screen / factor);
    const Camera* eye = space != CanvasSpace::Camera ? nullptr : camera ? camera.Get() : Camera::Main();
    if (!eye || eye->GetObject().IsWithin(object)) {
        object.SetPosition(Vec3(screen * 0.5f, 0));
        return object.SetLocalScale(factor);
    }
    const Vec3 center = eye->ScreenToWorld({screen * 0.5f, planeDistance});
    const Vec3 top = eye->ScreenToWorld({screen.x * 0.5f, screen.y, planeDistance});
    object.SetPosition(center);
    object.SetRotation(eye->GetObject().Rotation());
    object.SetLocalScale(factor * 2 * glm::distance(center, top) / screen.y);
}

void Canvas::OnAncestorChanged() {
    // No component may be added from here.
    if (GetObject().Get<RectTransform>()) FitScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    FitScreen();
    Service<Canvases>().Add(*this);
    Service<Touches>();
}

}  // namespace vx
