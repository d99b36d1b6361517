#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vx {

class Fields;

/// The classes of player that offers and ad pacing tell apart.
enum class UserType { UserFree, UserReward1, UserReward2, UserIAP1, UserIAP2 };

/// The offer screens that one class of player is shown at the first seven checkpoints.
struct UserOfferID {
    static constexpr std::size_t COUNT = 7;

    int id1 = 0, id2 = 0, id3 = 0, id4 = 0, id5 = 0, id6 = 0, id7 = 0;

    std::array<int, COUNT> Codes() const { return {id1, id2, id3, id4, id5, id6, id7}; }
    void Describe(Fields& f);
};

/// What the player has watched and bought.
struct UserOffer {
    static constexpr std::size_t CHECKPOINT_COUNT = 11;

    /// Only a part of the file format: ask userClassify.
    UserType userType = UserType::UserFree;
    /// Rewarded ads watched.
    int totalRewardCount = 0;
    /// Despite its name it is never reset.
    int dailyRewardCount = 0;
    /// In US dollars.
    float moneySpent = 0;
    bool HasRateGame = false;
    /// Has at least CHECKPOINT_COUNT entries, also after loading a shorter list.
    std::vector<bool> checkpointsPassed = std::vector<bool>(CHECKPOINT_COUNT);

    UserType userClassify() const;

    void Describe(Fields& f);
};

}  // namespace vx
