#pragma once

#include <functional>
#include <memory>

#include "base/Error.h"
#include "core/save/records/PlacedRecords.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Event.h"
#include "quest/driver/BaseQuestStep.h"
#include "world/npc/PatrolPath.h"

namespace vx {

/// What every NPC of a quest step adds to its kind. It has no layout record: its template holds what a map's record
/// would say, and each load of the step starts it from a fresh state that is never saved. The step switches it for
/// each stage, shows it with its map and points its markers at `indicatorPosition`.
template <class Kind>
class QuestNpc : public Kind {
public:
    /// Where the step's marker points.
    Ref<Object> indicatorPosition;

    void Describe(Fields& f) override {
        Kind::Describe(f);
        f.Add("id", layout.id);
        f.Add("monsterID", layout.monsterID);
        f.Add("data", layout.npcDataConfig);
        f.Add("giftType", layout.giftType);
        f.Add("missionType", layout.missionType);
        f.Add("miniGame", layout.miniGame);
        f.Add("miniGameKey", layout.miniGameKey);
        f.Add("monsterGiftId", layout.monsterGiftId);
        f.Add("surfing", layout.surfing);
        f.Add("center", layout.center);
        f.Add("size", layout.size);
        f.Add("beginRadius", layout.beginRadius);
        f.Add("endRadius", layout.endRadius);
        f.Add("fallbackVector", layout.fallbackVector);
        f.Add("indicatorPosition", indicatorPosition);
    }

    void Validate() const override {
        const PatrolPath* path = this->GetObject().template GetInChildren<PatrolPath>();
        Expect(path != nullptr, "a quest NPC needs a PatrolPath child");
        Expect(path->GetObject().Find(PatrolPath::WAYPOINT) != nullptr, "a quest NPC's path needs a waypoint");
        Expect(layout.monsterID >= -1, "monsterID is -1 for no companion");
        Expect(layout.npcDataConfig.localModelScale != Vec3(0), "a quest NPC's data needs its localModelScale");
    }

    void SetVisible(bool val) override { this->SetVISIBLE(val); }
    void SetCulling(bool val) override { _isCulling = val; }
    bool IsCulling() const override { return _isCulling && Kind::IsCulling(); }
    void InitNavigate(int indicatorID, std::function<void(int)> onChangedNavigate) override {
        NavigateIndex() = indicatorID;
        OnChangedNavigate() = std::move(onChangedNavigate);
    }
    void SetFirstNavigate(bool val) override { _isNavigate = val; }
    bool IsNavigate() const override { return _isNavigate; }
    void SetNavigate(bool val) override {
        _isNavigate = val;
        if (OnChangedNavigate()) OnChangedNavigate()(NavigateIndex());
    }
    Object* GetNavigateTransform() const override { return indicatorPosition.Get(); }
    bool HasSavedState() const override { return false; }
    /// What its template says, as a map's record would.
    const NPCDataConfig& Layout() const { return layout; }

protected:
    /// What a map's record would say of it.
    NPCDataConfig layout;
    bool _isCulling = false;
    bool _isNavigate = false;

    /// The marker index and the callback that `InitNavigate` hands over; each variant keeps them in fields of its
    /// own.
    virtual int& NavigateIndex() = 0;
    virtual std::function<void(int)>& OnChangedNavigate() = 0;

    /// A fresh state, and the kind's own set-up from the template's data: path, trigger and body.
    void InitFromTemplate() {
        this->id = layout.id;
        this->giftType = layout.giftType;
        this->monsterID = layout.monsterID;
        this->missionType = layout.missionType;
        this->surfing = layout.surfing;
        this->npcDataRuntime = std::make_shared<NPCDataRuntime>();
        this->npcDataRuntime->id = layout.id;
        this->npcDataRuntime->hasInit = true;
        this->SetVISIBLE(true);
        NPCDataConfig record = layout;
        record.localPosition = this->GetObject().LocalPosition();
        record.localEulerAngles = this->GetObject().LocalEuler();
        // The template's path keeps its own waypoints and settings.
        if (const PatrolPath* path = this->GetObject().template GetInChildren<PatrolPath>()) {
            record.patrolPathData = {.patrolPathMode = path->patrolPathMode,
                                     .waitTime = path->waitTime,
                                     .disappearTime = path->disappearTime};
        }
        Kind::Init(record);
    }

    /// The trigger of the kind, as a quest NPC must carry it.
    template <class Volume>
    void ExpectTrigger(std::string_view what) const {
        Expect(this->GetObject().template GetInChildren<Volume>() != nullptr,
               "{} needs a {} trigger among its children", this->GetObject().FullName(), what);
    }
    void ExpectLines(const std::vector<std::string>& lines, std::string_view name) const {
        Expect(!lines.empty(), "{}: {} is empty", this->GetObject().FullName(), name);
    }
    /// False where the player's starter chooses its creature.
    virtual bool TakesRosterFromData() const { return true; }
    void ExpectRoster() const {
        Expect(!TakesRosterFromData() || !layout.npcDataConfig.monsters.empty(), "{} needs its data.monsters",
               this->GetObject().FullName());
    }
    /// An NPC whose events move its step on needs a stage that lets it act, or the step could never end: one that
    /// names it with `canInteract` and, to be fought, with `canPass` false.
    void ExpectAStageLetsItAct(const Event& progress, bool toBeFought) const {
        const Object* parent = this->GetObject().Parent();
        const BaseQuestStep* step = parent ? parent->template GetInParents<BaseQuestStep>() : nullptr;
        if (!step || !progress.HasListeners()) return;
        for (const QuestStepComponent& stage : step->progressComponents) {
            for (const QuestStepCustomComponent& group : stage.customComponents) {
                for (const QuestStepNPCCustom& entry : group.npcCustomComponents) {
                    if (entry.npcQuest.Get() == this && entry.canInteract && !(toBeFought && entry.canPass)) return;
                }
            }
        }
        Expect(false, "no stage lets {} {}: give one canInteract true{}", this->GetObject().FullName(),
               toBeFought ? "be fought" : "act", toBeFought ? " and canPass false" : "");
    }
    /// The player's victory is the NPC's lost fight: only that may move the step on.
    static void ExpectOnlyTheLossProgresses(const Event& onWinFight, const Event& onLoseFight) {
        for (const std::string& operation : onWinFight.Operations()) {
            Expect(operation != "NextQuestStepProgress" && operation != "CompleteQuestStep" &&
                       !onLoseFight.Calls(operation),
                   "onWinFight is raised when the player loses or runs away, so it must not call {}", operation);
        }
    }
};

}  // namespace vx
