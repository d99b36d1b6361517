#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Component.h"

namespace vx {

/// Makes the components, or the data assets, that content names.
template <class Base>
class Registry {
public:
    using Factory = std::unique_ptr<Base> (*)();

    static bool Add(const std::type_info& type, Factory factory);
    /// Both throw for a class that was never registered.
    static std::unique_ptr<Base> Create(std::string_view className);
    static std::unique_ptr<Base> Create(const std::type_info& type);
};

template <class T>
bool Register() {
    using Base = std::conditional_t<std::derived_from<T, Component>, Component, DataAsset>;
    return Registry<Base>::Add(typeid(T), []() -> std::unique_ptr<Base> { return std::make_unique<T>(); });
}

}  // namespace vx

/// Makes a component or data asset known to content by its class name. Write it once, in the class's source file.
#define VX_REGISTER(Type) [[maybe_unused]] static const bool registered##Type = ::vx::Register<Type>()
