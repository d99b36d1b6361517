/*
 * Turns touch events into calls on handlers, found by walking up from the object that was hit.
 * Each finger has a Touch in `_touches` until it lifts or is cancelled: Begin fills in what it
 * presses, Move pinches, drags or offers a drag, and Lift may click. A drag or a pinch rules out
 * the click. Endings go through Cancel or EndPress, which empty the reference before calling the
 * handler. Run drops stale presses and drags before it handles new events.
 */
#include "engine/canvas/Touches.h"

#include "engine/canvas/Canvases.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace vx {
namespace {

/// How far a finger travels before it drags, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01f;
constexpr float PINCH_PER_NOTCH = 1.15f;

// PointerHandler is no base of Component, so this casts across with dynamic_cast; callers pass
// only components known to be handlers.
PointerHandler& HandlerOf(Component& component) {
    return dynamic_cast<PointerHandler&>(component);
}

/// The nearest live handler at or above `object` that passes the test.
template <class Test>
Component* FindHandler(Object* object, Test passes) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsLive() && passes(*handler)) return component.get();
        }
    }
    return nullptr;
}

void Send(const Ref<Component>& to, void (PointerHandler::*hook)(const Pointer&), const Pointer& pointer) {
    if (to) Log::Catch("touch", [&] { (HandlerOf(*to).*hook)(pointer); });
}

/// Handlers that are not live only hear of the end of a press, which is what `isEnd` says this is.
void SendToAll(const Ref<Object>& object, void (PointerHandler::*hook)(const Pointer&), const Pointer& pointer,
               bool isEnd = false) {
    // A handler may destroy the object or change its components, so both are looked up anew in
    // each round.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (!dynamic_cast<PointerHandler*>(&component)) continue;
        if (component.IsLive() || isEnd) Send(component, hook, pointer);
    }
}

}  // namespace

bool Touches::IsOverUi(Vec2 screenPoint) {
    return Service<Canvases>().HitTest(screenPoint) != nullptr;
}

std::optional<Vec2> Touches::PositionOf(int finger) {
    for (const Touch& touch : Service<Touches>()._touches) {
        if (touch.pointer.finger == finger) return touch.pointer.position;
    }
    return std::nullopt;
}

Object* Touches::HandlerAbove(Object* object) {
    const Component* handler = FindHandler(object, [](PointerHandler&) { return true; });
    return handler ? &handler->GetObject() : nullptr;
}

void Touches::Run(Phase phase) {
    if (phase != Phase::Input) return;
    for (Touch& touch : _touches) {
        // A press is lost once its object has no live handler of its own, even if an object above
        // has one.
        const bool lostPress = touch.pressed && HandlerAbove(touch.pressed.Get()) != touch.pressed.Get();
        if (lostPress || (touch.dragged && !touch.dragged->IsLive())) Cancel(touch);
    }
    const Input& input = Service<Input>();
    for (const TouchEvent& event : input.touches) Handle(event);
    if (input.wheel != 0) TurnWheel(input.mousePosition, input.wheel);
}

void Touches::Handle(const TouchEvent& event) {
    using Kind = TouchEvent::Kind;
    const auto touch = std::ranges::find(_touches, event.finger, [](const Touch& t) { return t.pointer.finger; });
    if (touch != _touches.end()) {
        if (event.kind == Kind::Move || event.kind == Kind::Up) Move(*touch, event.position);
        if (event.kind == Kind::Move) return;
        // A second Down for a known finger lands here too: the old touch is cancelled and a new
        // one begins below.
        event.kind == Kind::Up ? Lift(*touch) : Cancel(*touch);
        _touches.erase(touch);
    }
    if (event.kind == Kind::Down) Begin(event);
}

void Touches::Begin(const TouchEvent& event) {
    const Ref<Object> target = Service<Canvases>().HitTest(event.position);
    Touch& touch = _touches.emplace_back(Touch{.pointer = {event.finger, event.position, event.position}});
    onTouch.Raise(touch.pointer, target.Get());

    touch.pinched = FindHandler(target.Get(), [](PointerHandler& handler) { return handler.WantsPinch(); });
    if (Touch* partner = PinchPartner(touch)) {
        // The first finger gives up its press and drag. When one of the two lifts, the other has
        // neither, so it does nothing until a new finger joins it on the same handler.
        Cancel(*partner);
        touch.isPinching = partner->isPinching = true;
        return;
    }

    Object* pressed = HandlerAbove(target.Get());
    if (!pressed || IsHeld(*pressed)) return;
    touch.pressed = pressed;
    SendToAll(touch.pressed, &PointerHandler::OnPointerDown, touch.pointer);
    Component* eager = FindHandler(touch.pressed.Get(), [](PointerHandler& handler) { return handler.DragsAtOnce(); });
    if (eager) BeginDrag(touch, *eager);
}

void Touches::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    const Vec2 from = std::exchange(pointer.position, position);
    pointer.delta = position - from;
    if (position == from) return;

    if (const Touch* partner = touch.isPinching ? PinchPartner(touch) : nullptr) {
        const Vec2 other = partner->pointer.position;
        // Going from 100 to 150 pixels apart gives 1.5. The floor of 1 avoids a division by zero
        // when the fingers meet.
        const float factor =
            std::max(glm::distance(position, other), 1.0f) / std::max(glm::distance(from, other), 1.0f);
        // Zooming about the other finger keeps each on its own spot of the picture.
        if (touch.pinched->IsLive()) HandlerOf(*touch.pinched).OnPinch(other, factor);
    } else if (touch.dragged) {
        Send(touch.dragged, &PointerHandler::OnDrag, pointer);
    } else if (glm::distance(position, pointer.pressPosition) > DRAG_THRESHOLD * Screen::Size().y) {
        // Offered again on later moves until a handler takes it, with the travel measured from the
        // press. On a screen 1080 high the threshold is 10.8.
        OfferDrag(touch);
    }
}

void Touches::Lift(Touch& touch) {
    // Copied, and the click settled, before Cancel empties `touch.pressed` and calls handlers that
    // may change what lies under the finger.
    const Ref<Object> pressed = touch.pressed;
    const bool isClick =
        pressed && !touch.dragged && HandlerAbove(Service<Canvases>().HitTest(touch.pointer.position)) == pressed.Get();
    Cancel(touch);
    if (isClick) SendToAll(pressed, &PointerHandler::OnPointerClick, touch.pointer);
}

void Touches::Cancel(Touch& touch) {
    Send(std::exchange(touch.dragged, {}), &PointerHandler::OnDragEnd, touch.pointer);
    EndPress(touch);
}

void Touches::EndPress(Touch& touch) {
    SendToAll(std::exchange(touch.pressed, {}), &PointerHandler::OnPointerUp, touch.pointer, true);
}

void Touches::OfferDrag(Touch& touch) {
    Component* taker = FindHandler(touch.pressed.Get(), [&](PointerHandler& h) { return h.WantsDrag(touch.pointer); });
    if (taker) BeginDrag(touch, *taker);
}

void Touches::BeginDrag(Touch& touch, Component& handler) {
    const auto isDragging = [&](const Touch& other) { return other.dragged.Get() == &handler; };
    // One finger at a time drags a handler. A finger turned away here keeps its press and may
    // still click.
    if (std::ranges::any_of(_touches, isDragging)) return;
    touch.dragged = handler;
    // When a view around a button takes the drag, the button gets its OnPointerUp here, and with
    // the press gone Lift finds no click.
    if (&handler.GetObject() != touch.pressed.Get()) EndPress(touch);
    Send(touch.dragged, &PointerHandler::OnDragBegin, touch.pointer);
    Send(touch.dragged, &PointerHandler::OnDrag, touch.pointer);
}

void Touches::TurnWheel(Vec2 position, float notches) {
    Object* target = Service<Canvases>().HitTest(position);
    if (Component* pinched = FindHandler(target, [](PointerHandler& handler) { return handler.WantsPinch(); })) {
        // Two notches give 1.15 * 1.15 = 1.3225, and one notch back gives 1 / 1.15.
        return HandlerOf(*pinched).OnPinch(position, std::pow(PINCH_PER_NOTCH, notches));
    }
    // Searched for the calls it makes: live handlers are asked from the target upwards until one
    // returns true.
    FindHandler(target, [&](PointerHandler& handler) { return handler.OnWheel(notches); });
}

bool Touches::IsHeld(const Object& object) const {
    return std::ranges::any_of(_touches, [&](const Touch& touch) { return touch.pressed.Get() == &object; });
}

Touches::Touch* Touches::PinchPartner(const Touch& touch) {
    for (Touch& other : _touches) {
        if (&other != &touch && touch.pinched && other.pinched == touch.pinched) return &other;
    }
    return nullptr;
}

}  // namespace vx
