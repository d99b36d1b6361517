#include "battle/state/BattleState.h"

#include "base/Log.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "map/controllers/IndoorMapController.h"
#include "world/npc/NpcController.h"

namespace vx {
namespace {

/// Long enough to see that a battle was entered.
constexpr float UNDECIDED_BATTLE_SECONDS = 1;
constexpr float MUSIC_FADE_SECONDS = 0.5f;

void ResumeMapMusic() {
    AudioManager& audio = *AudioManager::Instance();
    if (!GameplaySceneManager::IsInHouse()) {
        audio.PlayMainMusicBG(TransformData().currentWorldID);
    } else if (IndoorMapController::CurrentIndoorMusicType() == IndoorMusicType::Shop) {
        audio.PlayInShopMusic();
    } else {
        audio.PlayInHouseMusic();
    }
    audio.TweeningBGMusicVolumn(1, MUSIC_FADE_SECONDS);
}

}  // namespace

void BattleState::PreLoadData(NpcController* opponent, BattleMode battleMode, const EnemyDataConfig& data,
                              bool canRunAway) {
    npc = opponent ? Ref<NpcController>(*opponent) : Ref<NpcController>();
    mode = battleMode;
    enemyDatas = data;
    canRun = canRunAway;
}

void BattleState::OnBegin() {
    _isFinished = false;
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    // TODO(battle): load the arena and the battle screen, and play it out.
    Log::Info("Battles are not built yet: the {} battle against {} ends as a {} for the player",
              mode == BattleMode::Trainer ? "trainer" : "creature", enemyDatas ? enemyDatas->name : "nobody",
              playerWins ? "win" : "loss");
    Timer::Schedule(&scene, UNDECIDED_BATTLE_SECONDS, [this, &scene] {
        if (scene.state != GameState::Battle) return;
        _isFinished = true;
        const Ref<NpcController> opponent = std::exchange(npc, {});
        scene.canBattle = true;
        scene.ReturnFromBattle();
        ResumeMapMusic();
        if (opponent) opponent->AfterBattle(playerWins);
    });
}

void BattleState::OnEnd() {
    if (!_isFinished) Log::Info("The battle was left before it was decided");
}

}  // namespace vx
