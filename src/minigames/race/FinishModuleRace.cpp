/*
 * Closes the track with the finish line and plays the award scene there. Init places the module
 * like any other and hides the podium; StartAwardCenemory shows it, sets the racers on it by their
 * places and sends the camera's target along three points.
 */
#include "minigames/race/FinishModuleRace.h"

#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceCameraController.h"
#include "minigames/race/MonstersRacingController.h"
#include "minigames/race/MoveableEnviromentTrigger.h"

namespace vx {

VX_REGISTER(FinishModuleRace);

namespace {

constexpr float FIRST_RUN_SECONDS = 2;
constexpr float HOLD_SECONDS = 1;
constexpr float LAST_RUN_SECONDS = 0.5f;

}  // namespace

void FinishModuleRace::Describe(Fields& f) {
    ModuleRace::Describe(f);
    f.Require("cmPos1", cmPos1);
    f.Require("cmPos2", cmPos2);
    f.Require("cmPos3", cmPos3);
    f.Require("cmFollow", cmFollow);
    f.Require("placeHolder", placeHolder);
    f.Require("firstPlacePos", firstPlacePos);
    f.Require("secondPlacePos", secondPlacePos);
    f.Require("thirdPlacePos", thirdPlacePos);
}

// The lanes measure progress up to the second surface trigger, so it must be there and be the line itself.
void FinishModuleRace::Validate() const {
    // The size is tested first, so the second entry is not read from a list that is too short.
    Expect(moveableEnviromentTrigger.size() >= 2 &&
               moveableEnviromentTrigger[1]->moveableSurface == MoveableEnviromentType::Finish,
           "the second surface trigger of a finish module is the finish line");
}

void FinishModuleRace::Init(const ModuleRace* previousModule) {
    ModuleRace::Init(previousModule);
    placeHolder->SetActive(false);
}

void FinishModuleRace::StartAwardCenemory() {
    placeHolder->SetActive(true);
    if (MonstersRacingController* lanes = MonstersRacingController::Instance()) {
        const Ref<Object> places[3] = {firstPlacePos, secondPlacePos, thirdPlacePos};
        const std::pair<BaseMonsterRaceController*, int> sides[3] = {
            {lanes->CurrentPlayerMonster(), lanes->PlayerPlace()},
            {lanes->CurrentEnemy1Monster(), lanes->Enemy1Place()},
            {lanes->CurrentEnemy2Monster(), lanes->Enemy2Place()}};
        for (const auto& [racer, place] : sides) {
            // Places count from 1 and the array from 0, so place 2 takes places[1]. A side without
            // a racer, or with a place outside 1 to 3, is left out.
            if (racer && place >= 1 && place <= 3) racer->SetAwardCenemory(*places[place - 1]);
        }
    }
    // The target is moved to the first point before the camera gets it, so the shot starts there.
    cmFollow->SetPosition(cmPos1->Position());
    if (MonsterRaceCameraController* cameras = MonsterRaceCameraController::Instance()) {
        cameras->SetOutroCamTarget(*cmFollow);
    }
    // The run takes 3.5 seconds: 2 to the second point, 1 of rest and 0.5 to the third.
    Tweens::Sequence(*this)
        .Append(Tweens::Move(*cmFollow, cmPos2->Position(), FIRST_RUN_SECONDS).SetEase(Ease::OutCubic))
        .AppendInterval(HOLD_SECONDS)
        .Append(Tweens::Move(*cmFollow, cmPos3->Position(), LAST_RUN_SECONDS).SetEase(Ease::OutQuad));
}

}  // namespace vx
