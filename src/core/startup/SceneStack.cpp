/*
 * Switches scenes by wrapping the engine's loads and unloads in calls to the scene managers. A
 * scene already in the list is returned to, and any other is loaded. The current name changes only
 * once that has succeeded.
 */
#include "core/startup/SceneStack.h"

#include "core/template/SceneManager.h"
#include "core/template/YieldAsyncOperation.h"
#include "engine/Time.h"

namespace vx {

namespace {

/// Null for a scene without one.
SceneManagerBase* ManagerOf(const std::string& scene) {
    const Object* root = Scenes::Find(scene);
    return root ? root->GetInChildren<SceneManagerBase>() : nullptr;
}

void Tell(const std::string& scene, void (SceneManagerBase::*operation)()) {
    // A manager that throws is logged, so the remaining scenes still get their calls and the
    // switch goes on.
    if (SceneManagerBase* manager = ManagerOf(scene)) Log::Catch(scene, [&] { (manager->*operation)(); });
}

}  // namespace

// The name is taken by value because the coroutine needs it after the caller's string may be gone.
Task<bool> SceneStack::IELoadScene(std::string scene, LoadSceneMode mode) {
    if (scene == _current) co_return false;
    // Scaled time stops until the switch is over, so a manager's InitAsync must not wait on it.
    Time::SetScale(0);
    bool hasArrived = true;
    if (std::ranges::count(_loaded, scene) > 0) {
        co_await ReturnTo(scene, mode);
    } else {
        hasArrived = co_await LoadNew(scene, mode);
    }
    if (hasArrived) _current = scene;
    Time::SetScale(1);
    co_return hasArrived;
}

Task<bool> SceneStack::LoadNew(std::string scene, LoadSceneMode mode) {
    const bool isSingle = mode == LoadSceneMode::Single;
    for (const std::string& other : _loaded)
        Tell(other, isSingle ? &SceneManagerBase::EndScene : &SceneManagerBase::DisableScene);
    const auto load = Scenes::Load(scene, mode);
    co_await YieldAsyncOperation(load);
    if (load->HasFailed()) {
        Tell(_current, &SceneManagerBase::EnableScene);
        co_return false;
    }
    // Cleared only after a successful load, so a failure leaves the list as it was.
    if (isSingle) _loaded.clear();
    _loaded.push_back(scene);
    // Awaited before StartScene, which can therefore rely on finished initialisation.
    if (SceneManagerBase* manager = ManagerOf(scene)) co_await manager->InitAsync();
    Tell(scene, &SceneManagerBase::StartScene);
    co_return true;
}

// With A and B loaded and B current, a single return to A enables A, ends and unloads B, and
// leaves only A listed. An additive return disables B but keeps both.
Routine SceneStack::ReturnTo(std::string scene, LoadSceneMode mode) {
    const bool isSingle = mode == LoadSceneMode::Single;
    for (const std::string& other : _loaded) {
        if (other == scene) Tell(other, &SceneManagerBase::EnableScene);
        if (other == _current) Tell(other, isSingle ? &SceneManagerBase::EndScene : &SceneManagerBase::DisableScene);
        // The loop refers into the list across this wait, so nothing may change the list
        // meanwhile.
        if (other != scene && isSingle) co_await YieldAsyncOperation(Scenes::Unload(other));
    }
    if (isSingle) _loaded.assign(1, scene);
}

}  // namespace vx
