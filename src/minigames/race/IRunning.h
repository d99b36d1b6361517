#pragma once

namespace vx {

/// What the runner of the running course offers to its track.
class IRunning {
public:
    virtual ~IRunning() = default;
    virtual void InitRunning() = 0;
    virtual void StartRunning() = 0;
    virtual void OnCollideWitObstacle() = 0;
    virtual void OnCollideWithJumpBooster() = 0;
    virtual void UpdateInput() = 0;
    virtual void OnCollideWithFinishLine() = 0;
    virtual void CompleteRunning() = 0;
};

}  // namespace vx
