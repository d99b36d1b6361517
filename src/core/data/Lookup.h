#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "base/Error.h"

namespace vx {

/// The entry of a registry. Throws, naming `what` was looked for, when there is none.
template <class Key, class T>
const T& Lookup(const std::map<Key, T>& entries, const Key& id, std::string_view what) {
    const auto found = entries.find(id);
    if (found != entries.end()) return found->second;
    if constexpr (std::is_enum_v<Key>) {
        Fail("there is no {} {}", what, static_cast<int>(id));
    } else {
        Fail("there is no {} {}", what, id);
    }
}

template <class T>
const T& Lookup(const std::vector<T>& entries, int index, std::string_view what) {
    Expect(index >= 0 && index < std::ssize(entries), "there is no {} {}", what, index);
    return entries[index];
}

/// For lists that are read by position.
template <class T>
void ExpectCount(const std::vector<T>& entries, int count, std::string_view name) {
    Expect(std::ssize(entries) == count, "{}: expected {} entries, found {}", name, count, entries.size());
}

}  // namespace vx
