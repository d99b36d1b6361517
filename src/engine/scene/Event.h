#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Callbacks.h"

namespace vx {

template <class T>
struct Codec;

/// Calls bound in a template, followed by listeners added in code. In content it is one call or a list of them:
///
///     "OnClick_Close"                                        the nearest component, here or above, with that operation
///     {"target": "Hint", "call": "SetActive", "arg": false}  a named object or one of its components, with a constant
///
/// Components offer operations in Describe. Every object has "SetActive".
class Event : public Callbacks<> {
public:
    /// A call that throws is logged and the others still run. One whose target is gone is skipped.
    void Raise() const;
    bool HasListeners() const { return !_bindings.empty() || Callbacks::HasListeners(); }
    /// Whether it is bound to call that operation, for the checks of what a template must wire.
    bool Calls(std::string_view operation) const;
    /// The operations bound in the template, in order.
    std::vector<std::string> Operations() const {
        std::vector<std::string> operations;
        operations.reserve(_bindings.size());
        for (const Binding& binding : _bindings) operations.push_back(binding.operation);
        return operations;
    }

private:
    friend Codec<Event>;

    struct Binding {
        Ref<Entity> target;
        std::string operation;
        Json argument;
    };

    std::vector<Binding> _bindings;
};

}  // namespace vx
