#pragma once

#include <map>

namespace vx {

/// Values under two keys. Reading with a new first key adds it.
template <class Key1, class Key2, class T>
class MultiKeyDictionary : public std::map<Key1, std::map<Key2, T>> {
public:
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace vx
