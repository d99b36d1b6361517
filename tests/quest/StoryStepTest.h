#pragma once

#include <string>
#include <vector>

#include "quest/QuestTest.h"

namespace vx {

class BarkUI;

/// One story step, then a step that ends the quest, on the real gameplay scene.
class StoryStepTest : public QuestTest {
protected:
    /// A step of that class. `fields` go beside the base's, `stages` are the stages' JSON and `children` the
    /// template's objects beside its markers.
    static std::string StepOf(std::string_view type, std::string_view fields = "", std::string_view stages = "{}, {}",
                              std::string_view children = "");
    void Load(const std::string& step, int progress = 0);

    template <class Step>
    Step& As() const {
        return dynamic_cast<Step&>(Current());
    }
    /// The stage that the record holds, and the one on show.
    int Saved() const { return Current().QuestStepProgress(); }
    int Shown() const { return Current().CurrentProgressComponentIndex(); }
    /// Lets the fade run, and tells whether the story is at the next step.
    bool MovedOn();
    /// Destroys the step and loads it again from its record, as a restart does.
    void Restart();

    static BarkUI& Bark();
    /// Closes each line of the bubble's sequence until none is being read.
    void ReadDialogue();
    /// What the reward popup's shown rows say, while it is up.
    static std::vector<std::string> RewardRows();
    void Continue();
    Object& Child(std::string_view name) const { return *Current().GetObject().Find(name); }
};

}  // namespace vx
