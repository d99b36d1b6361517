#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vx {

class OffscreenMarkersCameraScript;
class Texture;

/// Marks its object as a goal for the home screen's arrow, for as long as it is active.
class OffscreenMarker : public Component {
public:
    /// These two are not read.
    Asset<Texture> icon;
    Color color = WHITE;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<OffscreenMarkersCameraScript> _instance;
};

}  // namespace vx
