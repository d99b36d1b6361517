/*
 * Maps registered classes to the factories that make them, with separate tables for components and
 * data assets. Add enters each factory twice, under its class name and under its type, and each
 * Create looks in one of the two maps and calls what it finds.
 */
#include "engine/fields/Registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "base/Error.h"

namespace vx {
namespace {

template <class Base>
struct Factories {
    std::map<std::string, typename Registry<Base>::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, typename Registry<Base>::Factory> byType;

    static Factories& All() {
        // Built on first use, because VX_REGISTER calls Add while static variables are
        // initialised, and the order of that across source files is not fixed.
        static Factories all;
        return all;
    }
};

}  // namespace

template <class Base>
bool Registry<Base>::Add(const std::type_info& type, Factory factory) {
    auto& all = Factories<Base>::All();
    Expect(all.byName.emplace(TypeName(type), factory).second, "two classes are registered as {}", TypeName(type));
    return all.byType.emplace(type, factory).second;
}

template <class Base>
std::unique_ptr<Base> Registry<Base>::Create(std::string_view className) {
    const auto& factories = Factories<Base>::All().byName;
    const auto found = factories.find(className);
    if (found == factories.end())
        Fail("unknown {} '{}'", std::same_as<Base, Component> ? "component" : "type", className);
    return found->second();
}

template <class Base>
std::unique_ptr<Base> Registry<Base>::Create(const std::type_info& type) {
    const auto& factories = Factories<Base>::All().byType;
    const auto found = factories.find(type);
    if (found == factories.end()) Fail("{} is not registered", TypeName(type));
    return found->second();
}

// The member templates are defined in this source file, so a further Base needs its own
// instantiation here to link.
template class Registry<Component>;
template class Registry<DataAsset>;

}  // namespace vx
