#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of an `enum class`, taken from the compiler so that no list has to be kept beside it.
/// Members with values from -1 to 94 are found.
namespace vx {

struct EnumMember {
    std::string_view name;
    int value = 0;
};

namespace detail {

constexpr int LOWEST_ENUM_VALUE = -1;
constexpr int ENUM_VALUE_COUNT = 96;

/// Reads "{Type::A, Type::B, (Type)2, ...}" out of this function's own signature.
template <auto... Values>
constexpr auto SpellEnum() {
    std::string_view rest = __PRETTY_FUNCTION__;
    rest.remove_prefix(rest.find("Values = ") + std::string_view("Values = {").size());
    std::array<EnumMember, sizeof...(Values)> members{};
    std::size_t count = 0;
    for (int i = 0; i < ENUM_VALUE_COUNT; ++i) {
        const std::size_t end = std::min(rest.find(','), rest.size() - 2);
        const std::string_view item = rest.substr(0, end);
        const std::string_view name = item.substr(item.rfind(':') + 1);
        if (name.find(')') == std::string_view::npos) members[count++] = {name, LOWEST_ENUM_VALUE + i};
        rest.remove_prefix(end + 1);
    }
    return std::pair(members, count);
}

template <class E>
inline constexpr auto ENUM_MEMBERS = []<int... I>(std::integer_sequence<int, I...>) {
    return SpellEnum<static_cast<E>(LOWEST_ENUM_VALUE + I)...>();
}
(std::make_integer_sequence<int, ENUM_VALUE_COUNT>());

}  // namespace detail

/// Every member, in order of value.
template <class E>
constexpr std::span<const EnumMember> EnumMembers() {
    return {detail::ENUM_MEMBERS<E>.first.data(), detail::ENUM_MEMBERS<E>.second};
}

/// The member's name, or an empty text for a value that has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

/// The member of exactly that name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace vx
