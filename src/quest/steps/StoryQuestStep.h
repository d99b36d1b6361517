#pragma once

#include <string>
#include <vector>

#include "core/data/TextKey.h"
#include "quest/driver/BaseQuestStep.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

class BarkUI;

/// What the steps of the story share: holding the world still for a scene, a dialogue in the home screen's bubble,
/// the reward popup, the saved flags of a step that counts several targets, and the elevator's floors.
class StoryQuestStep : public BaseQuestStep {
protected:
    /// While held no encounter starts and the position is not saved; `stopPlayer` also keeps the player from walking
    /// and turning. Releasing lets both go again.
    static void HoldWorld(bool held, bool stopPlayer);
    /// The lines, one by one, in the home screen's bubble with no NPC bound; `onDone` runs once, after the last is
    /// closed. An NPC's line that replaces the sequence, or a battle that hides the bubble, would leave the step
    /// waiting for good, so the sequence is read again from its start once the bubble is shown and idle.
    void PlayDialogue(const std::vector<TextKey>& keys, Action onDone);
    /// The shared reward popup; `onContinue` runs once, at the player's tap.
    static void ShowReward(const std::vector<CollectRewardPopup::Item>& items, Action onContinue = {});
    static CollectRewardPopup::Item ItemEntry(int id, int amount = 1) {
        return {.data0 = id, .data1 = amount, .bagAssetType = BagAssetType::Item};
    }

    /// A saved array that has a flag for each target is kept; otherwise a fresh one of `count` false flags.
    void PrepareFlags(int count);
    /// Only the first `count` flags are the targets': a longer saved array is kept, and its extra entries decide
    /// nothing.
    bool AllFlagsSet(int count);
    bool FlagAt(int index);
    void SetFlag(int index);

    /// Takes every one of an item, then adds one of another.
    static void ExchangeItem(int removeItemID, int getItemID);
    /// Lists a floor in the elevator and lets it be chosen, or takes it away.
    static void SetElevatorFloor(int mapID, int indoorID, int layer, bool open);

private:
    Routine IEDialogue(std::vector<std::string> keys, Action onDone, int dialogue);

    /// Which dialogue is being shown; an older one's callbacks do nothing.
    int _dialogue = 0;
};

/// The home screen's bubble, when the interface is built.
BarkUI* HomeBark();

}  // namespace vx
