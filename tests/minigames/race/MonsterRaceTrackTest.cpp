#include <gtest/gtest.h>

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/startup/SingletonSceneManager.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/ModuleMonster.h"
#include "minigames/race/ModuleRace.h"
#include "minigames/race/MonsterModuleController.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MonsterRaceGameplayController.h"
#include "minigames/race/MonsterRaceGameplayPanel.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "minigames/race/MonsterRaceSwitchButton.h"
#include "minigames/race/MonsterRaceUIController.h"
#include "minigames/race/MonstersRacingController.h"
#include "minigames/race/MoveableEnviromentTrigger.h"
#include "minigames/race/RaceModuleController.h"
#include "ui/GameplayTest.h"
#include "world/player/BaseController.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

class MonsterRaceTrackTest : public GameplayTest {
protected:
    /// How far ahead the player looks before switching, in units: a little more than a tenth of a second's run.
    static constexpr float LOOK_AHEAD = 1.2f;
    /// Obstacles are seen from further off, so that the switch cool-down has run out by the time one is reached.
    static constexpr float OBSTACLE_LOOK_AHEAD = 4;
    /// Turf shorter than this is run in less than the switch cool-down.
    static constexpr float SHORT_TURF = 24;
    static constexpr float STEP_SECONDS = 0.02f;
    static constexpr float RACE_LIMIT_SECONDS = 150;

    MonsterRaceTrackTest() {
        SingletonSceneManager::Instance()->LoadAdditiveMonsterRaceScene({}, {});
        RunFor(3);
    }

    static MonsterRaceSceneManager& Race() { return *MonsterRaceSceneManager::Instance(); }
    static MonstersRacingController& Lanes() { return *MonstersRacingController::Instance(); }
    static MonsterRaceGameplayController& Mechanics() { return *Race().monsterRaceGameplayController; }

    /// Sets the track up and lets it go, without the countdown.
    void SetUp(int level) {
        MinigameData().monsterRaceDataRuntime.level = level;
        Race().InitAsync();
        RunFor(0.1);
        Race().StartGame();
    }

    /// What a player who watches the track does: before a surface, the racer made for it; before an obstacle in the
    /// lane, a racer that beats it, of the right kind where there is one. It taps the switch buttons, so their
    /// cool-down holds.
    void Steer() {
        const BaseMonsterRaceController& racer = *Lanes().CurrentPlayerMonster();
        const Vec3 at = racer.Position();
        MoveableEnviromentType surface = racer.CurrentMoveableSurface();
        float nearest = LOOK_AHEAD;
        for (const Ref<ModuleRace>& module : Mechanics().raceModuleController->Modules()) {
            for (const Ref<MoveableEnviromentTrigger>& trigger : module->moveableEnviromentTrigger) {
                const Vec3 where = trigger->Position();
                const float ahead = where.z - at.z;
                // The ground on a cliff's top is for the climber that gets there, not for the one at its foot.
                if (ahead <= 0 || ahead >= nearest || where.y > at.y + 1.5f) continue;
                if (trigger->moveableSurface == MoveableEnviromentType::Finish) continue;
                // Over a chasm the walker is for the far side, once the flyer is there.
                if (racer.CurrentMoveableSurface() == MoveableEnviromentType::Air) continue;
                nearest = ahead;
                surface = trigger->moveableSurface;
            }
        }
        // A short stretch of turf between two pieces is crossed on the racer of the first: a switch to the walker would
        // still be cooling down when the next piece needs its own racer.
        float nextPiece = SHORT_TURF;
        for (const Ref<ModuleRace>& module : Mechanics().raceModuleController->Modules()) {
            for (const Ref<MoveableEnviromentTrigger>& trigger : module->moveableEnviromentTrigger) {
                const MoveableEnviromentType other = trigger->moveableSurface;
                const float ahead = trigger->Position().z - at.z;
                if (other == MoveableEnviromentType::Ground || other == MoveableEnviromentType::Finish) continue;
                if (ahead > 0 && trigger->Position().y <= at.y + 1.5f) nextPiece = std::min(nextPiece, ahead);
            }
        }
        const ElementalSO* obstacle = nullptr;
        const ElementalSO* farObstacle = nullptr;
        for (const Ref<ModuleMonster>& monster : Mechanics().monsterModuleController->Monsters()) {
            if (!monster->monsterAnimator->IsActiveInHierarchy()) continue;
            const Vec3 where = monster->Position();
            const float ahead = where.z - at.z;
            // So is one to an obstacle that the racer beats.
            if (std::abs(where.x - at.x) < 1 && ahead > 0 &&
                racer.elementalSO->IsDefeatElement(monster->elementSO.Get())) {
                nextPiece = std::min(nextPiece, ahead);
            }
            if (std::abs(where.x - at.x) < 1 && ahead > -0.5f && ahead < OBSTACLE_LOOK_AHEAD) {
                obstacle = monster->elementSO.Get();
            } else if (std::abs(where.x - at.x) < 1 && ahead > 0 && ahead < SHORT_TURF && !farObstacle) {
                farObstacle = monster->elementSO.Get();
            }
        }
        const MonsterRaceKind kind =
            surface == MoveableEnviromentType::Finish ? racer.Kind() : BaseMonsterRaceController::KindFor(surface);
        const auto& racers = Lanes().PlayerMonsters();
        // The walker taken on turf is one that beats the obstacle further on, so that no second switch is needed.
        const ElementalSO* preferred = !obstacle && kind == MonsterRaceKind::Walk ? farObstacle : nullptr;
        const auto suits = [&](int i) {
            const ElementalSO* own = racers[i]->elementalSO.Get();
            return (!obstacle || own->IsDefeatElement(obstacle)) && (!preferred || own->IsDefeatElement(preferred)) &&
                   racers[i]->Kind() == kind;
        };
        if (suits(Lanes().CurrentPlayerMonsterIndex)) return;
        if (!obstacle && kind == MonsterRaceKind::Walk && nextPiece < SHORT_TURF) return;
        int choice = -1;
        int fallback = -1;
        for (int i = 0; i < std::ssize(racers); ++i) {
            const ElementalSO* own = racers[i]->elementalSO.Get();
            const bool beats = !obstacle || own->IsDefeatElement(obstacle);
            const bool fits = racers[i]->Kind() == kind;
            if (beats && fits && (!preferred || own->IsDefeatElement(preferred))) {
                choice = i;
                break;
            }
            if (beats && (fits || obstacle) && fallback < 0) fallback = i;
        }
        if (choice < 0) choice = fallback;
        if (choice < 0 || choice == Lanes().CurrentPlayerMonsterIndex) return;
        MonsterRaceGameplayPanel& panel = *Race().monsterRaceUIController->monsterRaceGameplayPanel;
        panel.Buttons()[choice]->OnButtonClick_SwitchMonster();
    }

    /// Plays until the player is placed or out; true for a place.
    bool Play() {
        for (float time = 0; time < RACE_LIMIT_SECONDS; time += STEP_SECONDS) {
            if (Lanes().PlayerPlace() != 0) return true;
            if (!Lanes().IsPlaying()) return false;
            Steer();
            RunFor(STEP_SECONDS);
        }
        return false;
    }
};

TEST_F(MonsterRaceTrackTest, EveryTrackIsWonBySwitchingInTime) {
    for (int level = 0; level < MonsterRaceSceneManager::TrackCount(); ++level) {
        SetUp(level);
        const bool won = Play();
        const BaseMonsterRaceController& racer = *Lanes().CurrentPlayerMonster();
        EXPECT_TRUE(won) << "track " << level + 1 << " at z " << racer.Position().z << " y " << racer.Position().y
                         << " on " << static_cast<int>(racer.CurrentMoveableSurface());
        RunFor(1);
    }
}

}  // namespace
}  // namespace vx
