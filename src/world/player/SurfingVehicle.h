#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The surf board. Its wake starts once the jump onto the water is over.
class SurfingVehicle : public Component {
public:
    Ref<Object> trail;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { trail->SetActive(false); }
};

}  // namespace vx
