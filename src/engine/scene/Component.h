#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Object.h"

namespace vx {

class Collider;
class Fields;

/// A piece of behaviour or state on an object. A subclass lists what content may set in Describe, overrides the hooks
/// it needs, and is named once with VX_REGISTER in its source file. An exception that leaves a hook is logged and the
/// game goes on.
class Component : public Entity {
public:
    ~Component() override;

    /// Lists the fields that templates set and the operations that events may call. Call the base class's first,
    /// unless that is Component.
    virtual void Describe(Fields&) {}
    /// Throws when the authored values break a rule. The baker calls it on the finished template.
    virtual void Validate() const {}
    /// All fields of the tree have been read from a template, or copied from `original`'s tree. Parents come first.
    virtual void OnFilled(const Component* /*original*/) {}

    Object& GetObject() const { return *_object; }
    /// These act on the component's object.
    bool IsActive() const { return _object->IsActive(); }
    bool IsActiveInHierarchy() const { return _object->IsActiveInHierarchy(); }
    void SetActive(bool active) const { _object->SetActive(active); }
    Vec3 Position() const { return _object->Position(); }

    /// The component's own switch, apart from its object's. It stops the hooks, not the routines.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between its enable and its disable hook.
    bool IsLive() const { return _isLive; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs the routine to its first wait. It dies when the object is deactivated or destroyed; on an inactive object
    /// it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Wraps a callback that uses this component so that it does nothing once the component is destroyed.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [self = Identity(), callback = std::move(callback)](auto&&... args) mutable {
            if (Resolve(self)) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Another collider began, goes on with or ended a contact with a trigger.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// What the device reports, sent to every created component on an active object.
    virtual void OnFocus(bool) {}
    virtual void OnPause(bool) {}
    virtual void OnLowMemory() {}

protected:
    /// Once, inside the call that first makes the object active, even when the component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the repeating hooks.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only when OnCreate has run.
    virtual void OnDestroy() {}
    /// The object got a new parent. Also called on inactive objects and while a template is built.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// An object further up got a new parent. Parents come first; the tree must not be changed from here.
    virtual void OnAncestorChanged() {}

private:
    friend class Object;
    friend class World;

    enum Tick : std::uint8_t { UPDATE, LATE_UPDATE, FIXED_UPDATE, TICK_COUNT };

    // The repeating hooks are private so that no override calls them: one that is left as it is takes the component
    // off that hook's list, and costs nothing afterwards.
    /// Every frame.
    virtual void OnUpdate() { _unusedTicks |= 1 << UPDATE; }
    /// Every frame, after all movement, tweens and animation.
    virtual void OnLateUpdate() { _unusedTicks |= 1 << LATE_UPDATE; }
    /// Every Time::FIXED_STEP of game time.
    virtual void OnFixedUpdate() { _unusedTicks |= 1 << FIXED_UPDATE; }

    void RunHook(void (Component::*hook)());
    void RunCreateHook();
    void RunDestroyHook();
    void RefreshLive();

    Object* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    std::uint8_t _unusedTicks = 0;
    std::uint8_t _listedTicks = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
};

}  // namespace vx
