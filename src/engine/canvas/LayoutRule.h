#pragma once

#include "engine/canvas/CanvasElement.h"

namespace vx {

/// Along which axes something takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

/// Sizes its own object or places its children. A rule is applied near the end of a frame in which its object or one of
/// its children was resized, shown, hidden, added or reordered; in between, they may be moved freely.
class LayoutRule : public CanvasElement {
public:
    /// Applies every enabled rule at and below `top` inside this call, on an inactive tree too.
    static void RebuildNow(Object& top);
    /// Has the rules of an object and of its parent applied again.
    static void Invalidate(const Object& object);

    void OnFilled(const Component* original) override;

protected:
    virtual void Apply() = 0;
    void OnEnable() override;
    /// Applies what is pending on a child that is about to be measured.
    static void Settle(const Object& child);
    /// Gives the object that size along the axes named.
    void Resize(Fit fit, Vec2 size) const;

private:
    friend class LayoutSystem;

    static void Settle(const std::vector<LayoutRule*>& rules);
    bool ApplyIfPending();

    std::size_t _childrenHash = 0;
    bool _isPending = true;
    bool _isListed = false;
};

}  // namespace vx
