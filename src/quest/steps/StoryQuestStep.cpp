/*
 * Gives the story steps their common tools for scenes, dialogue, rewards and saved data. Dialogue
 * is the involved part: PlayDialogue numbers each run, and IEDialogue shows the lines again until
 * they are read or a newer run takes over. The flag helpers all work on the array from
 * QuestStepBitDigits, whose saved length may differ from the number of targets.
 */
#include "quest/steps/StoryQuestStep.h"

#include "core/save/SavedData.h"
#include "quest/dialogue/BarkUI.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

BarkUI* HomeBark() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!gui || !gui->homeScreen) return nullptr;
    return gui->homeScreen->barkUI.Get();
}

void StoryQuestStep::HoldWorld(bool held, bool stopPlayer) {
    if (!GameplaySceneManager::CheckIfExist()) return;
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.canBattle = !held;
    // The speed changes only when stopPlayer is true, so a hold that stopped the player needs a
    // release with true as well; otherwise the speed stays 0.
    if (stopPlayer && scene.player) scene.player->SetBonusSpeed(held ? 0 : 1);
}

void StoryQuestStep::PlayDialogue(const std::vector<TextKey>& keys, Action onDone) {
    std::vector<std::string> lines;
    for (const TextKey& key : keys) lines.push_back(key.key);
    // Raising the number retires the dialogue before it: if run 1 is still waiting, this one
    // becomes 2, and run 1 ends without calling its onDone.
    StartRoutine(IEDialogue(std::move(lines), std::move(onDone), ++_dialogue));
}

Routine StoryQuestStep::IEDialogue(std::vector<std::string> keys, Action onDone, int dialogue) {
    // Shared because the bubble keeps a callback that may outlive this routine, and both must see
    // the same flag.
    auto done = std::make_shared<bool>(false);
    while (!*done) {
        BarkUI* bark = HomeBark();
        if (dialogue != _dialogue) co_return;
        if (!bark || !bark->IsActiveInHierarchy() || bark->IsSequenceRunning()) {
            co_await NextFrame();
            continue;
        }
        bark->ShowSequenceTexts(keys, Guard([this, done, dialogue, onDone] {
                                    if (dialogue != _dialogue || *done) return;
                                    *done = true;
                                    Call(onDone);
                                }));
        // Taken right after showing, the count marks our sequence. If it is 4 here and later reads
        // 5, another text has replaced ours: the inner loop ends with done still false, and the
        // outer one waits for an idle bubble to start over.
        const int sequence = bark->SequenceCount();
        const Ref<BarkUI> reading = *bark;
        // Ours is read while the bubble's latest sequence is still running; anything else means it was dropped.
        while (!*done && reading && reading->SequenceCount() == sequence && reading->IsSequenceRunning())
            co_await NextFrame();
    }
}

void StoryQuestStep::ShowReward(const std::vector<CollectRewardPopup::Item>& items, Action onContinue) {
    const Ref<GuiManager> gui = GuiManager::Instance();
    // With no popup to tap, the callback runs at once so that the step does not wait forever.
    if (!gui || !gui->collectionPopup) return Call(onContinue);
    CollectRewardPopup& popup = *gui->collectionPopup;
    // Assigned even when empty, which clears a callback left by an earlier reward.
    popup.callback = std::move(onContinue);
    popup.Show(items);
}

void StoryQuestStep::PrepareFlags(int count) {
    std::vector<bool>& flags = QuestStepBitDigits();
    if (std::ssize(flags) >= count) return;
    // A short array is replaced, not extended, so its set flags are dropped: two saved flags with
    // a count of 3 become three false ones.
    flags.assign(std::max(count, 0), false);
}

bool StoryQuestStep::AllFlagsSet(int count) {
    const std::vector<bool>& flags = QuestStepBitDigits();
    if (std::ssize(flags) < count) return false;
    for (int i = 0; i < count; ++i) {
        if (!flags[i]) return false;
    }
    return true;
}

bool StoryQuestStep::FlagAt(int index) {
    const std::vector<bool>& flags = QuestStepBitDigits();
    return index >= 0 && index < std::ssize(flags) && flags[index];
}

// Grows the array as needed: index 4 on two flags makes five, with 2 and 3 false. A negative index
// is ignored.
void StoryQuestStep::SetFlag(int index) {
    std::vector<bool>& flags = QuestStepBitDigits();
    if (index < 0) return;
    if (index >= std::ssize(flags)) flags.resize(index + 1, false);
    flags[index] = true;
}

void StoryQuestStep::ExchangeItem(int removeItemID, int getItemID) {
    BagData().RemoveItem(removeItemID);
    BagData().AddItem(getItemID, 1);
}

// The map and the floor must already exist in the world data, as both lookups are dereferenced
// directly.
void StoryQuestStep::SetElevatorFloor(int mapID, int indoorID, int layer, bool open) {
    IndoorDataRuntime& floor = *WorldData().GetMapDataRuntime(mapID)->GetIndoorDataRuntime(indoorID, layer);
    floor.unlockInElevator = open;
    floor.appearInElevator = open;
}

}  // namespace vx
