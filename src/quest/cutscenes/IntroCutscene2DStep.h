#pragma once

#include <string>
#include <vector>

#include "core/data/TextKey.h"
#include "quest/driver/BaseQuestStep.h"

namespace vx {

class Animator;
class WordWriting;

/// One page of a 2D cutscene.
struct Cutscene2dConfig {
    /// Shown while the page is; may be empty.
    Ref<Object> bgImage;
    TextKey dialogKey;
    /// Played, looping, on the character view; may be empty.
    std::string animName;

    void Describe(Fields& f);
};

/// A picture book: each page shows its picture and types its line. The first tap finishes the line, the second
/// turns the page; after the last the step moves on by a stage. Its pages start with StartSequence.
///
/// Books of their own add to a page through ShowPageExtras and choose their end through EndSequence.
class IntroCutscene2DStep : public BaseQuestStep {
public:
    /// May be empty.
    Ref<Animator> skeletonGraphic;
    /// The full-screen tap area, bound to OnClick_Next.
    Ref<Object> skipBtn;
    Ref<WordWriting> contentWriting;
    std::vector<Cutscene2dConfig> steps;
    int currentStep = -1;
    bool done = false;
    bool isSkip = false;

    void Describe(Fields& f) override;
    void Validate() const override;

    virtual void StartSequence();
    virtual void NextStep();
    void OnClick_Next();
    /// The opening's checkpoint, and its music.
    void IntroEvent();

protected:
    /// Shows the page `currentStep`, which must be one.
    void ShowPage();
    /// After the page's picture and animation, before its line.
    virtual void ShowPageExtras(int) {}
    /// Once, after the last page.
    virtual void EndSequence();
    /// Types the line of a dialog key, with up to three names put in for {0} to {2}.
    void ShowContent(bool showDone, const std::string& mKey, const std::vector<std::string>& mNames = {});
};

}  // namespace vx
