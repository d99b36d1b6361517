/*
 * Swaps pooled bodies on a stage, lending each one the stage's layer.
 */
#include "world/creation/StageSlot.h"

#include "engine/scene/Pool.h"
#include "world/creation/IView.h"

namespace vx {

void SetLayerOfTree(const Object& root, Layer layer) {
    root.Walk([layer](Object& part) { part.layer = layer; });
}

Object& StageSlot::Show(const Template<>& body, Object& stage, const Vec3& position) {
    Clear();
    _body = Pool::Spawn(body, &stage);
    // Remembered before the tree is relayered, so that Clear can restore it. The whole tree gets
    // the root's layer back.
    _ownLayer = _body->layer;
    SetLayerOfTree(*_body, stage.layer);
    _body->Require<IView>().SetView(position);
    return *_body;
}

void StageSlot::Clear() {
    if (!_body) return;
    _body->Require<IView>().EndView();
    SetLayerOfTree(*_body, _ownLayer);
    Pool::Despawn(*std::exchange(_body, nullptr));
}

}  // namespace vx
