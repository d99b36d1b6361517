#pragma once

#include "engine/scene/Template.h"

namespace vx {

/// The place of one pooled body, which has an IView, on a preview stage. While it stands there it is on the stage's
/// layer, so that only the stage's camera sees it.
class StageSlot {
public:
    /// Replaces what stands here.
    Object& Show(const Template<>& body, Object& stage, const Vec3& position);
    /// Ends the view and returns the body to the pool.
    void Clear();

    explicit operator bool() const { return static_cast<bool>(_body); }
    Object& operator*() const { return *_body; }
    Object* operator->() const { return &*_body; }

private:
    Ref<Object> _body;
    Layer _ownLayer = Layer::Default;
};

/// Puts an object and all below it on a layer.
void SetLayerOfTree(const Object& root, Layer layer);

}  // namespace vx
