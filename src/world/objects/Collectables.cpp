/*
 * Turns a touch by the player into a saved pickup and a reward popup. Each InitInMap finds the
 * saved record and hands the shared Init a pointer to its flag, which decides whether the object
 * appears at all. On contact the trigger sets that flag, and the subclass's Grant supplies the
 * item to show.
 */
#include "world/objects/Collectables.h"

#include "core/save/SavedData.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/objects/RewardPopup.h"

namespace vx {

VX_REGISTER(CollectableBall);
VX_REGISTER(CollectableChest);

void Collectable::Describe(Fields& f) {
    f.Require("model", model);
    f.Require("looks", looks);
}

bool Collectable::Init(std::shared_ptr<bool> isCollected, int type, const Vec3& position, Collected onCollect) {
    if (*isCollected) {
        Pool::Despawn(GetObject());
        return false;
    }
    _isCollected = std::move(isCollected);
    _onCollect = std::move(onCollect);
    model->SetModel(looks.at(type));
    GetObject().SetLocalPosition(position);
    return true;
}

void Collectable::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so other bodies leave the flag alone; the exchange then lets only
    // the first touch through.
    if (!other.HasTag("Player") || std::exchange(*_isCollected, true)) return;
    RewardPopup& popup = *GuiManager::Instance()->homeScreen->rewardPopup;
    popup.Init(Grant());
    popup.Show();
    VibrationExtension::VibCollectBall();
    // Called directly, so Init needs a callback that is set: an empty std::function throws.
    _onCollect(*this);
    Pool::Despawn(GetObject());
}

bool CollectableBall::InitInMap(const CollectableBallDataConfig& record, PlaceDataRuntime& place,
                                Collected onCollectBall) {
    id = record.id;
    ballType = record.ballType;
    const auto saved = place.GetCollectableBallDataRuntime(id);
    // This pointer shares ownership of the whole record but points at its flag, so the record
    // stays alive while the ball holds it.
    return Init({saved, &saved->isCollected}, static_cast<int>(ballType), record.localPosition,
                std::move(onCollectBall));
}

int CollectableBall::Grant() {
    const int ballID = RewardPopup::FIRST_BALL + static_cast<int>(ballType);
    BagData().AddItem(ballID, 1);
    return ballID;
}

bool CollectableChest::InitInMap(const CollectableChestDataConfig& record, PlaceDataRuntime& place,
                                 Collected onCollectChest) {
    id = record.id;
    chestType = record.chestType;
    const auto saved = place.GetCollectableChestDataRuntime(id);
    return Init({saved, &saved->isCollected}, static_cast<int>(chestType), record.localPosition,
                std::move(onCollectChest));
}

// Adds nothing to the bag, unlike the ball's Grant; the id only tells the popup which box to
// offer.
int CollectableChest::Grant() {
    return RewardPopup::FIRST_BOX + static_cast<int>(chestType);
}

}  // namespace vx
