#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/fields/Codec.h"

namespace vx {

/// A component, data asset or record lists its fields once, in `void Describe(Fields& f)`:
///
///     void GameMoney::Describe(Fields& f) {
///         f.Add("currency", currency);
///         f.Require("label", label);
///         f.Operation("Refresh", this, &GameMoney::Refresh);
///     }
///
/// That one list reads and writes its JSON, fills it from a template, copies it with its references remapped, and lets
/// the baker check content. It must name the same fields every time and do nothing else. Include this header from
/// source files only; a header forward-declares Fields.
class Fields {
public:
    /// Calls an operation with the constant that an event gives it. With `onlyCheck` the constant is just read.
    using Invoker = std::function<void(const Json& argument, bool onlyCheck)>;

    /// A field that keeps its default when the JSON does not mention it. Codec.h lists the types that work.
    template <class T>
    void Add(std::string_view name, T& value) {
        OnField(name, &value, FIELD_TYPE<T>, false);
    }

    /// A field that content must set.
    template <class T>
    void Require(std::string_view name, T& value) {
        OnField(name, &value, FIELD_TYPE<T>, true);
    }

    /// A method without parameters, or with one constant, that events in templates may call.
    template <class Self, class Owner, class Result, class... Param>
    void Operation(std::string_view name, Self* self, Result (Owner::*method)(Param...)) {
        if (WantsOperation(name)) Offer<std::decay_t<Param>...>(self, method);
    }

    template <class Self, class Owner, class Result, class... Param>
    void Operation(std::string_view name, Self* self, Result (Owner::*method)(Param...) const) {
        if (WantsOperation(name)) Offer<std::decay_t<Param>...>(self, method);
    }

protected:
    ~Fields() = default;
    virtual void OnField(std::string_view /*name*/, void* /*value*/, const FieldType&, bool /*required*/) {}
    virtual bool WantsOperation(std::string_view /*name*/) { return false; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the visitors that want it keep it.
    virtual void OnOperation(Invoker) {}

private:
    template <class... Param, class Self, class Method>
    void Offer(Self* self, Method method) {
        static_assert(sizeof...(Param) <= 1, "an event passes at most one constant");
        OnOperation([self, method](const Json& argument, bool onlyCheck) {
            ExpectArgument(argument, sizeof...(Param) == 1);
            // NOLINTNEXTLINE(performance-unnecessary-value-param): the method takes its constant as it chooses.
            const auto call = [&](Param... value) {
                if (!onlyCheck) (self->*method)(std::move(value)...);
            };
            call(FromJson<Param>(argument, {.strict = true})...);
        });
    }

    static void ExpectArgument(const Json& argument, bool wanted);
};

}  // namespace vx

// After the class, since they use it. With them, one include serves a source file that describes and registers a type.
#include "engine/fields/Registry.h"
#include "engine/fields/SceneCodecs.h"
