#include "quest/driver/QuestHandler.h"

#include "core/save/SavedData.h"
#include "engine/Service.h"
#include "engine/scene/Template.h"
#include "quest/steps/IntroCreateCharacterQuestStep.h"

namespace vx::QuestHandler {
namespace {

struct Events {
    Callbacks<> navigateChanged;
    Callbacks<> notifyChanged;
};

}  // namespace

Callbacks<>& OnChangedQuestStepNavigate() {
    return Service<Events>().navigateChanged;
}

Callbacks<>& OnNotifyQuestChanged() {
    return Service<Events>().notifyChanged;
}

AsyncHandle InitAsync() {
    // TODO(quest): load the steps.
    return {};
}

void StartQuests() {
    // TODO(quest): start the steps. It is the first of them that leads a new player through character creation.
    if (!UserData().hasInit) Template<IntroCreateCharacterQuestStep>("quests/creation").Instantiate().StartCustomize();
}

}  // namespace vx::QuestHandler
