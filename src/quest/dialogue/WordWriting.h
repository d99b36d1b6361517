#pragma once

#include "engine/scene/Component.h"

namespace vx {

class AnimatedLabel;
class Label;

/// Types the text of its own label out again, a character at a time, and passes skips on to the animated label that
/// it is paired with. A marked-up span appears in one step.
class WordWriting : public Component {
public:
    bool canSkip = false;
    Ref<AnimatedLabel> animatedLabel;
    /// What is being typed.
    std::string writer;
    float timeBtwChars = 0.1f;
    /// A cursor kept after the last character while typing.
    std::string leadingChar;
    bool leadingCharBeforeDelay = false;
    /// The wait between characters while skipping is armed; 0 once skipped.
    float canSkipTime = 0;

    void Describe(Fields& f) override;

    Label* OwnLabel() const { return _label.Get(); }
    /// Types what the label holds now, and tells roughly how many seconds that takes.
    float ShowTextAnimator(Action callback = {});
    void Skip();

private:
    void OnCreate() override;
    Routine IEType(Action callback);

    Ref<Label> _label;
};

}  // namespace vx
