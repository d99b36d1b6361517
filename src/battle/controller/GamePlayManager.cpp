/*
 * Loads and keeps the skill visuals of a battle and passes player commands on to the battle
 * controller. Loading runs as a coroutine over the creatures of both sides; what it loads goes
 * through one registration step that fills two maps and a list together, and unloading empties all
 * three. A visual that fails ends the load and leaves the battle instead of reporting completion.
 * The remaining calls do nothing, or answer false, while no battle controller is set, apart from
 * the speed setting, which goes straight to the engine.
 */
#include "battle/controller/GamePlayManager.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/controller/BattleController.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BattleSpecialSkill.h"
#include "battle/state/BattleState.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AddressableAssetManager.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::ZKR {

VX_REGISTER(GamePlayManager);

void GamePlayManager::Describe(Fields& f) {
    f.Add("battleController", battleController);
}

void GamePlayManager::LoadMonsterSkill(Action callback) {
    StartRoutine(IELoadMonsterSkill(std::move(callback)));
}

// Checks that the template's root carries a BattleSpecialSkill before storing it. An id already
// known still counts as success, so two creatures that share a visual do not make the load fail,
// and the list gets no duplicate.
bool GamePlayManager::Register(const Template<>& look) {
    if (!look || !look.Tree()->root->Get<BattleSpecialSkill>()) return false;
    if (monsterSkillPrefab_Dict.contains(look.Id())) return true;
    const Template<BattleSpecialSkill> typed(look);
    monsterSkillPrefab_Dict.emplace(look.Id(), typed);
    allSkillAdds_Dict.emplace(look.Id(), look);
    LoadedSkillList.push_back(typed);
    return true;
}

// The callback is taken by value so that it lives in the coroutine's frame across the awaits; a
// reference could dangle by the time it is called.
Routine GamePlayManager::IELoadMonsterSkill(Action callback) {
    std::vector<MonsterConfig> creatures;
    if (battleController) {
        creatures = battleController->playerIds;
        // Player and enemy creatures are joined in a local copy, so the loop does not depend on
        // the controller's lists staying unchanged while it waits.
        creatures.insert(creatures.end(), battleController->enemyIds.begin(), battleController->enemyIds.end());
    }
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const DatasSO& datas = *DatasSO::Instance();
    for (const MonsterConfig& creature : creatures) {
        const MonsterDataConfig& species = tables.GetMonsterDataConfig(creature.id);
        const int element = tables.GetMonsterType(creature.id);
        for (int slot = 0; slot < MonsterController::ACTIVE_SKILL_COUNT; ++slot) {
            // A species with fewer skills than slots gets NO_SKILL for the rest: with one skill
            // listed, slot 1 takes that branch rather than reading past the end.
            const int skillId = slot < std::ssize(species.skills) ? species.skills[slot] : MonsterController::NO_SKILL;
            const SkillDataSO* skill = datas.skillDataAssetsSO ? datas.GetSkillAsset(skillId) : nullptr;
            // A skill without visuals has nothing to load; one whose visual fails would leave the screen black.
            if (!skill || element >= std::ssize(skill->skills) || !skill->skills[element]) continue;
            const Template<> look = co_await AddressableAssetManager::LoadAssetAsync(skill->skills[element]);
            if (!Register(look)) {
                Log::Warning("The visual of skill {} in element {} of species {} did not load; leaving the battle",
                             skillId, element, creature.id);
                LeaveAfterFailedLoad();
                // Ends the whole load, so the callback below runs only when no visual has failed,
                // including when there was nothing to load.
                co_return;
            }
        }
    }
    Call(callback);
}

void GamePlayManager::LeaveAfterFailedLoad() {
    if (const Ref<SingletonSceneManager> fader = SingletonSceneManager::Instance()) fader->DoFadeOut({});
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    // The battle may not be the current state when a load fails; then there is nothing to run away
    // from and only the fade is done.
    if (!scene || scene->state != GameState::Battle) return;
    scene->battleState->RunAwayInBattle();
    scene->ReturnFromBattle();
}

void GamePlayManager::UnLoadSKillData() {
    // Unloading needs the templates still held in the map, so it comes before the clearing.
    // Registration keeps one entry per id, which gives one unload per id here.
    for (const auto& [id, look] : allSkillAdds_Dict) AddressableAssetManager::UnloadAsset(look);
    monsterSkillPrefab_Dict.clear();
    allSkillAdds_Dict.clear();
    LoadedSkillList.clear();
    isUseSkill = false;
}

void GamePlayManager::UseSkill(bool isSkill_1, bool forceUse) {
    if (const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance(); gui && gui->battleScreen) {
        gui->battleScreen->HideAttackPanel(0);
    }
    if (battleController) battleController->PlayerUseSkill(isSkill_1, forceUse);
}

void GamePlayManager::CatchMode() {
    if (battleController) battleController->CatchMode();
}

bool GamePlayManager::isOpponent(const MonsterController& checker) const {
    if (!battleController) return false;
    const MonsterList& enemies = battleController->allSelectedEnemyMonster;
    return std::ranges::any_of(enemies, [&](const Ref<MonsterController>& each) { return each.Get() == &checker; });
}

void GamePlayManager::UpdateLastAttack(const MonsterController& checker, float atk) const {
    if (!battleController) return;
    // Any creature that is not the player's current one is taken to stand on the enemy side, so
    // the hit is then recorded on the player's current creature.
    const Ref<MonsterController>& other = battleController->currentMonsterPlayer.Get() == &checker
                                              ? battleController->currentMonsterEnemy
                                              : battleController->currentMonsterPlayer;
    if (other) other->SetLastAttack(atk);
}

// Changes the engine's time scale and leaves curGameSpeed as it was.
void GamePlayManager::SetGameSpeed(float xNumb) {
    Time::SetScale(xNumb);
}

}  // namespace vx::ZKR
