/*
 * Runs scene initialisation as one routine at a time, with a fresh handle per run shared by caller
 * and routine.
 */
#include "core/template/SceneManager.h"

namespace vx {

AsyncHandle SceneManagerBase::InitAsync() {
    AsyncHandle handle = MakeAsyncHandle();
    _initRoutine.Stop();
    _initRoutine = StartRoutine(IEInitAsync(handle));
    return handle;
}

Routine SceneManagerBase::IEInitAsync(AsyncHandle customOps) {
    co_await NextFrame();
    customOps->Complete();
    _hasInitScene = true;
}

}  // namespace vx
