/*
 * Drives the main story from the saved record: InitAsync loads the current step without starting
 * it, StartQuests starts it, and CompleteQuestStep replaces it with what follows. Completion first
 * moves the saved record on, then starts one of three routines: next step, next quest or end of
 * story. Each retires the old step through EndStep, and the first two load the new one through
 * LoadStep. The live steps and the callbacks sit in one shared State, and the returned handle
 * completes when the swap is over.
 */
#include "quest/driver/QuestHandler.h"

#include <algorithm>

#include "core/data/AddressableAssetManager.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/Service.h"
#include "quest/driver/BaseQuestStep.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestItemDataAssetSO.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::QuestHandler {
namespace {

// The longer wait comes just before a routine completes its handle, the shorter one between the
// stages of a swap.
constexpr double SETTLE_SECONDS = 0.03;
constexpr double BREATH_SECONDS = 0.005;

struct State {
    Callbacks<> navigateChanged;
    Callbacks<> notifyChanged;
    Callbacks<> stepCompleted;
    Callbacks<> questCompleted;
    std::vector<Ref<BaseQuestStep>> steps;
};

State& Driver() {
    return Service<State>();
}

const QuestItemDataAssetSO* QuestOf(const QuestDataRuntime& record) {
    return QuestDataAsset().GetMainQuest(record.questId);
}

/// Null, logged, when the record names a step that the story lacks.
const QuestStepAsset* StepOf(const QuestDataRuntime& record) {
    const QuestItemDataAssetSO* quest = QuestOf(record);
    const int step = record.questStep.questStepID;
    if (!quest || step < 0 || step >= quest->TotalStep()) {
        Log::Error("The saved quest {} has no step {}", record.questId, step);
        return nullptr;
    }
    return &quest->questStepDataConfigs[step];
}

/// Loads the record's step, makes its object and calls Init, and StartQuest when asked. Null when it cannot.
Task<BaseQuestStep*> LoadStep(std::shared_ptr<QuestDataRuntime> record, bool start) {
    // Written into the shared record itself, so the step that gets the record in Init never meets
    // a negative progress.
    if (record->questStep.questStepProgress < 0) record->questStep.questStepProgress = 0;
    const QuestStepAsset* step = StepOf(*record);
    if (!step) co_return nullptr;
    const Template<BaseQuestStep> reference = step->assetReference;
    // The loaded template is handed to the step in Init, because EndStep later needs it for the
    // unload.
    const Template<BaseQuestStep> loaded = co_await AddressableAssetManager::LoadAssetAsync(reference);
    if (!loaded) {
        Log::Error("The step {} of quest {} could not be loaded", record->questStep.questStepID, record->questId);
        co_return nullptr;
    }
    // The step hangs under the gameplay scene's object when there is one; otherwise it is made
    // without a parent.
    Object* parent = GameplaySceneManager::CheckIfExist() ? &GameplaySceneManager::Instance()->GetObject() : nullptr;
    Object& instance = Template<>(loaded).Instantiate(parent);
    BaseQuestStep* questStep = instance.Get<BaseQuestStep>();
    if (!questStep) {
        Log::Error("The template {} holds no quest step", loaded.Id());
        // This way out happens after the load, so it must undo both the instance and the template;
        // the earlier ones have nothing to give back.
        instance.Destroy();
        AddressableAssetManager::UnloadAsset(loaded);
        co_return nullptr;
    }
    // Init comes before StartQuest, so the step has its record and template when it starts.
    questStep->Init(record, loaded);
    if (start) questStep->StartQuest();
    co_return questStep;
}

// Takes the step off the list only; its object lives on until EndStep destroys it.
void RemoveStep(const BaseQuestStep& step) {
    std::erase_if(Driver().steps, [&](const Ref<BaseQuestStep>& listed) { return listed.Get() == &step; });
}

/// The step has run its last hooks: it goes, with its template.
Routine EndStep(Ref<BaseQuestStep> oldQuestStep) {
    if (!oldQuestStep) co_return;
    oldQuestStep->AfterCompleteQuestStep();
    co_await oldQuestStep->TaskAfterCompleteQuestStep();
    // Checked again because the object may have been destroyed while the step's own task was
    // awaited.
    if (!oldQuestStep) co_return;
    // The template is read from the step, so this must come before Destroy.
    AddressableAssetManager::UnloadAsset(oldQuestStep->QuestAsset());
    oldQuestStep->GetObject().Destroy();
}

// LoadStep gives null when it fails, and such a result must not enter the list.
void Append(BaseQuestStep* step) {
    if (step) Driver().steps.emplace_back(step);
}

// The field ammountOrExpiredMin has two readings: a count for most kinds, a lifetime in minutes
// for equipment.
void AddQuestReward(const std::vector<QuestItemRewardDataConfig>& questItemRewardConfigs) {
    for (const QuestItemRewardDataConfig& reward : questItemRewardConfigs) {
        if (reward.isMonster) {
            UserData().AddMonster(reward.assetID, reward.ammountOrExpiredMin, true);
            continue;
        }
        switch (reward.bagAssetType) {
            case BagAssetType::Item: BagData().AddItem(reward.assetID, reward.ammountOrExpiredMin); break;
            case BagAssetType::Equipment:
                // For equipment, 0 passes false with an empty time span, while 60 passes true with
                // one hour.
                BagData().AddEquipment(reward.assetID, reward.ammountOrExpiredMin != 0,
                                       TimeSpan::FromMinutes(reward.ammountOrExpiredMin));
                break;
            case BagAssetType::Coin: UserData().AddCoin(reward.ammountOrExpiredMin, ""); break;
            case BagAssetType::Diamond: UserData().AddDiamond(reward.ammountOrExpiredMin, ""); break;
            case BagAssetType::Food: UserData().AddFood(reward.ammountOrExpiredMin, ""); break;
            case BagAssetType::Egg: break;
        }
    }
}

/// Shows a finished quest's rewards, and grants them.
void PayQuest(const QuestItemDataAssetSO* quest) {
    if (!quest) return;
    const auto items = quest->GetCollectRewardPopupItem();
    // A quest whose popup list is empty returns here, before the grant as well.
    if (items.empty()) return;
    // What is shown must not stop what is granted, nor the fade that waits for the swap.
    Log::Catch("showing a quest's rewards", [&] {
        if (const Ref<GuiManager> gui = GuiManager::Instance()) gui->collectionPopup->Show(items);
    });
    AddQuestReward(quest->questItemRewardConfigs);
}

// The step is loaded but not started, which is left to StartQuests. With no current quest or a
// failed load, the handle still completes after the wait.
Routine AsyncInit(AsyncHandle operation) {
    if (const auto record = QuestData().GetCurrentMainQuest(QuestDataAsset().TotalMainQuest())) {
        BaseQuestStep* step = co_await LoadStep(record, false);
        if (step) {
            Append(step);
            SetNavigateQuest(record);
            FirebaseManager::Instance()->Event_StartQuest(record->questId, record->questStep.questStepID);
        }
    }
    co_await RealSeconds(SETTLE_SECONDS);
    operation->Complete();
}

Routine AsyncInitNextMainQuestStep(AsyncHandle operation, std::shared_ptr<QuestDataRuntime> record,
                                   Ref<BaseQuestStep> oldQuestStep) {
    // CompleteQuestStep has already moved the record on, so it names the new step: at 3, the one
    // just finished is 2.
    const int finishedStep = record->questStep.questStepID - 1;
    co_await EndStep(oldQuestStep);
    operation->SetProgress(0.5f);
    co_await RealSeconds(BREATH_SECONDS);
    // The old step is gone by now, so two steps of the story are not alive together. The new one
    // is started at once, unlike in AsyncInit.
    BaseQuestStep* step = co_await LoadStep(record, true);
    operation->SetProgress(0.9f);
    co_await RealSeconds(BREATH_SECONDS);
    Append(step);
    FirebaseManager::Instance()->Event_EndQuest(record->questId, finishedStep);
    FirebaseManager::Instance()->Event_StartQuest(record->questId, record->questStep.questStepID);
    co_await RealSeconds(SETTLE_SECONDS);
    operation->Complete();
}

Routine AsyncInitNextMainQuest(AsyncHandle operation, std::shared_ptr<QuestDataRuntime> record,
                               Ref<BaseQuestStep> oldQuestStep) {
    const int finishedStep = record->questStep.questStepID - 1;
    // The record still names the finished quest, so its rewards are found through it; the next
    // quest is read from the save further down.
    PayQuest(QuestOf(*record));
    operation->SetProgress(0.333f);
    co_await RealSeconds(BREATH_SECONDS);
    co_await EndStep(oldQuestStep);
    operation->SetProgress(0.666f);
    co_await RealSeconds(BREATH_SECONDS);
    // Asks the save again, since CompleteCurrentMainQuest has moved it on. This is a different
    // quest's record from the one passed in, which still serves the end event below.
    const auto next = QuestData().GetCurrentMainQuest(QuestDataAsset().TotalMainQuest());
    BaseQuestStep* step = next ? co_await LoadStep(next, true) : nullptr;
    operation->SetProgress(0.9f);
    co_await RealSeconds(BREATH_SECONDS);
    // The markers turn to the next quest even if its step failed to load; a null here clears them.
    SetNavigateQuest(next);
    if (next) FirebaseManager::Instance()->Event_StartQuest(next->questId, 0);
    Append(step);
    // Raised again although SetNavigateQuest did so above: the new step has joined the list only
    // since then, and listeners may read that list.
    Driver().navigateChanged.Raise();
    OtherData().notifyQuest = true;
    Driver().notifyChanged.Raise();
    FirebaseManager::Instance()->Event_EndQuest(record->questId, finishedStep);
    co_await RealSeconds(SETTLE_SECONDS);
    operation->Complete();
}

// The last quest pays like any other, but nothing is loaded after it and the markers are cleared.
Routine AsyncInitCompleteAllMainQuest(AsyncHandle operation, std::shared_ptr<QuestDataRuntime> record,
                                      Ref<BaseQuestStep> oldQuestStep) {
    PayQuest(QuestOf(*record));
    operation->SetProgress(0.5f);
    co_await RealSeconds(BREATH_SECONDS);
    co_await EndStep(oldQuestStep);
    operation->SetProgress(0.9f);
    co_await RealSeconds(BREATH_SECONDS);
    SetNavigateQuest(nullptr);
    co_await RealSeconds(SETTLE_SECONDS);
    operation->Complete();
}

}  // namespace

Callbacks<>& OnChangedQuestStepNavigate() {
    return Driver().navigateChanged;
}

Callbacks<>& OnNotifyQuestChanged() {
    return Driver().notifyChanged;
}

Callbacks<>& OnCompleteQuestStep() {
    return Driver().stepCompleted;
}

Callbacks<>& OnCompleteQuest() {
    return Driver().questCompleted;
}

// Drops references whose object is gone before handing out the list. The result is the live list,
// so a caller that may complete a step while looping needs a copy.
const std::vector<Ref<BaseQuestStep>>& ListCurrentQuestStep() {
    std::erase_if(Driver().steps, [](const Ref<BaseQuestStep>& step) { return !step; });
    return Driver().steps;
}

// Without an authored story this gives an empty one with no quests, so callers can ask for totals
// and ids without a null check.
const QuestDataAssetSO& QuestDataAsset() {
    static const QuestDataAssetSO NONE;
    const auto& story = AssetsSO::Instance()->questDataAssetSO;
    return story ? *story : NONE;
}

// Returns at once with a handle to wait on; AsyncInit completes it.
AsyncHandle InitAsync() {
    AsyncHandle operation = MakeAsyncHandle();
    StartTask(AsyncInit(operation));
    return operation;
}

void StartQuests() {
    // A copy: a step that is done at once leaves the list within the loop.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Ref<BaseQuestStep>> steps = ListCurrentQuestStep();
    for (const Ref<BaseQuestStep>& step : steps) {
        if (step) step->StartQuest();
    }
}

AsyncHandle CompleteQuestStep(BaseQuestStep& oldQuestStep) {
    AsyncHandle operation = MakeAsyncHandle();
    const auto record = QuestData().GetCurrentMainQuest(QuestDataAsset().TotalMainQuest());
    // The step must hold the very record that the save calls current, compared by pointer; equal
    // ids in another record do not pass.
    const QuestDataRuntime* own = oldQuestStep.QuestDataRuntimeOf();
    // The fade waits for the operation, so every way out finishes it, and none leaves the step behind.
    if (!record || !own || own->questType != QuestType::Main || own != record.get()) {
        Log::Error("A quest step that is not the current main quest's asked to be completed");
        RemoveStep(oldQuestStep);
        StartTask(EndStep(Ref<BaseQuestStep>(oldQuestStep)));
        operation->Complete();
        return operation;
    }
    const QuestItemDataAssetSO* quest = QuestOf(*record);
    // Off the list before the callbacks below are raised, so that listeners no longer find the
    // finished step among the live ones.
    RemoveStep(oldQuestStep);
    const Ref<BaseQuestStep> old = oldQuestStep;
    // True means that the quest has no step left; the inner call then tells whether another quest
    // follows. With 3 steps, finishing the first two takes the else branch, and finishing the
    // third raises questCompleted instead of stepCompleted.
    if (QuestData().CompleteCurrentMainQuestStep(quest ? quest->TotalStep() : 0)) {
        Driver().questCompleted.Raise();
        if (QuestData().CompleteCurrentMainQuest(QuestDataAsset().TotalMainQuest())) {
            StartTask(AsyncInitNextMainQuest(operation, record, old));
        } else {
            StartTask(AsyncInitCompleteAllMainQuest(operation, record, old));
        }
    } else {
        Driver().stepCompleted.Raise();
        StartTask(AsyncInitNextMainQuestStep(operation, record, old));
    }
    return operation;
}

// The save is changed before the callback is raised, so listeners that read the followed quest get
// the new one. It is raised even when the quest is the same as before.
void SetNavigateQuest(std::shared_ptr<QuestDataRuntime> questDataRuntime) {
    QuestData().SetCurrentNavigateQuest(std::move(questDataRuntime));
    Driver().navigateChanged.Raise();
}

}  // namespace vx::QuestHandler
