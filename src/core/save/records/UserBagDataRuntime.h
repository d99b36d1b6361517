#pragma once

#include "base/DateTime.h"
#include "core/save/records/RecordList.h"

namespace vx {

class Fields;

/// A species that the player has owned.
struct UserMonsterDexDataRuntime {
    int id = 0;
    /// The evolution stages owned, in the order first reached.
    std::vector<int> levels;

    void Describe(Fields& f);
};

struct UserItemDataRuntime {
    int id = 0;
    int count = 0;

    /// A negative count becomes 0.
    void SetCount(int value) { count = std::max(value, 0); }
    void Describe(Fields& f);
};

struct UserEquipmentDataRuntime {
    int id = 0;
    /// True for a timed piece.
    bool haveExpired = false;
    /// When a timed piece runs out; for a permanent one, when it was granted.
    DateTime expiredDate;

    void Describe(Fields& f);
};

/// Counted items, equipment, badges and the creature index. Look-ups give null for an id that the bag lacks.
class UserBagDataRuntime {
public:
    RecordList<UserMonsterDexDataRuntime> monsterDex;
    /// In the order won.
    std::vector<int> badges;
    /// The equipment ids of old versions, emptied by migration.
    std::vector<int> equipments;
    RecordList<UserItemDataRuntime> itemDatas;
    RecordList<UserEquipmentDataRuntime> equipmentDatas;

    /// A negative count takes away; an entry that falls to 0 leaves the bag.
    void AddItem(int id, int count);
    std::shared_ptr<UserItemDataRuntime> GetItem(int id) const { return itemDatas.Find(id); }
    /// How many of the item the bag holds.
    int CountOf(int id) const;
    void RemoveItem(int id) { itemDatas.Remove(id); }
    void RemoveAllItems(const std::vector<int>& ids);

    /// Timed grants of one id add up; a timed and a permanent grant, in either order, give a permanent piece.
    void AddEquipment(int id, bool haveExpiredDate = false, TimeSpan span = {});
    std::shared_ptr<UserEquipmentDataRuntime> GetEquipment(int id) const { return equipmentDatas.Find(id); }
    /// True only for a permanent piece.
    bool IsOwnEquipment(int id) const;
    void RemoveEquipment(int id);
    /// The timed ones among `equipmentDatas`.
    const RecordList<UserEquipmentDataRuntime>& TimedEquipment() const { return _expiredEquipmentDatas; }
    /// Rebuilds that list after `equipmentDatas` was loaded or changed directly.
    void SetupExpiredEquipmentDatas();

    /// A badge not yet held also counts towards the achievements.
    void AddBadges(int id);
    bool HasBadges(int id) const;
    /// The id when that badge is held, else 0.
    int GetBadge(int id) const { return HasBadges(id) ? id : 0; }
    /// Removes one occurrence.
    void RemoveBadges(int id);

    /// Notes the stage that the species has at that level. A new species lights the index's notification dot.
    void AddMonsterDex(int id, int level);
    bool HasMonsterDex(int id) const { return GetMonsterDexData(id) != nullptr; }
    bool HasMonsterDex(int id, int stage) const;
    std::shared_ptr<UserMonsterDexDataRuntime> GetMonsterDexData(int id) const { return monsterDex.Find(id); }
    void RemoveMonsterDex(int id) { monsterDex.Remove(id); }

    void Describe(Fields& f);

private:
    RecordList<UserEquipmentDataRuntime> _expiredEquipmentDatas;
};

}  // namespace vx
