#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Error.h"
#include "base/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// How each type of field is read from JSON, written to it and copied. A new type specialises Codec.
///
///   bool, integers, float, double, std::string, Json   as themselves
///   enum class                                          written as its number; read from a number or a member's name
///   Vec2, Vec3, Vec4, Vec2i                             written as {"x", "y", ...}; also read from a list or one
///   number Color                                               "#rrggbb", "#rrggbbaa", a name, or [r, g, b] or [r, g,
///   b, a] vector, array, optional, shared_ptr                 of any of these map an object; keys are texts, integers
///   or enum members any record with `void Describe(Fields&)`            an object Ref, Event, LayerMask, Asset,
///   Template              see SceneCodecs.h
namespace vx {

class Fields;
class Object;
class Remap;

struct ReadOptions {
    /// Content is read strictly: an unknown member or a missing required field is an error. Saves are not.
    bool strict = false;
    /// Set by the baker: also make sure that what the value names exists.
    bool checking = false;
    /// The template object being filled, from which references are looked up.
    Object* scope = nullptr;
};

/// Has `static void Read(T&, const Json&, const ReadOptions&)` and `static Json Write(const T&)`. One whose type can
/// hold references also has `static void Copy(T& to, const T& from, const Remap&)`; others are assigned.
template <class T>
struct Codec;

/// Fills `value`; what the JSON leaves out or gives as null stays as it was. Throws with the place and the cause.
template <class T>
void ReadJson(T& value, const Json& json, const ReadOptions& options = {}) {
    if (!json.IsNull()) Codec<T>::Read(value, json, options);
}

template <class T>
T FromJson(const Json& json, const ReadOptions& options = {}) {
    T value{};
    ReadJson(value, json, options);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
concept HoldsReferences = requires(T& value, const Remap& remap) {
    Codec<T>::Copy(value, value, remap);
};

template <class T>
void CopyField(T& to, const T& from, const Remap& remap) {
    if constexpr (HoldsReferences<T>) {
        Codec<T>::Copy(to, from, remap);
    } else {
        to = from;
    }
}

/// A Codec with its type erased.
struct FieldType {
    void (*read)(void* value, const Json&, const ReadOptions&);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Remap&);
};

template <class T>
inline constexpr FieldType FIELD_TYPE{
    [](void* value, const Json& json, const ReadOptions& options) { ReadJson(*static_cast<T*>(value), json, options); },
    [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Remap& remap) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }};

namespace detail {

/// A record with its type erased.
struct Described {
    template <class T>
    explicit Described(const T& value)
        : record(const_cast<T*>(&value)), describe([](void* self, Fields& f) { static_cast<T*>(self)->Describe(f); }) {}

    void* record;
    void (*describe)(void*, Fields&);
};

void ReadRecord(Described record, const Json& json, const ReadOptions& options);
Json WriteRecord(Described record);
void CopyRecord(Described to, Described from, const Remap& remap);
void ReadElements(void* first, std::size_t stride, const FieldType& type, const Json& list, const ReadOptions& options);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
int ReadEnum(const Json& json, std::span<const EnumMember> members, const ReadOptions& options);
/// An object's member name as the number it spells, or else as a text.
Json KeyAsValue(const std::string& key);

template <class List>
Json WriteElements(const List& list) {
    Json::Array items;
    for (const auto& item : list) items.push_back(ToJson(item));
    return items;
}

}  // namespace detail

// NOLINTBEGIN(bugprone-macro-parentheses): Type names a type, which parentheses would break.
#define VX_DECLARE_CODEC(Type)                                          \
    template <>                                                         \
    struct Codec<Type> {                                                \
        static void Read(Type& value, const Json&, const ReadOptions&); \
        static Json Write(const Type& value);                           \
    }
// NOLINTEND(bugprone-macro-parentheses)

VX_DECLARE_CODEC(bool);
VX_DECLARE_CODEC(float);
VX_DECLARE_CODEC(double);
VX_DECLARE_CODEC(std::string);
VX_DECLARE_CODEC(Json);
VX_DECLARE_CODEC(Vec2);
VX_DECLARE_CODEC(Vec3);
VX_DECLARE_CODEC(Vec4);
VX_DECLARE_CODEC(Vec2i);
VX_DECLARE_CODEC(Color);
VX_DECLARE_CODEC(std::vector<bool>);

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadOptions&) {
        constexpr auto MAX = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), MAX));
    }
    static Json Write(T value) { return value; }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadOptions& options) {
        value = static_cast<T>(detail::ReadEnum(json, EnumMembers<T>(), options));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <class T>
requires requires(T& record, Fields& fields) {
    record.Describe(fields);
}
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadOptions& options) {
        detail::ReadRecord(detail::Described(value), json, options);
    }
    static Json Write(const T& value) { return detail::WriteRecord(detail::Described(value)); }
    static void Copy(T& to, const T& from, const Remap& remap) {
        detail::CopyRecord(detail::Described(to), detail::Described(from), remap);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, const ReadOptions& options) {
        list = std::vector<T>(json.AsArray().size());
        detail::ReadElements(list.data(), sizeof(T), FIELD_TYPE<T>, json, options);
    }
    static Json Write(const std::vector<T>& list) { return detail::WriteElements(list); }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], remap);
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& json, const ReadOptions& options) {
        Expect(json.AsArray().size() == N, "expected {} entries, found {}", N, json.AsArray().size());
        detail::ReadElements(list.data(), sizeof(T), FIELD_TYPE<T>, json, options);
    }
    static Json Write(const std::array<T, N>& list) { return detail::WriteElements(list); }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Remap& remap) {
        for (std::size_t i = 0; i < N; ++i) CopyField(to[i], from[i], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadOptions& options) {
        value = FromJson<T>(json, options);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        from ? CopyField(to.emplace(), *from, remap) : to.reset();
    }
};

/// For records that others keep hold of while their list grows. Reading makes a new one; copying shares it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, const ReadOptions& options) {
        value = std::make_shared<T>();
        ReadJson(*value, json, options);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Map& map, const Json& json, const ReadOptions& options) {
        map.clear();
        for (const auto& member : json.AsObject()) {
            At(member.first, [&] {
                const Json key =
                    std::is_same_v<Key, std::string> ? Json(member.first) : detail::KeyAsValue(member.first);
                const auto [entry, isNew] = map.try_emplace(FromJson<Key>(key, options));
                Expect(isNew || !options.strict, "is given twice");
                ReadJson(entry->second, member.second, options);
            });
        }
    }
    static Json Write(const Map& map) {
        Json::Members members;
        for (const auto& [key, value] : map) {
            const Json name = ToJson(key);
            members.emplace_back(name.IsText() ? name.AsText() : name.Dump(), ToJson(value));
        }
        return members;
    }
    static void Copy(Map& to, const Map& from, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(to[key], value, remap);
    }
};

}  // namespace vx
