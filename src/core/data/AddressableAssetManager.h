#pragma once

#include <map>

#include "engine/scene/Template.h"

namespace vx {

/// Loads assets without stalling the frame that asks, and keeps each until its user lets it go.
class AddressableAssetManager {
public:
    /// Gives a cached asset at once. A failed load is logged, gives null and caches nothing.
    /// Overlapping loads of one asset read it once.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAssetAsync(Asset<T> reference) {
        if (!GetAsset(reference)) co_await NextFrame();
        Log::Catch("asset load", [&] {
            if (reference) Cache()[KeyOf(reference)] = {reference.Share(), T::EXTENSION};
        });
        co_return GetAsset(reference);
    }

    /// The same for a template; a failed load gives an empty one.
    template <class T>
    static Task<Template<T>> LoadAssetAsync(Template<T> reference) {
        const auto tree = co_await LoadAssetAsync(reference.Tree());
        co_return tree ? reference : Template<T>();
    }

    /// Null unless it is cached.
    template <class T>
    static std::shared_ptr<T> GetAsset(const Asset<T>& reference) {
        const auto found = Cache().find(KeyOf(reference));
        return found == Cache().end() ? nullptr : Assets::Cast<T>(found->second.resource);
    }

    template <class T>
    static void UnloadAsset(const Asset<T>& reference) {
        if (Cache().erase(KeyOf(reference)) > 0) reference.Release();
    }

    template <class T>
    static void UnloadAsset(const Template<T>& reference) {
        UnloadAsset(reference.Tree());
    }

    static void UnloadAllAsset() {
        for (const auto& [key, entry] : Cache()) Assets::Release(entry.resource->assetId, entry.extension);
        Cache().clear();
    }

private:
    struct Entry {
        std::shared_ptr<Resource> resource;
        std::string_view extension;
    };

    template <class T>
    static std::string KeyOf(const Asset<T>& reference) {
        return reference.Id() + std::string(T::EXTENSION);
    }

    static std::map<std::string, Entry>& Cache() { return Service<AddressableAssetManager>()._cache; }

    std::map<std::string, Entry> _cache;
};

}  // namespace vx
