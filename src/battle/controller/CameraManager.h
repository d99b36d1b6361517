#pragma once

#include "core/template/Singleton.h"

namespace vx {

class MonsterController;

// TODO(controller): the fifteen battle cameras and their blends.
/// Chooses the battle's camera.
class CameraManager : public Singleton<CameraManager> {
public:
    /// The special-skill view is on.
    bool isSpecialCam = false;

    void Shake(float /*strength*/, float /*seconds*/) {}
    void BattleCam(float /*blend*/) {}
    void SpecialSkillCamera(bool /*isPlayer*/, MonsterController& /*monster*/, float /*blend*/) {}
    void ShowCatchingCam(float /*blend*/) {}
    void CatchingCamProcess() {}
    void ShowCatchedCam(float /*blend*/) {}
    void ShowCatchCam(float /*blend*/) {}
    /// Stops its sequences and the catch camera's moves.
    void StopCatching() {}
};

}  // namespace vx
