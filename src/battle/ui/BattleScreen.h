#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BattlePausePopup;
class CatchPanel;
class DefeatedPanel;
class Label;
class MonsterWinPanel;
class TrainerWinPanel;

}  // namespace vx

namespace vx::ZKR {

class InGamePanel;
class PickupPanel;
class VersusPanel;

/// Holds the battle's panels and decides which of them shows: versus, team pick, the fight, catching and the results.
/// The battle's state, turns and controller drive it; it also logs the analytics of a battle's result.
class BattleScreen : public Component {
public:
    static constexpr float VERSUS_SECONDS = 2.8f;
    static constexpr float FIRST_CARDS_DELAY = 0.5f;
    static constexpr float FIRST_POINTER_DELAY = 0.8f;
    static constexpr float NEXT_CARDS_DELAY = 1;
    static constexpr float CAMERA_DELAY = 3;
    static constexpr float ROUNDS_DELAY = 0.15f;
    static constexpr float CATCH_PANEL_DELAY = 1;
    static constexpr float FIRST_STRIKE_DELAY = 0.3f;
    static constexpr float MUSIC_FADE_SECONDS = 0.3f;
    /// The main quest from which the swap is taught.
    static constexpr int SWAP_LESSON_AFTER_QUEST = 4;

    Ref<VersusPanel> versusPanel;
    Ref<PickupPanel> pickupPanel;
    Ref<InGamePanel> ingamePanel;
    Ref<TrainerWinPanel> trainerWinPanel;
    Ref<DefeatedPanel> defeatedPanel;
    Ref<CatchPanel> catchPanel;
    Ref<MonsterWinPanel> monsterWinPanel;
    Ref<BattlePausePopup> pausePanel;
    /// A developer's label: whether creatures loaded from now on use their skills for nothing.
    Ref<Label> testText;

    void Describe(Fields& f) override;

    void ShowIngamePanel();
    void ShowSelectionMonsterPanel();
    void HideSelectionMonsterPanel();
    /// Sends the picked creature, or queues it as a swap, and asks for the next pick while one is missing.
    void SelectMonster(int uniqueID);
    /// Offers the player's creature its actions, and walks the player through the battle's lessons.
    void ShowAttackPanel();
    /// Freezes the bar and hides the buttons at once, and the panels after `timeDelay` game seconds.
    void HideAttackPanel(float timeDelay);
    /// The same after `delay` game seconds, unless a turn shows the attack panel again first.
    void HideAttackPanelLater(float delay, float timeDelay);
    void ShowCatchPanel();
    /// After a catch throw: the creature-win panel when `isCatched`, else the catch panel again.
    void ShowMonsterWinPanel(bool isCatched, float time);
    /// The player lets the beaten creature go.
    void ReleaseMonster();
    void ShowWinPanel();
    void ShowDefeatedPanel();
    void ShowPausePanel();
    void ShowWaitPanel();
    void HideWaitPanel();
    void OnClick_FreeUseSkill();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine IECloseFirstPicks();
    void ShowFreeUseSkill();
    /// Starter + middle + the event id of the battle's NPC.
    static std::string EventName(std::string_view middle);

    RoutineHandle _pendingHide;
};

}  // namespace vx::ZKR
