#pragma once

#include <optional>
#include <vector>

#include "engine/Service.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace vx {

struct TouchEvent;

/// The service that hands each finger to the canvas handlers it concerns, at the start of every frame.
/// An object is held by one finger at a time; others that land on it are ignored.
class Touches {
public:
    /// Whether a touch at that screen point would land on a canvas rather than on the world.
    static bool IsOverUi(Vec2 screenPoint);
    /// Where a finger is, while it is down.
    static std::optional<Vec2> PositionOf(int finger);
    /// The nearest object at or above `object` with a live PointerHandler, or null.
    static Object* HandlerAbove(Object* object);

    /// Raised for every new touch before its handlers run, with the touch target that it hit, or null for the world.
    Callbacks<const Pointer&, Object*> onTouch;

    void Run(Phase phase);

private:
    struct Touch {
        Pointer pointer;
        Ref<Object> pressed;
        Ref<Component> dragged;
        Ref<Component> pinched;
        bool isPinching = false;
    };

    void Handle(const TouchEvent& event);
    void Begin(const TouchEvent& event);
    void Move(Touch& touch, Vec2 position);
    void Lift(Touch& touch);
    static void Cancel(Touch& touch);
    static void EndPress(Touch& touch);
    void BeginDrag(Touch& touch, Component& handler);
    void OfferDrag(Touch& touch);
    static void TurnWheel(Vec2 position, float notches);
    bool IsHeld(const Object& object) const;
    Touch* PinchPartner(const Touch& touch);

    std::vector<Touch> _touches;
};

}  // namespace vx
