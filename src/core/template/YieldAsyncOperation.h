#pragma once

#include "engine/scene/Scenes.h"

namespace vx {

/// A wait for a scene load or unload. Without an operation it counts as done.
class YieldAsyncOperation {
public:
    explicit YieldAsyncOperation(std::shared_ptr<SceneOperation> asyncOperation)
        : _asyncOperation(std::move(asyncOperation)) {}

    bool IsDone() const { return !_asyncOperation || _asyncOperation->IsDone(); }

private:
    std::shared_ptr<SceneOperation> _asyncOperation;
};

}  // namespace vx
