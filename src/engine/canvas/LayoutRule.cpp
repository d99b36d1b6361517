/*
 * Applies layout rules whose object or children changed, once per Layout phase or at once through
 * `RebuildNow`. Changes only mark a rule as pending, either through `Invalidate` or by altering
 * the hash of its active children. `LayoutSystem` lists enabled rules and settles them in rounds,
 * since one rule's result may make another pending. `Resize` is the way back into the rectangle,
 * and may itself invalidate rules again.
 */
#include "engine/canvas/LayoutRule.h"

#include "engine/Service.h"
#include "engine/canvas/RectTransform.h"

namespace vx {
namespace {

/// Rules resize each other's objects; more rounds than this mean that two of them disagree.
constexpr int MOST_ROUNDS = 8;

// Depends on order and skips inactive children, so showing, hiding, adding or reordering a child
// alters it without anyone calling `Invalidate`.
std::size_t HashActiveChildren(const Object& parent) {
    constexpr std::size_t PRIME = 1000003;
    std::size_t hash = 0;
    for (const auto& child : parent.Children()) {
        if (child->IsActive()) hash = (hash * PRIME + child->Identity().slot) * PRIME + child->Identity().generation;
    }
    return hash;
}

}  // namespace

/// Keeps the live rules applied.
class LayoutSystem {
public:
    // The flag keeps a rule that is disabled and enabled again between two runs from being listed
    // twice.
    void Add(LayoutRule& rule) {
        if (!std::exchange(rule._isListed, true)) _listed.emplace_back(rule);
    }

    void Run(Phase phase) {
        if (phase != Phase::Layout) return;
        _live.clear();
        std::erase_if(_listed, [&](const Ref<LayoutRule>& entry) {
            LayoutRule* rule = entry.Get();
            if (!rule) return true;
            // Clearing the flag along with the entry lets `OnEnable` list the rule again later.
            rule->_isListed = rule->IsLive();
            if (rule->_isListed) _live.push_back(rule);
            return !rule->_isListed;
        });
        // Works on a separate vector because applying a rule may enable others, which adds to
        // `_listed`.
        LayoutRule::Settle(_live);
    }

private:
    std::vector<Ref<LayoutRule>> _listed;
    std::vector<LayoutRule*> _live;
};

void LayoutRule::RebuildNow(Object& top) {
    const auto rules = top.GetAllInChildren<LayoutRule>();
    for (LayoutRule* rule : rules) rule->_isPending = true;
    Settle(rules);
}

// Only sets flags. The parent's rules are included because they place this object according to its
// size.
void LayoutRule::Invalidate(const Object& object) {
    for (const Object* holder : {&object, static_cast<const Object*>(object.Parent())}) {
        if (!holder) continue;
        for (const auto& component : holder->Components()) {
            if (auto* rule = dynamic_cast<LayoutRule*>(component.get())) rule->_isPending = true;
        }
    }
}

void LayoutRule::OnFilled(const Component*) {
    RectTransform::Of(GetObject());
}

void LayoutRule::OnEnable() {
    _isPending = true;
    Service<LayoutSystem>().Add(*this);
}

void LayoutRule::Settle(const Object& child) {
    for (const auto& component : child.Components()) {
        if (auto* rule = dynamic_cast<LayoutRule*>(component.get())) rule->ApplyIfPending();
    }
}

void LayoutRule::Settle(const std::vector<LayoutRule*>& rules) {
    bool hasChanged = true;
    // Ends after the first round in which nothing was applied. Rules still pending after the last
    // round keep their flag for a later run.
    for (int round = 0; hasChanged && round < MOST_ROUNDS; ++round) {
        hasChanged = false;
        for (LayoutRule* rule : rules) hasChanged |= rule->ApplyIfPending();
    }
}

bool LayoutRule::ApplyIfPending() {
    const std::size_t hash = HashActiveChildren(GetObject());
    if (!IsEnabled() || (hash == _childrenHash && !_isPending)) return false;
    _childrenHash = hash;
    Apply();
    // Cleared after `Apply`, since resizing its own object or children marks this very rule again,
    // and it would otherwise run in every round.
    _isPending = false;
    return true;
}

void LayoutRule::Resize(Fit fit, Vec2 size) const {
    if (fit == Fit::None) return;
    auto& transform = RectTransform::Of(GetObject());
    Rect anchors = transform.Anchors();
    for (const int axis : {0, 1}) {
        // An axis not named keeps its present size: `Fit::Width` with (300, 80) on an object of
        // 200 by 50 gives 300 by 50.
        if (fit == (axis == 0 ? Fit::Height : Fit::Width)) {
            size[axis] = transform.Size()[axis];
        } else {
            // What takes its size from its content no longer stretches with its parent.
            anchors.min[axis] = anchors.max[axis] = Lerp(anchors.min, anchors.max, transform.Pivot()[axis])[axis];
        }
    }
    // Anchors go first: changing them keeps the size delta and so may alter the size, which the
    // next line then compares and sets.
    if (anchors != transform.Anchors()) transform.SetAnchors(anchors);
    if (size != transform.Size()) transform.SetSize(size);
}

}  // namespace vx
