#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vx {

class Timeline;
class VirtualCamera;

/// Plays one Timeline at a time, in game time. Each signal and animation comes once, however long the frames are.
/// At the end, or when it is stopped or disabled, the objects stay as they are and the camera is given back.
class TimelinePlayer final : public Component {
public:
    Ref<Timeline> timeline;
    bool playOnEnable = false;
    /// Raised when it plays to its end.
    Event onFinished;

    void Describe(Fields& f) override;

    /// From the start, which is shown inside this call. Signals wait for the next update.
    void Play();
    void PlayTimeline(Timeline& other);
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    float Elapsed() const { return static_cast<float>(_time); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void OnUpdate() override;
    void ShowObjects() const;
    void ShowShot();
    void ReleaseCamera();
    /// What falls due after `from`, in order of time.
    std::vector<std::pair<float, Action>> DueSince(double from) const;

    double _time = 0;
    /// Tells one playing from the next, since a signal may start another.
    int _run = 0;
    bool _isPlaying = false;
    bool _isFresh = false;
    Ref<VirtualCamera> _camera;
    bool _cameraWasActive = false;
};

}  // namespace vx
