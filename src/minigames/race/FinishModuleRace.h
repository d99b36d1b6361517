#pragma once

#include "minigames/race/ModuleRace.h"

namespace vx {

/// The last piece of track: the finish line, and the podium of the award ceremony with its camera run.
class FinishModuleRace : public ModuleRace {
public:
    Ref<Object> cmPos1;
    Ref<Object> cmPos2;
    Ref<Object> cmPos3;
    /// What the outro camera follows along the run.
    Ref<Object> cmFollow;
    Ref<Object> placeHolder;
    Ref<Object> firstPlacePos;
    Ref<Object> secondPlacePos;
    Ref<Object> thirdPlacePos;

    void Describe(Fields& f) override;
    void Validate() const override;
    void Init(const ModuleRace* previousModule) override;
    /// Puts every placed side's racer on the podium and runs the camera past it.
    void StartAwardCenemory();
};

}  // namespace vx
