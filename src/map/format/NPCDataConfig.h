/*
 * Holds the data of one placed character, with the path it patrols as a nested record and enums
 * for its gift, mission and mini-game. The defaults describe a character with none of these and an
 * empty path.
 */
#pragma once

#include "core/data/EnemyDataConfig.h"
#include "core/data/NPCAssetSO.h"

namespace vx {

// The numbers follow the order, from None at 0 to Monster at 11, so a value put in the middle
// shifts those after it. They do not match MissionType: Ticket_Legend_0 is 4 here and 2 there.
enum class GiftType {
    None,
    Bike,
    Box,
    Egg,
    Ticket_Legend_0,
    Ticket_Legend_1,
    Ticket_Legend_2,
    Box_Rare,
    Egg_Normal_Grass,
    Egg_Normal_Fire,
    Egg_Normal_Water,
    Monster
};
enum class MissionType { None, TalkAndPass, Ticket_Legend_0, Ticket_Legend_1, Ticket_Legend_2, Find_artifact };
enum class NPCMiniGame { None, RPS, Shop, Sort };
enum class PatrolPathMode { BackAndForth, Loop, Roaming };

struct PatrolPathDataConfig {
    PatrolPathMode patrolPathMode = PatrolPathMode::BackAndForth;
    // Empty unless filled, so code that walks the path must allow for no points.
    std::vector<Vec3> pathWaypointLocalPos;
    float waitTime = 0;
    float disappearTime = 0;

    void Describe(Fields& f);
};

/// A person, trainer or wild creature as a layout places it.
struct NPCDataConfig {
    /// Keys its saved state.
    int id = 0;
    GiftType giftType = GiftType::None;
    MissionType missionType = MissionType::None;
    NPCMiniGame miniGame = NPCMiniGame::None;
    bool surfing = false;
    int monsterID = 0;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localModelScale{0};
    Vec3 center{0};
    Vec3 size{0};
    float beginRadius = 0;
    float endRadius = 0;
    PatrolPathDataConfig patrolPathData;
    NPCType npcType = NPCType::Dynamic;
    std::string specialActionKey;
    EnemyDataConfig npcDataConfig;
    Vec3 fallbackVector{0};
    int miniGameKey = 0;
    Vec2 monsterGiftId{0};
    /// Counts only the first time it is placed.
    bool isVisible = false;
    std::vector<std::string> dialogue_1_Contents;
    std::vector<std::string> dialogue_2_Contents;
    std::vector<std::string> dialogue_3_Contents;
    std::vector<std::string> dialogue_4_Contents;

    void Describe(Fields& f);
};

}  // namespace vx
