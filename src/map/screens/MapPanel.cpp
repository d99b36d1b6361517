/*
 * Shows one world's map, places markers on it and keeps track of the selected point. World
 * positions are turned into picture positions by an offset and two scales. The panel's own scale
 * is the zoom, so each change of it must be followed by OnMapScaleChanged, which shrinks the
 * markers in return and fades the layers. Points report clicks to the panel, which passes the
 * button on to MapScreen.
 */
#include "map/screens/MapPanel.h"

#include <ranges>

#include "core/save/SavedData.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PinchZoom.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "map/screens/MapScreen.h"
#include "map/screens/MinimapQuestStepIndicator.h"
#include "quest/driver/QuestHandler.h"

namespace vx {

/// The scale of the picture inside what is panned.
constexpr float PICTURE_SCALE = 2.5f;

VX_REGISTER(MinimapCanvasGroup);
VX_REGISTER(MapPanel);

void MinimapCanvasGroup::Describe(Fields& f) {
    f.Require("canvasGroup", canvasGroup);
    f.Add("aValue", aValue);
    f.Add("bValue", bValue);
}

// With aValue 2 and bValue -1 the layer is hidden up to half of the zoom range and full at its
// end; with the defaults 0 and 1 it stays opaque.
void MinimapCanvasGroup::ChangeAlphaGroup(float value) {
    canvasGroup->SetAlpha(CaculateAlphaBaseOffValue(value));
}

void MapPanel::Describe(Fields& f) {
    f.Require("rectMap", rectMap);
    f.Require("rectRoot", rectRoot);
    f.Require("imageMap", imageMap);
    f.Require("constrain", constrain);
    f.Require("miniMapDialogue", miniMapDialogue);
    f.Add("worldID", worldID);
    f.Add("xScale", xScale);
    f.Add("yScale", yScale);
    f.Add("minimapCanvasGroups", minimapCanvasGroups);
    f.Add("minimapInteracables", minimapInteracables);
    f.Operation("OnMapScaleChanged", this, &MapPanel::OnMapScaleChanged);
}

void MapPanel::Init(MapScreen& mapScreen) {
    // Must be set before the points are initialised, since a teleport point switches off the
    // screen's button as it does so.
    _mapScreen = mapScreen;
    SetupMap();
}

void MapPanel::SetupMap() {
    // Simply forgotten, without an animated unselect, because each point resets itself in Init.
    _currentmapInteracable = nullptr;
    for (const auto& point : minimapInteracables) point->Init(*this);
    GetObject().SetLocalScale(1);
    OnMapScaleChanged();
}

void MapPanel::SetPlayerIndicator(RectTransform& player) {
    _rectPlayer = player;
    // Has to come first: PlayerMarker goes by this parent, and without it the rescaling below
    // would skip the marker.
    player.GetObject().SetParent(&imageMap->GetObject(), false);
    player.GetObject().SetLocalPosition(OnPicture(TransformData().worldPos));
    OnMapScaleChanged();
    CenterOn(player.GetObject());
}

void MapPanel::SetMinimapQuestIndicator(MinimapQuestStepIndicator& minimapQuestIndicator, const Object& target) {
    Object& marker = minimapQuestIndicator.GetObject();
    marker.SetParent(&imageMap->GetObject(), false);
    const auto isThis = [&](const auto& listed) { return listed.Get() == &minimapQuestIndicator; };
    // The same marker may be placed again for a new target, yet is listed once.
    if (std::ranges::none_of(_listMinimapQuestIndicator, isThis))
        _listMinimapQuestIndicator.emplace_back(minimapQuestIndicator);
    minimapQuestIndicator.Init(*this);
    marker.SetLocalPosition(OnPicture(target.Position()));
    const Vec3 zoom = GetObject().LocalScale();
    marker.SetLocalScale({1 / zoom.x, 1 / zoom.y, 1});
}

void MapPanel::OnChangedQuestStepNavigate() {
    for (const auto& marker : _listMinimapQuestIndicator) marker->Refresh();
}

// At a zoom of 2 the markers get a scale of 0.5, so they look the same size. The scale must not be
// 0.
void MapPanel::OnMapScaleChanged() {
    const Vec3 zoom = GetObject().LocalScale();
    const Vec3 inverse(1 / zoom.x, 1 / zoom.y, 1);
    miniMapDialogue->GetObject().SetLocalScale(inverse);
    for (const auto& point : minimapInteracables) point->GetObject().SetLocalScale(inverse);
    if (Object* marker = PlayerMarker()) marker->SetLocalScale(inverse);
    for (const auto& marker : _listMinimapQuestIndicator) marker->GetObject().SetLocalScale(inverse);
    // With limits of 1 and 3, a zoom of 2 gives 0.5.
    const float nearness = VazuzeUtils::Remap(zoom.x, constrain->minScale, constrain->maxScale, 0, 1);
    for (const auto& group : minimapCanvasGroups) group->ChangeAlphaGroup(nearness);
}

void MapPanel::SetCurrentInteraction(MinimapInteractable* minimapInteractable) {
    // The old point goes first, because a teleport switches the button off when unselected; the
    // other way round it would undo what the new point has just set.
    if (_currentmapInteracable) _currentmapInteracable->SetUnSelected(true);
    _currentmapInteracable = minimapInteractable;
    if (minimapInteractable) minimapInteractable->SetSelected(true);
}

void MapPanel::SetInteractButton(bool enableInteract, const Asset<Sprite>& sprite, const Color& color, Action action) {
    _mapScreen->SetButtonInteract(enableInteract, sprite, color, std::move(action));
}

MinimapTeleport* MapPanel::GetFirstMinimapTeleport() const {
    // Goes backwards and passes over points of other kinds.
    for (const auto& point : minimapInteracables | std::views::reverse) {
        if (auto* teleport = dynamic_cast<MinimapTeleport*>(point.Get())) return teleport;
    }
    return nullptr;
}

void MapPanel::OnEnable() {
    QuestHandler::OnChangedQuestStepNavigate().Add(this, &MapPanel::OnChangedQuestStepNavigate);
    // Centres again each time the panel is enabled, but only if the player's marker lies on this
    // picture.
    if (Object* marker = PlayerMarker()) CenterOn(*marker);
}

void MapPanel::OnDisable() {
    QuestHandler::OnChangedQuestStepNavigate().Remove(this, &MapPanel::OnChangedQuestStepNavigate);
}

// The world's height is dropped and its z becomes the picture's y. With the root at (10, -5) and
// both scales 4, the world point (3, 7, 2) lands at (22, 3).
Vec3 MapPanel::OnPicture(const Vec3& world) const {
    return rectRoot->GetObject().LocalPosition() + Vec3(world.x * xScale, world.z * yScale, 0);
}

// The reference may outlast the marker's stay here: once another panel takes the marker as its
// child, the parent no longer matches.
Object* MapPanel::PlayerMarker() const {
    return _rectPlayer && _rectPlayer->GetObject().Parent() == &imageMap->GetObject() ? &_rectPlayer->GetObject()
                                                                                      : nullptr;
}

// Moves the map the opposite way: a marker at (100, 40) needs (-250, -100) at zoom 1 and (-500,
// -200) at zoom 2.
void MapPanel::CenterOn(Object& marker) {
    rectMap->SetAnchoredPosition(RectTransform::Of(marker).AnchoredPosition() * -PICTURE_SCALE *
                                 GetObject().LocalScale().x);
}

}  // namespace vx
