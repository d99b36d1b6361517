#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace vx {

/// Names a resource and loads it on first use, so a registry of thousands costs nothing until they are needed.
/// It can also hold a resource made in code. T may be only forward-declared where an Asset is a member.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string id) : _id(std::move(id)) {}
    Asset(std::shared_ptr<T> resource) : _resource(std::move(resource)) {}

    /// Empty for a resource made in code.
    const std::string& Id() const { return _id; }
    /// Whether it names or holds anything.
    explicit operator bool() const { return _resource || !_id.empty(); }

    /// Null when it is empty. Throws when the load fails.
    const std::shared_ptr<T>& Share() const {
        if (!_resource && !_id.empty()) _resource = Assets::Load<T>(_id);
        return _resource;
    }
    T* Get() const { return Share().get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* resource = Get()) return *resource;
        detail::FailEmptyRef(typeid(T*));
    }

    /// Lets a loaded resource go once nothing else holds it. The next use loads it again.
    void Release() const {
        if (_id.empty()) return;
        _resource.reset();
        Assets::Release(_id, T::EXTENSION);
    }

    bool operator==(const Asset& other) const {
        return _id == other._id && (!_id.empty() || _resource == other._resource);
    }

private:
    std::string _id;
    mutable std::shared_ptr<T> _resource;
};

/// Loads in the next frame, whatever the time scale, and passes a failure on to the routine that awaits it.
template <class T>
Task<std::shared_ptr<T>> LoadAsync(Asset<T> asset) {
    co_await NextFrame();
    co_return asset.Share();
}

/// A baked file as it is: a table, a layout, a level.
struct TextAsset : Resource {
    static constexpr std::string_view EXTENSION = ".bytes";
    static std::shared_ptr<TextAsset> Load(const std::string& bytes) {
        auto asset = std::make_shared<TextAsset>();
        asset->bytes = bytes;
        return asset;
    }

    std::string bytes;
};

}  // namespace vx
