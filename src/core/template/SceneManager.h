#pragma once

#include "core/template/CustomAsyncOperation.h"
#include "core/template/Singleton.h"

namespace vx {

/// What the scene loader does with the manager of any scene: initialise and start it once, disable and enable it
/// while other scenes come and go on top, and end it before it is unloaded.
class SceneManagerBase : public Component {
public:
    /// Starts IEInitAsync and returns its handle. A run still under way is abandoned, and its handle never completes.
    AsyncHandle InitAsync();

    virtual void StartScene() {}
    virtual void EndScene() {}
    /// These switch the manager's own object.
    virtual void EnableScene() { SetActive(true); }
    virtual void DisableScene() { SetActive(false); }

protected:
    /// Completes the handle a frame later. An override does its own steps and then awaits this one.
    virtual Routine IEInitAsync(AsyncHandle customOps);

    bool _hasInitScene = false;

private:
    RoutineHandle _initRoutine;
};

/// The base of each scene's manager T.
template <class T>
class SceneManager : public Singleton<T, SceneManagerBase> {};

}  // namespace vx
