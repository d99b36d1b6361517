#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Scenes.h"

namespace vx {

/// The loaded scenes in load order, and the calls that their managers get as one scene follows another.
class SceneStack {
public:
    SceneStack() = default;
    explicit SceneStack(const std::string& first) : _loaded{first}, _current(first) {}

    const std::string& Current() const { return _current; }

    /// Brings a scene to the front, loading and starting it unless it lies underneath. Time stands still meanwhile.
    /// Gives false when it was in front already or could not be loaded.
    Task<bool> IELoadScene(std::string scene, LoadSceneMode mode);

private:
    Task<bool> LoadNew(std::string scene, LoadSceneMode mode);
    Routine ReturnTo(std::string scene, LoadSceneMode mode);

    std::vector<std::string> _loaded;
    std::string _current;
};

}  // namespace vx
