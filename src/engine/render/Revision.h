#pragma once

#include <memory>

namespace vx {

/// Stands for one state of a mesh or texture. The renderer files its uploads under it and drops them when it is gone,
/// so resources hold nothing of the graphics driver and may outlive it.
class Revision {
public:
    void Renew() { _token = std::make_shared<char>(); }
    const std::shared_ptr<const char>& Token() const { return _token; }

private:
    std::shared_ptr<const char> _token = std::make_shared<char>();
};

}  // namespace vx
