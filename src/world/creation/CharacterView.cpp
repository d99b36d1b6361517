#include "world/creation/CharacterView.h"

#include "core/data/AssetsSO.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "world/creation/IView.h"
#include "world/objects/Badges.h"
#include "world/objects/GiftBoxController.h"

namespace vx {

namespace {

constexpr float DEGREES_PER_SECOND = 150;

void SetLayer(const Object& body, Layer layer) {
    body.Walk([layer](Object& part) { part.layer = layer; });
}

}  // namespace

VX_REGISTER(CharacterView);

void CharacterView::Describe(Fields& f) {
    f.Require("cameraView", cameraView);
    f.Require("root", root);
}

void CharacterView::ShowCamera(bool show) {
    cameraView->SetActive(show);
}

GiftBoxController& CharacterView::StartViewBox(int id) {
    GiftBoxController& box = AssetsSO::Instance()->GetGiftBoxController(id).Instantiate(root.Get());
    box.GetObject().SetLocalPosition(Vec3(0));
    SetLayer(box.GetObject(), root->layer);
    ShowCamera(true);
    return box;
}

void CharacterView::EndViewBox(GiftBoxController& box) {
    ShowCamera(false);
    box.GetObject().Destroy();
}

void CharacterView::StartViewBadges(int id) {
    StartView(AssetsSO::Instance()->GetBadgesAsset(id).prefab);
}

void CharacterView::EndViewBadges() {
    ShowCamera(false);
    EndView();
}

void CharacterView::StartView(const Template<>& body) {
    ShowCamera(true);
    EndView();
    currentView = Pool::Spawn(body, root.Get());
    _ownLayer = currentView->layer;
    SetLayer(*currentView, root->layer);
    currentView->Require<IView>().SetView(root->Position());
}

void CharacterView::EndView() {
    if (!currentView) return;
    currentView->Require<IView>().EndView();
    SetLayer(*currentView, _ownLayer);
    Pool::Despawn(*std::exchange(currentView, {}));
}

void CharacterView::StartViewAction() {
    if (currentView) currentView->Require<IView>().StartViewAction();
}

void CharacterView::DoRotate(float amount) {
    if (!currentView) return;
    currentView->SetLocalEuler(currentView->LocalEuler() + UP * (Time::Delta() * amount * DEGREES_PER_SECOND));
}

}  // namespace vx
