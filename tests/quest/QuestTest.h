#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quest/driver/BaseQuestStep.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestItemDataAssetSO.h"
#include "ui/GameplayTest.h"

namespace vx {

/// A step that adds nothing to the base.
class TestQuestStep : public BaseQuestStep {};

/// The real gameplay scene, with a story of its own that starts only when the test says.
class QuestTest : public GameplayTest {
protected:
    QuestTest();

    /// Appends a quest whose steps are the given templates, by their JSON.
    QuestItemDataAssetSO& AddQuest(const std::vector<std::string>& steps,
                                   std::vector<QuestItemRewardDataConfig> rewards = {});
    /// Puts the player at that quest and step, loads it and starts it, as a scene start would.
    void Begin(int quest = 0, int step = 0, int progress = 0);
    /// The live step; fails when there is none.
    BaseQuestStep& Current() const;
    bool HasStep() const;
    /// Lets the fade and the swap behind it run.
    void Settle() { RunFor(2); }
    /// The names of the analytics events since the last call that begin so.
    std::vector<std::string> TakeQuestEvents(std::string_view prefix = "Quest_");

    /// A step with that many empty stages.
    static std::string Stages(int count);

    std::shared_ptr<QuestDataAssetSO> story = std::make_shared<QuestDataAssetSO>();

private:
    int _templates = 0;
    int _eventsTaken = 0;
};

}  // namespace vx
