/*
 * Counts down after a revive and then sets the race going again: a tween drives the time left to
 * 0, each update refreshes the label, and completion closes the panel and calls StartGame.
 */
#include "minigames/race/MonsterRaceRevivePanel.h"

#include "base/Format.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceSceneManager.h"

namespace vx {

VX_REGISTER(MonsterRaceRevivePanel);

void MonsterRaceRevivePanel::Describe(Fields& f) {
    BasePanel::Describe(f);
    f.Add("_countdownTime", _countdownTime);
    f.Require("_countDownText", _countDownText);
    f.Require("_countodnwLocalization", _countodnwLocalization);
}

void MonsterRaceRevivePanel::ShowTime() {
    _countDownText->SetFont(FontHandler::GetFontAsset(true));
    // The cast drops the fraction and 1 is added, so 2.4 seconds left reads 3 and the last
    // fraction reads 1.
    _countDownText->SetText(Format(_countodnwLocalization->GetText(), static_cast<int>(_time) + 1));
}

void MonsterRaceRevivePanel::OnAfterShow() {
    _time = _countdownTime;
    ShowTime();
    Tweens::Field(*this, _time, 0.0f, _countdownTime)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { ShowTime(); })
        .OnComplete([this] {
            Close();
            if (MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get()) scene->StartGame();
        });
}

}  // namespace vx
