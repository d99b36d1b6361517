#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vx {

class VirtualCamera;

/// A shot that takes over the view for a few seconds. Its object is off except during the shot.
class CameraQuestController : public Component {
public:
    Ref<VirtualCamera> virtualCam;
    Event onStartCamera;
    Event onCompleteCamera;

    void Describe(Fields& f) override;
    virtual void PlayCamera() {}
};

/// Blends to a fixed view with the interface hidden, holds it, and returns behind a fade.
class CameraQuest4Controller : public CameraQuestController {
public:
    void PlayCamera() override;

private:
    void Finish(float formerBlendTime);
};

/// Glides along its camera's dolly track, from the last of three points to the first, around the player.
class CameraQuestIntroController : public CameraQuestController {
public:
    void Validate() const override;
    void PlayCamera() override;
};

}  // namespace vx
