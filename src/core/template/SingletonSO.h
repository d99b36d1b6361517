#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/scene/Ref.h"

namespace vx {

/// A data asset of which the game has one, in a file named after its class.
template <class T>
class SingletonSO : public DataAsset {
public:
    /// Loaded on first use and never null: an empty T stands in for a missing file. Throws when the file is damaged.
    static T* Instance() {
        std::shared_ptr<T>& instance = Service<Slot>().instance;
        if (instance) return instance.get();
        if (Assets::Exists(ResourcePath(), EXTENSION)) {
            instance = std::dynamic_pointer_cast<T>(Assets::Load<DataAsset>(ResourcePath()));
        }
        if (!instance) {
            instance = std::make_shared<T>();
            static_cast<SingletonSO&>(*instance).OnCreate();
        }
        return instance.get();
    }

    /// Whether Instance has been asked for yet.
    static bool Exist() { return Service<Slot>().instance != nullptr; }
    static std::string FileName() { return TypeName(typeid(T)); }
    static std::string ResourcePath() { return FileName(); }

    /// True for the empty stand-in.
    bool IsMissing() const { return assetId.empty(); }

protected:
    /// Runs for the empty stand-in only.
    virtual void OnCreate() {}

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

}  // namespace vx
