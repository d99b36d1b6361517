#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// A stage that ends when the player has heard someone out. Bind the NPC's `onCompleteTalk` to OnCompleteTalk.
class TalkQuestStep : public StoryQuestStep {
public:
    void Describe(Fields& f) override;

    void OnCompleteTalk();
};

/// The story's conversations. They behave alike and are named apart so that a save and a template say where the
/// story is.
class Quest7GoToGym : public TalkQuestStep {};
class Quest14GoToGymStep : public Quest7GoToGym {};
class Quest8MeetDrStep : public TalkQuestStep {};
class Quest8MeetNPCStep : public TalkQuestStep {};
class Quest10GoToGym : public TalkQuestStep {};
class Quest12MeetNPCStep : public TalkQuestStep {};
class Quest17MeetNPCStep : public TalkQuestStep {};
class Quest18MeetNPCStep : public TalkQuestStep {};
class Quest19MeetNPCStep : public TalkQuestStep {};
class Quest23GoToGym : public TalkQuestStep {};

}  // namespace vx
