/*
 * Runs one quest step as a row of stages. The stored progress picks the stage:
 * UpdateQuestStepProgress closes the one on show, then either enters the next through
 * SetProgressComponentIndex or ends the step. Map events switch the stage's groups by the player's
 * place, register them for culling and set one marker per navigation target. The cached world,
 * room and floor tell whether a show has to register again. Init must come before StartQuest,
 * since progress lives in the record that Init stores.
 */
#include "quest/driver/BaseQuestStep.h"

#include <algorithm>

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "quest/driver/GameObjectQuest.h"
#include "quest/driver/QuestHandler.h"
#include "ui/markers/OffscreenMarker.h"
#include "world/npc/NpcController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

ICullingTransform* Culled(NpcController* npc, GameObjectQuest* object) {
    if (npc) return npc;
    return object;
}

// Null while there is no gameplay scene, so a step can be enabled, disabled or completed without
// one and just skips the map work.
WorldMapController* Maps() {
    if (!GameplaySceneManager::CheckIfExist()) return nullptr;
    return GameplaySceneManager::Instance()->worldMapController.Get();
}

// Clears both lists, because the caller knows the object but not whether it was last registered
// outdoors or in a room.
void RemoveFromCulling(NpcController* npc, GameObjectQuest* object) {
    ICullingTransform* culled = Culled(npc, object);
    WorldMapController* maps = Maps();
    if (!culled || !maps) return;
    maps->mainMapController->RemoveCullingTransInWorldMap(*culled);
    maps->indoorMapController->RemoveCullingTransInIndoorMap(*culled);
}

/// The map's list keeps one entry per registration and drops one per removal, so a second entry would outlive the
/// object. Taking it out first keeps at most one.
void AddToOutdoorCulling(NpcController* npc, GameObjectQuest* object) {
    ICullingTransform* culled = Culled(npc, object);
    WorldMapController* maps = Maps();
    if (!culled || !maps) return;
    maps->mainMapController->RemoveCullingTransInWorldMap(*culled);
    maps->mainMapController->AddCullingTransInWorldMap(*culled);
}

void AddToIndoorCulling(NpcController* npc, GameObjectQuest* object) {
    ICullingTransform* culled = Culled(npc, object);
    WorldMapController* maps = Maps();
    if (!culled || !maps) return;
    maps->indoorMapController->RemoveCullingTransInIndoorMap(*culled);
    maps->indoorMapController->AddCullingTransInIndoorMap(*culled);
}

// The floor counts only indoors: world 0, room -1, layer -1 passes, while world 0, room 3, layer
// -1 fails the last check.
void ExpectPlace(int world, int room, int layer) {
    Expect(world >= 0, "a group needs a world");
    Expect(room >= -1, "a group's room is -1 outdoors or a room's id");
    Expect(room == -1 || layer >= 0, "a group indoors needs its floor");
}

}  // namespace

void BaseQuestStep::Describe(Fields& f) {
    f.Require("offscreenMarkerPrefab", offscreenMarkerPrefab);
    f.Require("offscreenMarkerContainer", offscreenMarkerContainer);
    f.Add("npcsInQuestStep", npcsInQuestStep);
    f.Add("gameObjectsInQuestStep", gameObjectsInQuestStep);
    f.Add("customInits", customInits);
    f.Require("progressComponents", progressComponents);
    f.Add("worldComponentsAfterComplete", worldComponentsAfterComplete);
    f.Operation("NextQuestStepProgress", this, &BaseQuestStep::NextQuestStepProgress);
    f.Operation("CompleteQuestStep", this, &BaseQuestStep::CompleteQuestStep);
}

// Every NPC or object that a stage names must also be in the step's own lists, because the reset
// before the first stage and the culling removal at completion walk only those lists. One missing
// there could stay visible or registered.
void BaseQuestStep::Validate() const {
    // The driver takes the first it finds; a second would never be started.
    const auto steps = std::ranges::count_if(GetObject().Components(), [](const auto& component) {
        return dynamic_cast<const BaseQuestStep*>(component.get()) != nullptr;
    });
    Expect(steps == 1, "a step's template carries one step component, not {}", steps);
    Expect(!progressComponents.empty(), "a step needs a stage");
    const auto listed = [](const auto& list, const auto& entry) {
        return std::ranges::find(list, entry) != list.end();
    };
    for (int stage = 0; stage < TotalQuestProgress(); ++stage) {
        for (const QuestStepCustomComponent& group : progressComponents[stage].customComponents) {
            ExpectPlace(group.targetWorldID, group.targetIndoorID, group.targetIndoorLayer);
            for (const QuestStepNPCCustom& npc : group.npcCustomComponents) {
                Expect(static_cast<bool>(npc.npcQuest), "stage {} names an NPC that is not there", stage);
                Expect(listed(npcsInQuestStep, npc.npcQuest), "stage {}: {} is not in npcsInQuestStep", stage,
                       npc.npcQuest->GetObject().FullName());
                Expect(!npc.isNavigate || static_cast<bool>(npc.minimapTransform),
                       "stage {}: a navigated NPC needs its minimapTransform", stage);
                // The marker stands over the NPC's own point, which only the quest NPC kinds have.
                Expect(!npc.isNavigate || npc.npcQuest->GetNavigateTransform() != nullptr,
                       "stage {}: the navigated NPC {} needs its indicatorPosition", stage,
                       npc.npcQuest->GetObject().FullName());
            }
            for (const QuestStepGameObjectCustom& object : group.gameObjectCustomComponents) {
                Expect(static_cast<bool>(object.gameObject), "stage {} names an object that is not there", stage);
                Expect(listed(gameObjectsInQuestStep, object.gameObject),
                       "stage {}: {} is not in gameObjectsInQuestStep", stage,
                       object.gameObject->GetObject().FullName());
                Expect(!object.isNavigate || static_cast<bool>(object.minimapTransform),
                       "stage {}: a navigated object needs its minimapTransform", stage);
            }
        }
        for (const QuestStepWorldComponent& world : progressComponents[stage].worldComponents)
            ExpectPlace(world.targetWorldID, world.targetIndoorID, world.targetIndoorLayer);
    }
    for (const QuestStepWorldComponent& world : worldComponentsAfterComplete)
        ExpectPlace(world.targetWorldID, world.targetIndoorID, world.targetIndoorLayer);
}

void BaseQuestStep::ExpectOutdoors(std::string_view what) const {
    for (int stage = 0; stage < TotalQuestProgress(); ++stage) {
        for (const QuestStepCustomComponent& group : progressComponents[stage].customComponents)
            Expect(!group.NeedToBeIndoor(), "{} plays outdoors, but a group of stage {} is in a room", what, stage);
    }
}

// Searches the template breadth first and fails if no object passes. A match sits directly under
// an active screen-space canvas, and anchors from 0 to 1 with no size offset make it fill that
// canvas exactly.
void BaseQuestStep::ExpectTouchBlocker(std::string_view what) const {
    const auto blocks = [](const Object& object) {
        const auto* rect = object.Get<RectTransform>();
        const auto* graphic = object.Get<Graphic>();
        const Object* parent = object.Parent();
        const auto* canvas = parent ? parent->Get<Canvas>() : nullptr;
        return object.IsActive() && rect && graphic && graphic->touchTarget && canvas &&
               canvas->space == CanvasSpace::Screen && parent->IsActive() &&
               rect->Anchors() == Rect{Vec2(0), Vec2(1)} && rect->SizeDelta() == Vec2(0);
    };
    std::vector<const Object*> objects{&GetObject()};
    // The list grows inside the loop, so it goes by index; push_back may move the elements and
    // invalidate iterators.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (blocks(*objects[i])) return;
        for (const auto& child : objects[i]->Children()) objects.push_back(child.get());
    }
    Fail("{} needs a full-screen touch blocker on a canvas of its own, such as ui/kit/blocker", what);
}

// Looks at start events alone and gives the lowest match: if stages 1 and 3 both call the
// operation, the answer is 1.
int BaseQuestStep::StageStarting(std::string_view operation) const {
    for (int stage = 0; stage < TotalQuestProgress(); ++stage) {
        if (progressComponents[stage].onComponentEventStart.Calls(operation)) return stage;
    }
    return -1;
}

int BaseQuestStep::QuestID() const {
    return _questDataRuntime->questId;
}

int BaseQuestStep::QuestStepProgress() const {
    return _questDataRuntime->questStep.questStepProgress;
}

QuestType BaseQuestStep::GetQuestType() const {
    return _questDataRuntime->questType;
}

std::vector<bool>& BaseQuestStep::QuestStepBitDigits() {
    return _questDataRuntime->questStep.questStepDigits;
}

// Compares the record itself, not its id. The null check comes first so that a step before Init
// cannot match an equally empty answer.
bool BaseQuestStep::IsNavigated() const {
    return _questDataRuntime && QuestData().GetCurrentNavigateQuest() == _questDataRuntime;
}

void BaseQuestStep::OnEnable() {
    QuestHandler::OnChangedQuestStepNavigate().Add(this, &BaseQuestStep::OnChangedQuestStepNavigate);
    if (WorldMapController* maps = Maps()) {
        maps->OnShowMap.Add(this, &BaseQuestStep::OnShowMainMap);
        maps->OnShowIndoorMap.Add(this, &BaseQuestStep::OnShowIndoorMap);
        maps->OnShowBattleMap.Add(this, &BaseQuestStep::OnShowBattleMap);
        maps->OnHideAllMap.Add(this, &BaseQuestStep::OnHideAllMap);
    }
}

// Mirrors OnEnable. The navigation event is reached through the class, not the scene, so its
// handler is removed even when the gameplay scene is already gone.
void BaseQuestStep::OnDisable() {
    QuestHandler::OnChangedQuestStepNavigate().Remove(this, &BaseQuestStep::OnChangedQuestStepNavigate);
    if (WorldMapController* maps = Maps()) {
        maps->OnShowMap.Remove(this, &BaseQuestStep::OnShowMainMap);
        maps->OnShowIndoorMap.Remove(this, &BaseQuestStep::OnShowIndoorMap);
        maps->OnShowBattleMap.Remove(this, &BaseQuestStep::OnShowBattleMap);
        maps->OnHideAllMap.Remove(this, &BaseQuestStep::OnHideAllMap);
    }
}

// Stores the record before the NPCs and customInits run, so that whatever they call on the step
// finds it. The record is shared, so progress written by the step is seen by its other holders.
void BaseQuestStep::Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) {
    _questDataRuntime = std::move(questDataRuntime);
    _listNavigateCustomComponent.clear();
    _listOffscreenIndicator.clear();
    _questAsset = std::move(questAsset);
    for (const Ref<NpcController>& npc : npcsInQuestStep) npc->InitQuest();
    customInits.Raise();
}

// On the first call no stage is current yet, so no complete event is raised and entering the saved
// stage first switches off all listed NPCs and objects.
void BaseQuestStep::StartQuest() {
    SetQuestStepProgress(QuestStepProgress(), true);
    OnChangedQuestStepNavigate();
}

// The progress is stored as given. It must be 0 or more, since a negative index makes the at() of
// CurrentProgressComponent throw; one at or past the stage count ends the step at the next update.
void BaseQuestStep::SetQuestStepProgress(int progress, bool update) {
    if (_isCompleting) return;
    _questDataRuntime->questStep.questStepProgress = progress;
    if (update) UpdateQuestStepProgress();
}

// From stage 0, two calls without update and a third with it store 3. Only stage 0, the one on
// show, gets its complete event; stages 1 and 2 are never entered.
void BaseQuestStep::NextQuestStepProgress(bool update) {
    if (_isCompleting) return;
    ++_questDataRuntime->questStep.questStepProgress;
    if (update) UpdateQuestStepProgress();
}

void BaseQuestStep::UpdateQuestStepProgress() {
    if (_isCompleting) return;
    if (IsInStage()) CurrentProgressComponent().onComponentEventComplete.Raise();
    // Read after the complete event, so a handler that stored another progress decides what comes
    // next. With three stages, progress 2 enters the last one and progress 3 completes the step.
    const int progress = QuestStepProgress();
    if (progress < TotalQuestProgress()) {
        SetProgressComponentIndex(progress);
    } else {
        CompleteQuestStep();
    }
}

void BaseQuestStep::SetProgressComponentIndex(int index) {
    // Before the first stage there is nothing to undo, so all listed members go off, whatever
    // state the template left them in. Later it is enough to undo the groups of the stage being
    // left, which also takes them off the culling lists.
    if (!IsInStage()) {
        for (const Ref<NpcController>& npc : npcsInQuestStep) {
            npc->SetVisible(false);
            npc->SetCulling(false);
            npc->SetFirstNavigate(false);
        }
        for (const Ref<GameObjectQuest>& object : gameObjectsInQuestStep) {
            object->SetActive(false);
            object->SetFirstNavigate(false);
        }
    } else {
        for (const QuestStepCustomComponent& group : CurrentProgressComponent().customComponents)
            group.SetComponenetOff(RemoveFromCulling);
    }
    _listNavigateCustomComponent.clear();
    HideMarkers();
    _currentProgressComponentIndex = index;
    // The culling lists are filled again for the new stage's objects at the next show of each map.
    _currentWorldID = _currentIndoorID = _currentIndoorLayer = -1;

    const QuestStepComponent& stage = CurrentProgressComponent();
    const GameplaySceneManager* scene =
        GameplaySceneManager::CheckIfExist() ? GameplaySceneManager::Instance().Get() : nullptr;
    stage.StartCurrentQuestProgress(TransformData().currentWorldID, scene ? scene->CacheIndoorWorldIndex() : -1,
                                    scene ? scene->CacheIndoorIndoorIndex() : -1,
                                    scene ? scene->CacheIndoorIndoorLayer() : -1);
    // A start event may already have ended the step.
    if (_isCompleting) return;
    _listNavigateCustomComponent = stage.GetListNavigateComponent();

    if (!_listNavigateCustomComponent.empty()) {
        // Markers are kept between stages and only added: after a stage with one target, one with
        // three spawns two more, and a later one with two spawns none. So each target index has a
        // marker, as Marker(i) requires.
        while (_listOffscreenIndicator.size() < _listNavigateCustomComponent.size()) {
            OffscreenMarker& marker = Pool::Spawn(offscreenMarkerPrefab, offscreenMarkerContainer.Get());
            marker.SetActive(false);
            _listOffscreenIndicator.emplace_back(marker);
        }
        for (int i = 0; i < std::ssize(_listNavigateCustomComponent); ++i) {
            // The index handed over here comes back in OnChangedIndicator, so target i and marker
            // i have to keep the same position.
            _listNavigateCustomComponent[i].InitNavigateQuest(i, Guard([this](int id) { OnChangedIndicator(id); }));
        }
    }
    // Shows the new stage at once on the map the player is on, instead of waiting for the next map
    // event.
    if (GameplaySceneManager::IsInHouse()) {
        OnShowIndoorMap();
    } else {
        OnShowMainMap();
    }
}

void BaseQuestStep::OnShowMainMap() {
    if (_isCompleting) return;
    const int world = TransformData().currentWorldID;
    if (IsInStage()) {
        const QuestStepComponent& stage = CurrentProgressComponent();
        stage.onShowMainMapEvent.Raise();
        // Entering a stage sets the cache to -1, so the first show in world 2 registers and a
        // second one there does not. The groups are still switched on and their events raised,
        // only with an empty OnSwitch.
        const bool registers = _currentWorldID != world;
        for (const QuestStepCustomComponent& group : stage.customComponents) {
            if (!group.NeedToBeIndoor() && group.IsMatchWorld(world)) {
                group.SetComponentOn(registers ? AddToOutdoorCulling : QuestStepCustomComponent::OnSwitch{});
                group.InvokeEventComponent();
            } else {
                group.SetComponenetOff({});
            }
        }
        if (IsNavigated()) {
            for (int i = 0; i < std::ssize(_listNavigateCustomComponent); ++i) {
                if (_listNavigateCustomComponent[i].IsNavigate()) {
                    _listNavigateCustomComponent[i].SetNavigateQuestOnMainMap(world, Marker(i));
                } else {
                    Marker(i).SetActive(false);
                }
            }
        }
    }
    // Written last, as the code above compares with the previous place. Clearing the room and
    // floor makes even the same room register again on the next visit.
    _currentWorldID = world;
    _currentIndoorID = _currentIndoorLayer = -1;
}

// Indoor counterpart of OnShowMainMap. It leaves _currentWorldID alone, so going from world 1 into
// a room and back to world 1 does not register the outdoor groups a second time.
void BaseQuestStep::OnShowIndoorMap() {
    if (_isCompleting) return;
    const TransformDataRuntime& at = TransformData();
    if (IsInStage()) {
        const QuestStepComponent& stage = CurrentProgressComponent();
        stage.onShowIndoorMapEvent.Raise();
        // Another room or floor empties the indoor list; the same one keeps it.
        const bool registers = _currentIndoorID != at.currentIndoorID || _currentIndoorLayer != at.currentIndoorLayer;
        for (const QuestStepCustomComponent& group : stage.customComponents) {
            if (group.NeedToBeIndoor() &&
                group.IsMatchIndoor(at.currentWorldID, at.currentIndoorID, at.currentIndoorLayer)) {
                group.SetComponentOn(registers ? AddToIndoorCulling : QuestStepCustomComponent::OnSwitch{});
                group.InvokeEventComponent();
            } else {
                group.SetComponenetOff({});
            }
        }
        if (IsNavigated()) {
            for (int i = 0; i < std::ssize(_listNavigateCustomComponent); ++i) {
                if (_listNavigateCustomComponent[i].IsNavigate()) {
                    _listNavigateCustomComponent[i].SetNavigateQuestInIndoorMap(at.currentWorldID, at.currentIndoorID,
                                                                                at.currentIndoorLayer, Marker(i));
                } else {
                    Marker(i).SetActive(false);
                }
            }
        }
    }
    _currentIndoorID = at.currentIndoorID;
    _currentIndoorLayer = at.currentIndoorLayer;
}

// No group is matched to a battle, so after the event all of them go off, markers included, until
// the next show of a map.
void BaseQuestStep::OnShowBattleMap() {
    if (_isCompleting || !IsInStage()) return;
    CurrentProgressComponent().onShowBattleMapEvent.Raise();
    OnHideAllMap();
}

// Switches the groups off but leaves the culling lists and the cached place as they are, so a
// return to the same place can skip registering.
void BaseQuestStep::OnHideAllMap() {
    if (_isCompleting || !IsInStage()) return;
    for (const QuestStepCustomComponent& group : CurrentProgressComponent().customComponents)
        group.SetComponenetOff({});
    HideMarkers();
}

void BaseQuestStep::OnChangedQuestStepNavigate() {
    if (_isCompleting) return;
    ResumeIndicator();
}

// Updates the markers alone: a change of the navigated quest does not move the player, so no stage
// event is raised and no group is switched.
void BaseQuestStep::ResumeIndicator() {
    if (!IsNavigated()) return HideMarkers();
    const TransformDataRuntime& at = TransformData();
    for (int i = 0; i < std::ssize(_listNavigateCustomComponent); ++i) {
        const NavigateCustomComponent& target = _listNavigateCustomComponent[i];
        if (!target.IsNavigate()) {
            Marker(i).SetActive(false);
        } else if (GameplaySceneManager::IsInHouse()) {
            target.SetNavigateQuestInIndoorMap(at.currentWorldID, at.currentIndoorID, at.currentIndoorLayer, Marker(i));
        } else {
            target.SetNavigateQuestOnMainMap(at.currentWorldID, Marker(i));
        }
    }
}

// Called by a target whose navigate flag changed. Objects keep the index of the stage that last
// set it, hence the range check: 2 means nothing once the list holds one target. During a start
// event the list is empty, so a change made there returns here and the marker is left to the show
// that follows.
void BaseQuestStep::OnChangedIndicator(int id) {
    if (_isCompleting || id < 0 || id >= std::ssize(_listNavigateCustomComponent)) return;
    Marker(id).SetActive(_listNavigateCustomComponent[id].IsNavigate());
}

void BaseQuestStep::HideMarkers() const {
    for (const Ref<OffscreenMarker>& marker : _listOffscreenIndicator) {
        if (marker) marker->SetActive(false);
    }
}

Object& BaseQuestStep::Marker(int i) const {
    return _listOffscreenIndicator.at(i)->GetObject();
}

void BaseQuestStep::CompleteQuestStep() {
    if (_isCompleting) return;
    // Set before anything is taken down, so that progress calls and map events arriving during the
    // fade find the step closed.
    _isCompleting = true;
    for (const Ref<OffscreenMarker>& marker : _listOffscreenIndicator) {
        if (marker) Pool::Despawn(marker->GetObject());
    }
    _listOffscreenIndicator.clear();
    // Covers every listed member, not just the current stage's, so that the culling lists keep
    // nothing of a step that is about to go.
    for (const Ref<NpcController>& npc : npcsInQuestStep) RemoveFromCulling(npc.Get(), nullptr);
    for (const Ref<GameObjectQuest>& object : gameObjectsInQuestStep) RemoveFromCulling(nullptr, object.Get());
    const Ref<BaseQuestStep> self = this;
    // The step may be gone by the time the fade runs this, so the lambda holds a checked reference
    // instead of the raw pointer. In that case an already completed handle lets the fade go on.
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade([self] {
        if (!self) {
            const AsyncHandle done = MakeAsyncHandle();
            done->Complete();
            return done;
        }
        return QuestHandler::CompleteQuestStep(*self);
    });
}

void BaseQuestStep::AfterCompleteQuestStep() {
    const GameplaySceneManager* scene =
        GameplaySceneManager::CheckIfExist() ? GameplaySceneManager::Instance().Get() : nullptr;
    for (const QuestStepWorldComponent& world : worldComponentsAfterComplete) {
        world.SetQuestStepProgress(TransformData().currentWorldID, scene ? scene->CacheIndoorWorldIndex() : -1,
                                   scene ? scene->CacheIndoorIndoorIndex() : -1,
                                   scene ? scene->CacheIndoorIndoorLayer() : -1);
    }
}

// The lone co_return makes this a coroutine that ends at once, so the driver can await a step that
// has nothing to wait for.
Routine BaseQuestStep::TaskAfterCompleteQuestStep() {
    co_return;
}

}  // namespace vx
