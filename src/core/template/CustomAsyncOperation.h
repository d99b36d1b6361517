#pragma once

#include <algorithm>
#include <memory>
#include <string>

namespace vx {

/// How far a long operation has come. The one who works fills it in; a routine can `co_await` its handle.
class CustomAsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _isDone; }
    /// What is being done, for a loading screen.
    const std::string& ProgressName() const { return _progressName; }

    /// Clamped to [0, 1].
    void SetProgress(float progress) { _progress = std::clamp(progress, 0.0f, 1.0f); }
    void SetIsDone(bool isDone) { _isDone = isDone; }
    void SetProgressName(std::string name) { _progressName = std::move(name); }

    /// Full progress, and done.
    void Complete() {
        _progress = 1;
        _isDone = true;
    }

private:
    float _progress = 0;
    bool _isDone = false;
    std::string _progressName;
};

using AsyncHandle = std::shared_ptr<CustomAsyncOperation>;

inline AsyncHandle MakeAsyncHandle() {
    return std::make_shared<CustomAsyncOperation>();
}

}  // namespace vx
