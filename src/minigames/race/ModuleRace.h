#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class MoveableEnviromentTrigger;

/// One piece of track. Pieces chain: each starts where the one before it ends.
class ModuleRace : public Component {
public:
    /// Where the next piece attaches.
    Ref<Object> finishTransform;
    std::vector<Ref<MoveableEnviromentTrigger>> moveableEnviromentTrigger;

    void Describe(Fields& f) override;

    /// With no previous piece it stands at the origin, unturned.
    virtual void Init(const ModuleRace* previousModule);
};

}  // namespace vx
