/*
 * Builds the icon and name of a reward from the asset and data tables, then fits that icon to an
 * image.
 */
#include "ui/rewards/RewardLook.h"

#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/services/Util.h"
#include "engine/canvas/Image.h"

namespace vx {

RewardLook RewardLook::OfItem(int id) {
    const ItemAsset& item = AssetsSO::Instance()->GetItemAsset(id);
    return {item.icon, item.name.Text()};
}

RewardLook RewardLook::OfEquipment(int id) {
    const EquipmentAsset& piece = AssetsSO::Instance()->GetEquipmentAsset(id);
    return {piece.icon, piece.name.Text()};
}

RewardLook RewardLook::OfMonster(int id, int level) {
    const Ref<DataConfigManager> tables = DataConfigManager::Instance();
    // The level is turned into a stage once and that index serves both lists, so the icon and the
    // name belong to the same form; at() throws if either list is too short.
    const int stage = tables->GetEvolutionLevel(id, level);
    return {AssetsSO::Instance()->GetMonsterAsset(id).icons.at(stage),
            tables->GetMonsterDataConfig(id).names.at(stage)};
}

void RewardLook::ShowIcon(Image& image, float size) const {
    image.SetEnabled(static_cast<bool>(icon));
    image.SetSprite(icon);
    if (icon) Util::SetSize(image, size);
}

}  // namespace vx
