/*
 * Unlocks a teleport point on the player's first touch and plays its effects. InitInMap has to run
 * before a touch can arrive, since it fetches the runtime record that OnTriggerEnter writes to.
 * That record's isActive flag decides whether the trigger listens at all.
 */
#include "world/objects/TeleportWaypoint.h"

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/LocalizationData.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "ui/host/GuiManager.h"

namespace vx {

constexpr float CHARGE_SECONDS = 1.5f;

VX_REGISTER(TeleportWaypoint);

void TeleportWaypoint::Describe(Fields& f) {
    f.Require("teleportPosition", teleportPosition);
    f.Require("activeTrigger", activeTrigger);
    f.Require("effectCharge", effectCharge);
    f.Require("effectActive", effectActive);
}

void TeleportWaypoint::InitInMap(const TeleportWaypointDataConfig& record, MapDataRuntime& mapDataRuntime) {
    id = record.id;
    _runtimeData = mapDataRuntime.GetTeleportWaypointDataRuntime(id);
    GetObject().SetLocalPosition(record.localPosition);
    // A point that is already unlocked gets no trigger, so its notice and charge effect don't play
    // again.
    activeTrigger->SetEnabled(!_runtimeData->isActive);
    effectCharge->SetActive(false);
    effectActive->SetActive(false);
}

void TeleportWaypoint::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    _runtimeData->isActive = true;
    activeTrigger->SetEnabled(false);
    GuiManager::Instance()->ShowNotifyText(AssetsSO::Instance()->localizationUnlockTP->GetText());
    StartRoutine(IECharge());
}

// Shows the charge effect for 1.5 seconds, then swaps it for the active one.
Routine TeleportWaypoint::IECharge() {
    effectActive->SetActive(false);
    effectCharge->SetActive(true);
    co_await Seconds(CHARGE_SECONDS);
    effectCharge->SetActive(false);
    effectActive->SetActive(true);
}

}  // namespace vx
