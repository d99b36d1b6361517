#pragma once

#include "core/template/CustomAsyncOperation.h"
#include "engine/scene/Component.h"

namespace vx {

class ContinueScreen;
class CustomizeScreen;

/// Gives a new player a character and a starter, and puts them into the first world.
// TODO(quest): derive from the step base, which will start it, complete it and call the two after-completion steps.
class IntroCreateCharacterQuestStep : public Component {
public:
    Ref<Object> mCamera;
    Ref<CustomizeScreen> customizeScreen;
    Ref<ContinueScreen> continueScreen;

    void Describe(Fields& f) override;
    /// Opens the creator, or the continue screen for a save that already holds a character.
    void StartCustomize();

private:
    void OnCompleteCustomizeCharacter();
    void OnCompleteContinueGame();
    void CompleteQuestStep();
    Routine TaskAfterCompleteQuestStep(AsyncHandle handle);
};

}  // namespace vx
