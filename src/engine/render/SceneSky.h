#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Sky;

/// Gives the world its sky whenever it is enabled.
class SceneSky : public Component {
public:
    Asset<Sky> sky;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
};

}  // namespace vx
