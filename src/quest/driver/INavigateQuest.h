#pragma once

#include <functional>

namespace vx {

class Object;

/// What a step's marker can lead to. Quest NPCs offer the same operations of their own.
class INavigateQuest {
public:
    virtual ~INavigateQuest() = default;

    /// Remembers the marker's index and whom to tell when the flag changes.
    virtual void InitNavigate(int indicatorID, std::function<void(int)> onChangedNavigate) = 0;
    /// Sets the flag without telling anyone.
    virtual void SetFirstNavigate(bool val) = 0;
    virtual bool IsNavigate() const = 0;
    virtual void SetNavigate(bool val) = 0;
    /// Where the marker goes.
    virtual Object* GetNavigateTransform() const = 0;
};

/// What a stage switches on a quest object.
class IGameObjectQuest {
public:
    virtual ~IGameObjectQuest() = default;

    virtual void SetQuestStepProgress(bool isCulling) = 0;
    virtual void SetActive(bool active) = 0;
};

}  // namespace vx
