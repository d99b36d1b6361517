#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace vx {

class Json;
struct ReadOptions;
template <class T>
struct Codec;

/// A saved list of records that callers may keep hold of while it grows or is reordered. No entry is null.
template <class T>
class RecordList : public std::vector<std::shared_ptr<T>> {
public:
    int Count() const { return static_cast<int>(this->size()); }

    std::shared_ptr<T> Append(T record) { return this->emplace_back(std::make_shared<T>(std::move(record))); }

    /// The first record that passes the test, or null.
    template <class Test>
    std::shared_ptr<T> FindIf(Test test) const {
        const auto found = std::ranges::find_if(*this, [&](const auto& record) { return test(*record); });
        return found == this->end() ? nullptr : *found;
    }

    template <class Test>
    int CountIf(Test test) const {
        return static_cast<int>(std::ranges::count_if(*this, [&](const auto& record) { return test(*record); }));
    }

    /// Returns whether any record was removed.
    template <class Test>
    bool RemoveIf(Test test) {
        return std::erase_if(*this, [&](const auto& record) { return test(*record); }) > 0;
    }

    /// The first record with that `id`, or null.
    std::shared_ptr<T> Find(int id) const {
        return FindIf([id](const T& record) { return record.id == id; });
    }

    /// The first record with that `id`; a new one is appended when there is none.
    std::shared_ptr<T> FindOrCreate(int id) {
        std::shared_ptr<T> record = Find(id);
        if (!record) {
            record = Append({});
            record->id = id;
        }
        return record;
    }

    void Remove(int id) {
        RemoveIf([id](const T& record) { return record.id == id; });
    }
};

/// A JSON list whose null entries are dropped.
template <class T>
struct Codec<RecordList<T>> {
    using Plain = std::vector<std::shared_ptr<T>>;

    static void Read(Plain& list, const Json& json, const ReadOptions& options) {
        Codec<Plain>::Read(list, json, options);
        std::erase(list, nullptr);
    }
    static auto Write(const Plain& list) { return Codec<Plain>::Write(list); }
};

}  // namespace vx
