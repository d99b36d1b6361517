#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Codec.h"

/// Records as JSON text. Members that the text lacks keep a new record's values and unknown ones are ignored; text of
/// another shape throws. A list travels as the one member of an object: {"Items": [...]}.
namespace vx::JsonHelper {

namespace detail {

inline constexpr std::string_view ITEMS = "Items";
inline constexpr int PRETTY_INDENT = 4;

inline Json ParseObject(std::string_view text) {
    Json json = Json::Parse(text);
    Expect(json.IsObject(), "expected an object");
    return json;
}

}  // namespace detail

template <class T>
T FromJson(std::string_view text) {
    return vx::FromJson<T>(detail::ParseObject(text));
}

template <class T>
std::string ToJson(const T& record) {
    return vx::ToJson(record).Dump();
}

template <class T>
std::vector<T> FromJsonArray(std::string_view text) {
    return vx::FromJson<std::vector<T>>(detail::ParseObject(text).Take(detail::ITEMS));
}

template <class T>
std::string ToJsonArray(const std::vector<T>& list, bool prettyPrint = false) {
    Json wrapper;
    wrapper[detail::ITEMS] = vx::ToJson(list);
    return wrapper.Dump(prettyPrint ? detail::PRETTY_INDENT : -1);
}

}  // namespace vx::JsonHelper
