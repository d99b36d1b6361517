#pragma once

#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/fields/Codec.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

/// The fields that point at other things. docs/content/templates.md shows how each is written.
namespace vx {

/// Which copy belongs to which original while a tree is copied.
class Remap {
public:
    void Add(const Entity& original, Entity& copy) { _copies.emplace(&original, &copy); }

    /// The copy; something outside the tree stands for itself.
    Entity* operator()(Entity* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? original : found->second;
    }

private:
    std::unordered_map<const Entity*, Entity*> _copies;
};

/// The object that a reference such as "Title", "Panel/Title", "." or ".." means when it is written on `scope`.
/// The first name is looked for below `scope`, then below each ancestor in turn; the shallowest match wins.
/// Throws when there is none, or two equally good.
Object& ResolveReference(Object& scope, std::string_view reference);

namespace detail {
Object& ScopeOf(const ReadOptions& options);
}

/// The name of an object in the same template, or "^" for the nearest T at or above the one being filled.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReadOptions& options) {
        Object& scope = detail::ScopeOf(options);
        if constexpr (std::same_as<T, Object>) {
            value = ResolveReference(scope, json.AsText());
        } else if (json.AsText() == "^") {
            value = scope.GetInParents<T>();
            if (!value) Fail("no {} at or above {}", TypeName(typeid(T)), scope.name);
        } else {
            value = ResolveReference(scope, json.AsText()).template Require<T>();
        }
    }
    static Json Write(const Ref<T>&) { Fail("a reference cannot be saved"); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) { to = static_cast<T*>(remap(from.Get())); }
};

/// The asset's path. A data asset may instead be written out in place; its "type" is needed only for a subclass.
template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& value, const Json& json, const ReadOptions& options) {
        if constexpr (std::derived_from<T, DataAsset>) {
            if (json.IsObject()) {
                value = Asset<T>(Assets::Cast<T>(DataAsset::Parse(json, options, &typeid(T))));
                return;
            }
        }
        value = Asset<T>(json.AsText());
        if (!options.checking || !value) return;
        Assets::ExpectExists(value.Id(), T::EXTENSION);
        if constexpr (std::derived_from<T, DataAsset>) value.Get();
    }
    static Json Write(const Asset<T>& value) { return value.Id(); }
};

/// The template's path.
template <class T>
struct Codec<Template<T>> {
    static void Read(Template<T>& value, const Json& json, const ReadOptions& options) {
        value = Template<T>(json.AsText());
        if (options.checking && value) value.Prototype();
    }
    static Json Write(const Template<T>& value) { return value.Id(); }
};

template <>
struct Codec<Event> {
    static void Read(Event& value, const Json& json, const ReadOptions& options);
    static Json Write(const Event&) { Fail("an event cannot be saved"); }
    static void Copy(Event& to, const Event& from, const Remap& remap);
};

VX_DECLARE_CODEC(LayerMask);

}  // namespace vx
