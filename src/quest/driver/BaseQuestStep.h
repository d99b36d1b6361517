#pragma once

#include <memory>
#include <vector>

#include "core/template/CustomAsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "quest/driver/QuestStepComponent.h"

namespace vx {

class GameObjectQuest;
class NpcController;
class OffscreenMarker;
struct QuestDataRuntime;
enum class QuestType;

/// The live object of one step of a quest, made from its template. The template holds the step's stages: what each
/// shows where, and which of the step's operations its NPCs and objects call. A stage's index is saved as the step's
/// progress, so a restart enters the saved stage again, from its start event.
///
/// Once the last stage is passed the step asks the driver, behind a fade, to go on with the next one. From then on it
/// does nothing more: further progress calls and map events are ignored.
class BaseQuestStep : public Component {
public:
    Template<OffscreenMarker> offscreenMarkerPrefab;
    Ref<Object> offscreenMarkerContainer;
    std::vector<Ref<NpcController>> npcsInQuestStep;
    std::vector<Ref<GameObjectQuest>> gameObjectsInQuestStep;
    /// At the end of Init.
    Event customInits;
    std::vector<QuestStepComponent> progressComponents;
    /// Applied once, after the step is done.
    std::vector<QuestStepWorldComponent> worldComponentsAfterComplete;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// The driver calls these in this order. Overrides call the base.
    virtual void Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset);
    virtual void StartQuest();
    virtual void AfterCompleteQuestStep();
    /// Awaited before the step is destroyed.
    virtual Routine TaskAfterCompleteQuestStep();

    /// Moves to the next stage. Without `update` it only stores it, for UpdateQuestStepProgress to show later.
    void NextQuestStepProgress(bool update);
    void SetQuestStepProgress(int progress, bool update);
    /// Ends the step now. It runs once; later calls do nothing.
    virtual void CompleteQuestStep();
    bool CheckQuestStepComplete(int progress) const { return progress >= TotalQuestProgress(); }

    int TotalQuestProgress() const { return static_cast<int>(progressComponents.size()); }
    /// Null before Init.
    const QuestDataRuntime* QuestDataRuntimeOf() const { return _questDataRuntime.get(); }
    const std::shared_ptr<QuestDataRuntime>& SharedQuestDataRuntime() const { return _questDataRuntime; }
    const Template<BaseQuestStep>& QuestAsset() const { return _questAsset; }
    int QuestID() const;
    int QuestStepProgress() const;
    QuestType GetQuestType() const;
    const std::vector<NavigateCustomComponent>& ListNavigateCustomComponent() const {
        return _listNavigateCustomComponent;
    }
    /// -1 before the first stage.
    int CurrentProgressComponentIndex() const { return _currentProgressComponentIndex; }
    bool IsCompleting() const { return _isCompleting; }
    /// Its quest is the one that the markers lead to.
    bool IsNavigated() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnShowMainMap();
    virtual void OnShowIndoorMap();
    virtual void OnShowBattleMap();
    virtual void OnHideAllMap();
    virtual void SetProgressComponentIndex(int index);
    virtual void OnChangedQuestStepNavigate();

    void UpdateQuestStepProgress();
    const QuestStepComponent& CurrentProgressComponent() const {
        return progressComponents.at(_currentProgressComponentIndex);
    }
    bool IsInStage() const {
        return _currentProgressComponentIndex >= 0 && _currentProgressComponentIndex < TotalQuestProgress();
    }
    std::vector<bool>& QuestStepBitDigits();
    QuestDataRuntime& Record() const { return *_questDataRuntime; }

    /// For the checks of steps that play in the open: every stage's groups are outdoors.
    void ExpectOutdoors(std::string_view what) const;
    /// For the checks of cutscenes that leave the player free: the template covers the screen with an active control
    /// that takes every touch, so that nothing of the home screen starts meanwhile.
    void ExpectTouchBlocker(std::string_view what) const;
    /// The first stage whose start calls that operation, or -1.
    int StageStarting(std::string_view operation) const;

private:
    void OnChangedIndicator(int id);
    void ResumeIndicator();
    void HideMarkers() const;
    /// The marker of target i.
    Object& Marker(int i) const;

    std::shared_ptr<QuestDataRuntime> _questDataRuntime;
    Template<BaseQuestStep> _questAsset;
    int _currentProgressComponentIndex = -1;
    int _currentWorldID = -1;
    int _currentIndoorID = -1;
    int _currentIndoorLayer = -1;
    std::vector<NavigateCustomComponent> _listNavigateCustomComponent;
    std::vector<Ref<OffscreenMarker>> _listOffscreenIndicator;
    bool _isCompleting = false;
};

}  // namespace vx
