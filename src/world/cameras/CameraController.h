#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vx {

class CameraBrain;
class VirtualCamera;

/// Owns the outdoor and the room camera, of which at most one is on. Both follow the scene's tracking point.
class CameraController : public Component {
public:
    Ref<CameraBrain> brainCam;
    Ref<VirtualCamera> basicMovementCam;
    Ref<VirtualCamera> inHouseCam;

    void Describe(Fields& f) override;

    /// A blend time of 0 cuts.
    void SetBasicCamera(float blendTime) { Follow(basicMovementCam, blendTime); }
    void SetInHouseCamera(float blendTime) { Follow(inHouseCam, blendTime); }
    /// Leaves the view to whichever other virtual camera is on.
    void TurnOffCamera() { SetCameras({false, false}); }
    /// The outdoor camera's switch, then the room camera's.
    void SetCameras(std::array<bool, 2> areOn);
    /// Each hands the view to a mission's own camera over that time.
    void SetMissionMinigameCamera(float blendTime) { SetMissionCamera(blendTime); }
    void SetMissionMonsterCamera(float blendTime) { SetMissionCamera(blendTime); }
    void SetMissionMiningCamera(float blendTime) { SetMissionCamera(blendTime); }
    /// Skips the damping once, after the player has been put somewhere else.
    void Snap();

private:
    void SetMissionCamera(float blendTime);
    void Follow(Ref<VirtualCamera> camera, float blendTime);
};

}  // namespace vx
