#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"

namespace vx {

class Model;
class ModelRenderer;
struct PlaceDataRuntime;

/// Something that lies on a map or in a room until the player touches it, and is then gone for good.
class Collectable : public CulledComponent {
public:
    using Collected = std::function<void(Collectable&)>;

    int id = 0;
    Ref<ModelRenderer> model;
    /// One for each type.
    std::vector<Asset<Model>> looks;

    void Describe(Fields& f) override;

protected:
    /// When it was collected already it returns to the pool and answers false.
    bool Init(std::shared_ptr<bool> isCollected, int type, const Vec3& position, Collected onCollect);
    /// Returns the item that the popup is to show.
    virtual int Grant() = 0;

private:
    void OnTriggerEnter(Collider& other) override;

    /// Lies in its saved record.
    std::shared_ptr<bool> _isCollected;
    Collected _onCollect;
};

class CollectableBall : public Collectable {
public:
    BallType ballType = BallType::Ball_Normal;

    /// The place is a world or a room's floor.
    bool InitInMap(const CollectableBallDataConfig& record, PlaceDataRuntime& place, Collected onCollectBall);

private:
    int Grant() override;
};

/// Its box pays only as it is opened.
class CollectableChest : public Collectable {
public:
    ChestType chestType = ChestType::Chest_Normal;

    bool InitInMap(const CollectableChestDataConfig& record, PlaceDataRuntime& place, Collected onCollectChest);

private:
    int Grant() override;
};

}  // namespace vx
