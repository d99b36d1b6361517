#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vx {

class Camera;
class SpriteSet;
class WorldLabel;

/// The name over a person's head, which always faces the way the camera looks.
class NpcNamePanel : public Component {
public:
    Ref<WorldLabel> nameText;
    Ref<Camera> mainCamera;

    void Describe(Fields& f) override;

    void SetName(const std::string& name);
    void SetNameColor(const Color& color);
    /// The plate shows text and colour only.
    void SetNameIcon(const Asset<SpriteSet>& /*icon*/) {}
    void ShowName();
    void HideName();
    bool IsShown() const;

private:
    void OnLateUpdate() override;
};

}  // namespace vx
