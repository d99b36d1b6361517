#pragma once

#include <vector>

#include "map/screens/MapPoints.h"

namespace vx {

class CanvasGroup;
class Image;
class MapScreen;
class MinimapQuestStepIndicator;
class PinchZoom;
class RectTransform;

/// Fades a layer of the map with the zoom.
class MinimapCanvasGroup : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    float aValue = 0;
    float bValue = 1;

    void Describe(Fields& f) override;
    /// The value runs from 0 at the least zoom to 1 at the greatest.
    void ChangeAlphaGroup(float value);
    float CaculateAlphaBaseOffValue(float a) const { return Clamp01(aValue * a + bValue); }
};

/// The map of one world. Its own scale is the zoom.
class MapPanel : public Component {
public:
    int worldID = 0;
    /// Units of the picture for one of the world, along x and z.
    float xScale = 1;
    float yScale = 1;
    /// What is panned.
    Ref<RectTransform> rectMap;
    /// Where the world's origin lies.
    Ref<RectTransform> rectRoot;
    Ref<Image> imageMap;
    Ref<PinchZoom> constrain;
    Ref<MinimapDialogue> miniMapDialogue;
    std::vector<Ref<MinimapCanvasGroup>> minimapCanvasGroups;
    std::vector<Ref<MinimapInteractable>> minimapInteracables;

    void Describe(Fields& f) override;

    void Init(MapScreen& mapScreen);
    /// Unselects every point and resets the zoom.
    void SetupMap();
    /// Puts the marker at the saved outdoor position and centres the view on it.
    void SetPlayerIndicator(RectTransform& player);
    /// Puts a quest's marker where the target lies in this world, and keeps it at its size.
    void SetMinimapQuestIndicator(MinimapQuestStepIndicator& minimapQuestIndicator, const Object& target);
    void OnChangedQuestStepNavigate();
    void SetTeleportTut(const MinimapTeleport& tp) { CenterOn(tp.GetObject()); }
    /// Keeps the markers at their size, and fades the layers.
    void OnMapScaleChanged();

    /// Null selects nothing.
    void SetCurrentInteraction(MinimapInteractable* minimapInteractable);
    void SetDialogueTarget(const MinimapInteractable* minimapInteractable) {
        miniMapDialogue->SetForcus(minimapInteractable);
    }
    void SetInteractButton(bool enableInteract, const Asset<Sprite>& sprite, const Color& color, Action action);
    /// The last of the panel's teleport points, or null.
    MinimapTeleport* GetFirstMinimapTeleport() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Where a point of the world lies on the picture.
    Vec3 OnPicture(const Vec3& world) const;
    /// Null while the player is in another world.
    Object* PlayerMarker() const;
    void CenterOn(Object& marker);

    Ref<MapScreen> _mapScreen;
    Ref<RectTransform> _rectPlayer;
    Ref<MinimapInteractable> _currentmapInteracable;
    std::vector<Ref<MinimapQuestStepIndicator>> _listMinimapQuestIndicator;
};

}  // namespace vx
