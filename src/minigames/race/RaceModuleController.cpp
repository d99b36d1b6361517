/*
 * Instantiates the pieces of a track in order, each one initialised with the piece before it, and
 * answers where the track starts and ends. The list is kept in track order, so the first and last
 * entries serve as start and finish.
 */
#include "minigames/race/RaceModuleController.h"

#include "engine/fields/Fields.h"
#include "minigames/race/FinishModuleRace.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MoveableEnviromentTrigger.h"

namespace vx {

VX_REGISTER(RaceModuleController);

void RaceModuleController::ClearModule() {
    for (const Ref<ModuleRace>& module : _moduleRaceList) {
        if (module) module->GetObject().Destroy();
    }
    _moduleRaceList.clear();
}

void RaceModuleController::Init(const MonsterRaceModuleAssetSO& moduleSet,
                                const std::vector<ModuleRaceData>& moduleRaceDatas) {
    ClearModule();
    const auto place = [this](const Template<ModuleRace>& piece) {
        ModuleRace& module = piece.Instantiate(&GetObject());
        // Runs before the new piece is added, since back() must still be the previous piece. The
        // start piece gets null, the next one gets the start piece.
        module.Init(_moduleRaceList.empty() ? nullptr : _moduleRaceList.back().Get());
        _moduleRaceList.emplace_back(&module);
    };
    place(moduleSet.startModule);
    for (const ModuleRaceData& data : moduleRaceDatas) {
        const auto it = moduleSet.moduleRaceDictionary.find(data.key);
        // Keys are checked one by one as the track grows, so the pieces before an unknown key have
        // already been placed.
        Expect(it != moduleSet.moduleRaceDictionary.end(), "no track piece \"{}\" in the module set", data.key);
        place(it->second);
    }
    place(Template<ModuleRace>(moduleSet.finishModule));
}

Vec3 RaceModuleController::StartPos() const {
    return _moduleRaceList.empty() ? Vec3(0) : _moduleRaceList.front()->Position();
}

Vec3 RaceModuleController::FinishPos() const {
    const FinishModuleRace* finish = FinishModule();
    // Needs a finish piece with at least two surface triggers; without a finish piece the result
    // is the origin.
    return finish ? finish->moveableEnviromentTrigger.at(1)->Position() : Vec3(0);
}

FinishModuleRace* RaceModuleController::FinishModule() const {
    // Null when there is no track, or when the last piece is not a FinishModuleRace, as during the
    // building of the track.
    return _moduleRaceList.empty() ? nullptr : dynamic_cast<FinishModuleRace*>(_moduleRaceList.back().Get());
}

void RaceModuleController::OutroGame() {
    if (FinishModuleRace* finish = FinishModule()) finish->StartAwardCenemory();
}

}  // namespace vx
