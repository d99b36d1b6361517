#pragma once

namespace vx {

/// A social network, which only wants to know that the game has started.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// Only the first call counts.
    virtual void Init() = 0;
};

}  // namespace vx
