/*
 * Turns calls written in content into bindings, runs them when an event is raised, and points them
 * at the right entities when an event is copied. Operations are looked up by name at each use, by
 * running a component's Describe with a Fields that picks out one operation. Read resolves a
 * written call to the entity that offers it and stores that entity with the name and argument;
 * Raise looks the operation up again on it.
 */
#include "engine/scene/Event.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace vx {
namespace {

// Accepts just the wanted name and keeps the invoker it is given. It holds a view of the name, so
// it must not outlive the caller's text.
class OperationFinder final : public Fields {
public:
    explicit OperationFinder(std::string_view name) : _name(name) {}

    Invoker found;

private:
    bool WantsOperation(std::string_view name) override { return name == _name; }
    void OnOperation(Invoker invoker) override { found = std::move(invoker); }

    std::string_view _name;
};

// Returns an empty invoker when the target does not offer the operation, which FindOfferer uses as
// its test. An object itself offers only "SetActive".
Fields::Invoker FindOperation(Entity& target, std::string_view name) {
    OperationFinder finder(name);
    if (auto* component = dynamic_cast<Component*>(&target)) component->Describe(finder);
    if (auto* object = dynamic_cast<Object*>(&target)) finder.Operation("SetActive", object, &Object::SetActive);
    return std::move(finder.found);
}

/// The object's first component that offers the operation, else the object if it does, else null.
Entity* FindOfferer(Object& object, std::string_view operation) {
    for (const auto& component : object.Components()) {
        if (FindOperation(*component, operation)) return component.get();
    }
    return FindOperation(object, operation) ? &object : nullptr;
}

struct WrittenCall {
    std::string target;
    std::string call;
    Json arg;

    void Describe(Fields& f) {
        f.Add("target", target);
        f.Require("call", call);
        f.Add("arg", arg);
    }

    Entity& Resolve(Object& scope) const {
        // Without a target the search climbs from the scope to its ancestors. With one, only that
        // object is tried, because the loop's step then yields null.
        Object* object = target.empty() ? &scope : &ResolveReference(scope, target);
        for (; object; object = target.empty() ? object->Parent() : nullptr) {
            if (Entity* offerer = FindOfferer(*object, call)) return *offerer;
        }
        Fail("nothing {} has the operation '{}'", target.empty() ? "at or above " + scope.name : "on " + target, call);
    }
};

}  // namespace

void Event::Raise() const {
    // Copied first: a call may destroy the event's owner.
    const Callbacks<> listeners = static_cast<const Callbacks<>&>(*this);
    // Walks a copy, as a call may change or destroy the bindings. Each target is checked just
    // before its call, so one destroyed by an earlier call is skipped.
    for (const Binding& binding : std::vector(_bindings)) {
        if (!binding.target) continue;
        Log::Catch(binding.operation,
                   [&] { FindOperation(*binding.target, binding.operation)(binding.argument, false); });
    }
    listeners.Raise();
}

bool Event::Calls(std::string_view operation) const {
    return std::ranges::any_of(_bindings, [&](const Binding& binding) { return binding.operation == operation; });
}

void Codec<Event>::Read(Event& value, const Json& json, const ReadOptions& options) {
    value._bindings.clear();
    // A lone call is read as a list of one.
    for (const Json& item : json.IsArray() ? json.AsArray() : Json::Array(1, json)) {
        const auto written = item.IsText() ? WrittenCall{.call = item.AsText()} : FromJson<WrittenCall>(item, options);
        Entity& target = written.Resolve(detail::ScopeOf(options));
        // Passes true where Raise passes false. The lookup cannot come back empty here, since
        // Resolve returned an entity that offers this operation.
        At(written.call, [&] { FindOperation(target, written.call)(written.arg, true); });
        value._bindings.push_back({target, written.call, written.arg});
    }
}

void Codec<Event>::Copy(Event& to, const Event& from, const Remap& remap) {
    to._bindings = from._bindings;
    // The copied bindings still point at the entities of `from` until each is remapped.
    for (Event::Binding& binding : to._bindings) binding.target = remap(binding.target.Get());
}

}  // namespace vx
