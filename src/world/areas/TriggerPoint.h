/*
 * Declares a component whose enter, stay and exit callbacks share one tag check, each handing it
 * the event to raise.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vx {

/// Turns the player's contacts with its trigger into events.
class TriggerPoint : public Component {
public:
    Event onEnter;
    Event onStay;
    Event onExit;

    void Describe(Fields& f) override;

private:
    void OnTriggerEnter(Collider& other) override { Report(other, onEnter); }
    void OnTriggerStay(Collider& other) override { Report(other, onStay); }
    void OnTriggerExit(Collider& other) override { Report(other, onExit); }
    // Static, as it needs nothing beyond the collider and event it is given.
    static void Report(const Collider& other, Event& event);
};

}  // namespace vx
