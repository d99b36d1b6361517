#pragma once

#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "quest/driver/BaseQuestStep.h"

namespace vx {

class BattleLegendTut;
class Canvas;
class CameraNoise;
class MonsterCanvas;
class Timeline;
class TimelinePlayer;
class VirtualCamera;

/// A scripted fight against a legend in the open world. No battle rule decides it: the boss strikes hard, the player
/// lands two strikes timed on the bonus bar and a skill that finishes it, and the numbers are fixed or drawn from fixed
/// ranges. Its timelines move the creatures; the step adds the effects, numbers, bars, shakes, music and lines, and
/// then moves on a stage. Battles with NPCs stay off from the start of the fight until the step is done.
class BattleCutScene3DStep : public BaseQuestStep {
public:
    static constexpr int OPENING = 0;
    static constexpr int STRIKE = 1;
    static constexpr int SKILL = 2;
    /// Into the strike and skill timelines, when their blows land.
    static constexpr float STRIKE_LANDS = 1.5f;
    static constexpr float SKILL_LANDS = 3;
    static constexpr float SKILL_BLOWS_FROM = 3.5f;

    Ref<TimelinePlayer> playableDirector;
    /// The opening, a strike (played twice) and the skill.
    std::vector<Ref<Timeline>> playableTimelines;
    /// Where the boss and the player's creature stand.
    Ref<Object> endPos;
    Ref<Object> startPos;
    /// Over the player when the legend appears.
    Template<> emojiwaring;
    Template<> skill;
    Template<> fireSkill;
    Ref<Object> darkSky;
    Ref<Object> FireVfx;
    Ref<Object> GrassVfx;
    Ref<MonsterCanvas> player;
    Ref<MonsterCanvas> enemy;
    Ref<Canvas> canvasScaler;
    Ref<BattleLegendTut> battleLegendTut;
    Ref<VirtualCamera> cam;
    Ref<VirtualCamera> introCam;
    /// The noise of `cam`, taken by SetUpCameraShakeLegendBattle.
    Ref<CameraNoise> camShake;
    int damageBase = 2958;
    int flameLegendBaseHP = 15000;
    int curFlameLegendHP = 15000;
    /// The boss's lines before the first strike.
    std::vector<std::string> textArray_2{"Final_Map1_Quest_1f_1", "Final_Map1_Quest_1f_2"};
    bool isDialogShowed_2 = false;

    void Describe(Fields& f) override;
    void Validate() const override;

    void InitCanvas();
    void SetUpCameraShakeLegendBattle();
    void StartBattleSequence();
    void Shake(float frequency, float time);
    void SetFrequencyGain(float f);
    void SetAmplitudeGain(float f);
    void AfterCompleteQuestStep() override;

    /// What one strike deals with the bar's factor at that moment.
    int StrikeDamage() const;

private:
    void OnCreate() override;
    Routine Entrance();
    Routine Fight();
    Routine ShakeRoutine(float time);
    /// The spot's ground, at a height over the step.
    Vec3 Over(const Object& spot, float height) const;
    void Toast(const Object& spot, const std::string& text) const;
    void Hit(const Object& spot, int damage, float shake);
    void PlayTimeline(int index);
    /// A pooled effect that plays and goes back after two seconds.
    Object& SpawnEffect(const Template<>& effect, Object* parent, const Vec3& at);

    /// The drawn numbers decide nothing, so they keep a stream of their own.
    Random _rolls;
};

}  // namespace vx
