/*
 * Finds the object that a textual reference in a template means, and converts layer masks to and
 * from lists of layers. ResolveReference walks the reference from slash to slash: its first name
 * may be found outwards through the ancestors, each later one only below the object reached so
 * far. Both searches rest on FindNearest, which goes breadth first and throws when one level holds
 * two matches.
 */
#include "engine/fields/Fields.h"

namespace vx {
namespace {

/// The shallowest object of that name below `top`, or null.
Object* FindNearest(Object& top, std::string_view name) {
    for (std::vector<Object*> level = {&top}; !level.empty();) {
        std::vector<Object*> next;
        Object* found = nullptr;
        for (const Object* parent : level) {
            for (const auto& child : parent->Children()) {
                next.push_back(child.get());
                if (child->name != name) continue;
                if (found) Fail("'{}' could be {} or {}", name, found->FullName(), child->FullName());
                found = child.get();
            }
        }
        // Returns only after the whole level is seen, so that a second match at the same depth is
        // noticed.
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

Object* FindOutwards(Object& scope, std::string_view name) {
    if (Object* below = FindNearest(scope, name)) return below;
    if (scope.name == name) return &scope;
    return scope.Parent() ? FindOutwards(*scope.Parent(), name) : nullptr;
}

}  // namespace

Object& ResolveReference(Object& scope, std::string_view reference) {
    Object* object = &scope;
    for (std::size_t start = 0; start <= reference.size();) {
        const std::string_view name = reference.substr(start, reference.find('/', start) - start);
        if (name == "..") {
            object = object->Parent();
        } else if (name != ".") {
            object = start == 0 ? FindOutwards(*object, name) : FindNearest(*object, name);
        }
        Expect(object != nullptr, "no object '{}'", reference);
        // For "Panel/Title", start goes from 0 to 6 to 12, past the length of 11, which ends the
        // loop.
        start += name.size() + 1;
    }
    return *object;
}

Object& detail::ScopeOf(const ReadOptions& options) {
    Expect(options.scope != nullptr, "only a template can refer to objects");
    return *options.scope;
}

void Codec<LayerMask>::Read(LayerMask& value, const Json& json, const ReadOptions& options) {
    value.bits = 0;
    for (const Layer layer : FromJson<std::vector<Layer>>(json, options)) value.bits |= LayerMask::Of(layer).bits;
}

Json Codec<LayerMask>::Write(const LayerMask& value) {
    Json::Array names;
    // Bits that belong to no member of Layer are left out of the list.
    for (const EnumMember& layer : EnumMembers<Layer>()) {
        if (value.Has(static_cast<Layer>(layer.value))) names.emplace_back(layer.name);
    }
    return names;
}

}  // namespace vx
