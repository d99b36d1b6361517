/*
 * Flattens the canvas trees into a list of items in drawing order, which HitTest reads backwards
 * to find what a touch meets. The walk hands CanvasState down by value, so an object's rectangle,
 * clip and matrix reach its subtree but not its siblings. A stable sort by sortOrder follows,
 * which leaves tree order to decide between equals. The lists are built anew on each call and hold
 * plain pointers into the tree.
 */
#include "engine/canvas/Canvases.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Screen.h"

namespace vx {
namespace {

constexpr float FAR_AWAY = 1e9f;

bool CoversScreen(const Ref<Canvas>& canvas) {
    return canvas && canvas->IsLive() && canvas->space != CanvasSpace::World && canvas->IsRoot();
}

// Lists sibling indices from the top of the tree down. Vectors compare element by element, so {0,
// 2} comes before its own child {0, 2, 1}, and both come before {1}.
std::vector<int> PlaceInTree(const Object& object) {
    std::vector<int> place = object.Parent() ? PlaceInTree(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

// A nested canvas that doesn't override sorting changes nothing. Any other starts afresh: it drops
// the clip and mask it inherited, so it can show outside its ancestors' masks.
void Enter(const Canvas& canvas, CanvasState& state) {
    if (!canvas.overrideSorting && !canvas.IsRoot()) return;
    const bool isInWorld = Canvas::RootOf(canvas.GetObject())->space == CanvasSpace::World;
    state.clip = isInWorld ? Rect{Vec2(-FAR_AWAY), Vec2(FAR_AWAY)} : Rect{Vec2(0), Screen::Size()};
    state.isMasked = false;
    state.sortOrder = canvas.sortOrder;
}

/// What the walk makes of a component of one class.
struct Role {
    bool isTransform = false;
    bool isCanvas = false;
    bool isGraphic = false;
    bool isElement = false;
    bool isPointer = false;
};

/// Worked out once for each class and kept where the class's identity falls, which a class that falls on the same
/// place takes over: casting every component of the tree, every frame, costs more than the rest of the walk.
const Role& RoleOf(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        Role role;
    };
    thread_local std::array<Known, 256> known;
    const std::type_info& type = typeid(component);
    // Dropping the low four bits spreads neighbouring addresses over the table: 0x1230 gives
    // 0x123, which is slot 35. The result refers into this slot, so read it before calling RoleOf
    // for another component.
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % known.size()];
    if (slot.type != &type) {
        slot = {&type,
                {.isTransform = type == typeid(RectTransform),
                 .isCanvas = type == typeid(Canvas),
                 .isGraphic = dynamic_cast<const Graphic*>(&component) != nullptr,
                 .isElement = dynamic_cast<const CanvasElement*>(&component) != nullptr,
                 .isPointer = dynamic_cast<const PointerHandler*>(&component) != nullptr}};
    }
    return slot.role;
}

/// `state.matrix` is already the object's.
void Collect(Object& object, CanvasState state, std::vector<CanvasItem>& items) {
    // The rectangle has to be known before any component runs Affect, wherever the transform
    // stands in the list. An object without a RectTransform keeps its parent's rectangle.
    for (const auto& component : object.Components()) {
        if (!RoleOf(*component).isTransform) continue;
        state.rect = static_cast<const RectTransform&>(*component).LocalRect();
        break;
    }
    const std::size_t first = items.size();
    for (const auto& component : object.Components()) {
        const Role& role = RoleOf(*component);
        if (role.isTransform) continue;
        if (role.isCanvas) {
            // A disabled canvas hides its whole subtree: items that earlier components of this
            // object added are taken back, and the children are not visited.
            if (!component->IsEnabled()) return items.resize(first);
            Enter(static_cast<const Canvas&>(*component), state);
        }
        if (!component->IsEnabled()) continue;
        if (role.isGraphic) {
            items.push_back({.object = &object, .graphic = static_cast<Graphic*>(component.get())});
            continue;
        }
        if (role.isElement) static_cast<const CanvasElement&>(*component).Affect(state);
        // Gives a control that draws nothing itself an item to be touched by.
        if (role.isPointer) items.push_back({.object = &object});
    }
    // Filled in last, so that an element also affects graphics that stand before it in the
    // component list.
    for (std::size_t i = first; i < items.size(); ++i) items[i].state = state;

    // Kept apart because the loop overwrites state.matrix; otherwise each child would inherit the
    // transforms of the siblings before it.
    const Mat4 matrix = state.matrix;
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        state.matrix = matrix * Trs(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Collect(*child, state, items);
    }
}

void CollectRoot(const Canvas& root, std::vector<CanvasItem>& items) {
    Collect(root.GetObject(), {.matrix = root.DrawMatrix()}, items);
}

// Orders 0, 5, 0 become 0, 0, 5 with the two zeros still in tree order. The check spares the sort
// when the walk already gave the right order.
void Sort(std::vector<CanvasItem>& items) {
    const auto order = [](const CanvasItem& item) { return item.state.sortOrder; };
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
}

}  // namespace

bool CanvasItem::IsTouchTarget() const {
    return state.blocksTouches && (!graphic || graphic->touchTarget);
}

// Undoes the object's move, then its rotation and scale. With a scale of 2 and a position of (100,
// 50), the screen point (110, 60) becomes (5, 5). An object scaled to nothing has no inverse and
// contains no point.
bool CanvasItem::Contains(Vec2 screenPoint) const {
    const glm::mat2 axes(state.matrix);
    if (!state.clip.Contains(screenPoint) || glm::determinant(axes) == 0) return false;
    return state.rect.Contains(glm::inverse(axes) * (screenPoint - Vec2(state.matrix[3])));
}

// Adding a canvas again moves it to the end instead of listing it twice.
void Canvases::Add(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& other) { return other.Get() == &canvas; });
    _canvases.emplace_back(canvas);
}

void Canvases::Run(Phase phase) {
    if (phase != Phase::Input && phase != Phase::Layout) return;
    // Must come before the loop, which dereferences each entry. A canvas dropped here returns
    // through Add.
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsLive(); });
    for (const auto& canvas : _canvases) canvas->FitScreen();
}

std::vector<Canvas*> Canvases::ScreenRoots() const {
    std::vector<Canvas*> roots;
    for (const auto& canvas : _canvases) {
        if (CoversScreen(canvas)) roots.push_back(canvas.Get());
    }
    // The list is in the order of Add, which says nothing about what lies in front.
    std::ranges::sort(roots, {}, [](const Canvas* canvas) { return PlaceInTree(canvas->GetObject()); });
    return roots;
}

const Canvas* Canvases::FirstOnScreen() const {
    const auto first = std::ranges::find_if(_canvases, CoversScreen);
    return first == _canvases.end() ? nullptr : first->Get();
}

std::vector<CanvasItem> Canvases::ScreenItems() {
    std::vector<CanvasItem> items;
    for (Canvas* root : ScreenRoots()) {
        root->FitScreen();
        CollectRoot(*root, items);
    }
    Sort(items);
    return items;
}

// Doesn't call FitScreen as ScreenItems does, so the canvas is taken as it was last fitted.
std::vector<CanvasItem> Canvases::ItemsOf(const Canvas& root) {
    std::vector<CanvasItem> items;
    CollectRoot(root, items);
    Sort(items);
    return items;
}

// The first match from the back of the list is the frontmost. The search ends there even if that
// object handles no touches, so a picture in front shields what lies behind it.
Object* Canvases::HitTest(Vec2 screenPoint) {
    const std::vector<CanvasItem> items = ScreenItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->IsTouchTarget() && item->Contains(screenPoint)) return item->object;
    }
    return nullptr;
}

}  // namespace vx
