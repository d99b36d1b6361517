#include "engine/render/DrawQueue.h"

namespace vx {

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
