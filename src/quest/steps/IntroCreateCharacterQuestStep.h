#pragma once

#include "quest/driver/BaseQuestStep.h"

namespace vx {

class ContinueScreen;
class CustomizeScreen;

/// Gives a new player a character and a starter, and puts them into the first world. A save that already holds a
/// character gets the continue screen instead, and one more of its starter. Its one stage starts with StartCustomize.
class IntroCreateCharacterQuestStep : public BaseQuestStep {
public:
    Ref<Object> mCamera;
    Ref<CustomizeScreen> customizeScreen;
    Ref<ContinueScreen> continueScreen;

    void Describe(Fields& f) override;
    void Validate() const override;
    /// Opens the creator, or the continue screen.
    void StartCustomize();

    void AfterCompleteQuestStep() override;
    Routine TaskAfterCompleteQuestStep() override;

private:
    void OnStartCustomizeCharacter();
    void OnStartContinueGame();
    void OnCompleteCustomizeCharacter();
    void OnCompleteContinueGame();

    bool _isCustomizeScreen = false;
};

}  // namespace vx
