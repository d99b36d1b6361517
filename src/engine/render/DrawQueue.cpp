#include "engine/render/DrawQueue.h"

namespace vx {
namespace {

/// A shadow is taken to fall this many times the caster's height, plus a drop to lower ground.
constexpr float SHADOW_STRETCH = 2;
constexpr float SHADOW_DROP = 3;
/// How far below its caster's foot a shadow is still looked for.
constexpr float LOWER_GROUND = 1.2f;

}  // namespace

bool DrawQueue::SunSees(const Bounds& bounds) const {
    if (!sunView || !sunView->Sees(bounds)) return false;
    const Vec3 fall = sunView->rotation * FORWARD * (bounds.Size().y * SHADOW_STRETCH + SHADOW_DROP);
    Bounds shadow = bounds;
    shadow.Include(Bounds{bounds.min + fall, bounds.max + fall});
    // Below the ground that it can land on, the box would only meet a view that looks down, far beyond what it shows.
    shadow.min.y = std::max(shadow.min.y, bounds.min.y - LOWER_GROUND);
    return view.Sees(shadow);
}

DrawList& DrawQueue::InWorld(const Vec3& center, int order, bool onTop) {
    return AddList(onTop ? Placement::InWorldOnTop : Placement::InWorld, order, view.DepthOf(center));
}

DrawList& DrawQueue::Flat(int order) {
    return AddList(Placement::Flat, order, 0);
}

DrawList& DrawQueue::AddList(Placement placement, int order, float depth) {
    if (_lists.size() == _spareLists.size()) _spareLists.emplace_back();
    DrawList& list = _spareLists[_lists.size()];
    list.Clear();
    _lists.push_back({&list, placement, order, depth});
    return list;
}

}  // namespace vx
