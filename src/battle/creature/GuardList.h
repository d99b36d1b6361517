#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace vx {

/// Predicates that can veto an effect on a creature. Whoever adds one removes it again by the same key.
template <class Source>
class GuardList {
public:
    using Predicate = std::function<bool(const Source&)>;

    void Add(const void* key, Predicate predicate) { _guards.push_back({key, std::move(predicate)}); }
    /// Takes the oldest guard of that key.
    void Remove(const void* key) {
        const auto found = std::ranges::find(_guards, key, &Guard::key);
        if (found != _guards.end()) _guards.erase(found);
    }
    void Clear() { _guards.clear(); }
    bool IsEmpty() const { return _guards.empty(); }

    /// Asks in the order added, and stops at the first no. A copy is asked, so a guard may change the list.
    bool Allows(const Source& source) const {
        const std::vector<Guard> guards = _guards;
        return std::ranges::all_of(guards, [&](const Guard& guard) { return guard.predicate(source); });
    }

private:
    struct Guard {
        const void* key;
        Predicate predicate;
    };

    std::vector<Guard> _guards;
};

}  // namespace vx
