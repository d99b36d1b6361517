#pragma once

#include "engine/scene/Component.h"
#include "map/culling/ICullingTransform.h"
#include "quest/driver/INavigateQuest.h"

namespace vx {

/// Anything that a step's stage switches on and off and can point at: a thing to pick up, a cage, a computer. Bind
/// what touching it does to a TriggerPoint on the same object.
class GameObjectQuest : public Component, public IGameObjectQuest, public INavigateQuest, public ICullingTransform {
public:
    void Describe(Fields& f) override;

    void SetQuestStepProgress(bool isCulling) override { _isCulling = isCulling; }
    /// Also shows or hides the object.
    void SetActive(bool active) override;
    bool IsQuestActive() const { return _isActive; }

    void InitNavigate(int indicatorID, std::function<void(int)> onChangedNavigate) override;
    void SetFirstNavigate(bool val) override { _isNavigate = val; }
    bool IsNavigate() const override { return _isNavigate; }
    void SetNavigate(bool val) override;
    Object* GetNavigateTransform() const override { return &GetObject(); }

    bool IsCulling() const override { return _isCulling && _isActive; }
    Vec3 GetObjectPosition() const override { return Position(); }
    Object& GetObjectCulling() const override { return GetObject(); }

private:
    bool _isNavigate = false;
    bool _isCulling = false;
    bool _isActive = false;
    int _indicatorInWorldID = -1;
    std::function<void(int)> _onChangedIndicatorInWorld;
};

}  // namespace vx
