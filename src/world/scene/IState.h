#pragma once

namespace vx {

/// One thing that the player can be doing. The gameplay scene manager keeps one object of each kind.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnBegin() {}
    /// Every frame.
    virtual void OnUpdate() {}
    virtual void OnEnd() {}
    /// Takes over bodies that have been replaced, without starting anew.
    virtual void OnRefresh() {}
};

}  // namespace vx
