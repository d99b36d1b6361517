#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Label;
class LocalizationData;
class MapPanel;
class Sprite;
struct TeleportWaypointDataRuntime;

/// A point of interest on a world's map, which shows its name while it is selected.
class MinimapInteractable : public Component {
public:
    Color colorCanInteract = WHITE;
    Color colorCantInteract = WHITE;
    /// The seconds that growing and shrinking take.
    float timeScale = 0.2f;
    Ref<Object> interactionHolder;
    /// Its object carries the point's picture.
    Ref<Button> interacableButton;

    void Describe(Fields& f) override;

    virtual std::string InteractableName() const { return "Minimap Interacable"; }
    virtual bool HasActive() const { return true; }
    virtual void Init(MapPanel& mapPanel);
    virtual void SetSelected(bool playAnim) { Select(true, playAnim); }
    virtual void SetUnSelected(bool playAnim) { Select(false, playAnim); }

    void OnClick_Interaction();
    /// Selects it, or unselects it when it was selected.
    void Interaction();

protected:
    void Tint(bool isUsable);

    Ref<MapPanel> _mapPanel;

private:
    void Select(bool isSelected, bool playAnim);

    bool _isSelected = false;
};

/// A waypoint. Once it has been found it offers a teleport.
class MinimapTeleport : public MinimapInteractable {
public:
    int teleportID = 0;
    Asset<LocalizationData> teleportLocalizeName;

    void Describe(Fields& f) override;

    std::string InteractableName() const override;
    bool HasActive() const override;
    void Init(MapPanel& mapPanel) override;
    void SetSelected(bool playAnim) override;
    void SetUnSelected(bool playAnim) override;

    void OnTeleportSelected();
    /// The lesson unlocks the point that it teaches with.
    void SetTeleportTut();

private:
    std::shared_ptr<TeleportWaypointDataRuntime> _tpDataRuntime;
};

/// Marks the button through which the selected point acts.
class MinimapInteractButton : public Component {};

/// The bubble that names the selected point.
class MinimapDialogue : public Component {
public:
    Ref<Label> textDialogue;

    void Describe(Fields& f) override;
    /// Null hides it.
    void SetForcus(const MinimapInteractable* minimapInteractable);
};

}  // namespace vx
