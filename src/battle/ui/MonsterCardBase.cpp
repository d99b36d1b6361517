/*
 * Fills a creature card from the data tables and flies it across the screen. OnCreate records the
 * visible card's home position, Init draws the species or hides the card and puts it back home,
 * and MoveTo lifts it out to the GUI root for the flight. The slot object itself stays in place,
 * so CardPosition remains valid while the card is away.
 */
#include "battle/ui/MonsterCardBase.h"

#include <algorithm>

#include "battle/controller/GamePlayManager.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/GenerationAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/data/MonsterDataConfig.h"
#include "core/services/Util.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx::ZKR {

VX_REGISTER(MonsterCardBase);

void MonsterCardBase::Describe(Fields& f) {
    f.Require("levelTxt", levelTxt);
    f.Require("attackStatText", attackStatText);
    f.Require("healthStatText", healthStatText);
    f.Require("monsterIcon", monsterIcon);
    f.Add("monsterIcon_2", monsterIcon_2);
    f.Require("frameImage", frameImage);
    f.Add("typeIcon", typeIcon);
    f.Add("plate", plate);
    f.Require("card", card);
    f.Require("levelIcon", levelIcon);
    f.Add("isPlayerCard", isPlayerCard);
    f.Operation("OnClick_Event", this, &MonsterCardBase::OnClick_Event);
}

// LEGEND_BADGE is the last index, 3, so four badges are expected.
void MonsterCardBase::Validate() const {
    Expect(levelIcon.size() == LEGEND_BADGE + 1, "levelIcon: the badges of the three stages and the legendary one");
}

// Has to run before the first Init, which sends the card back to this position.
void MonsterCardBase::OnCreate() {
    _cardHome = card->GetObject().LocalPosition();
}

void MonsterCardBase::Init(int id, int level, int uniqueId) {
    this->id = id;
    this->uniqueId = uniqueId;
    // Keeps table lookups in range: a level of 350 becomes 299 and is shown as 300.
    this->level = std::clamp(level, 0, MAX_LEVEL);
    Object& shown = card->GetObject();
    // An empty slot keeps its old texts and sprites, since the hidden card doesn't show them.
    if (id < 0) {
        shown.SetActive(false);
        shown.SetLocalPosition(_cardHome);
        return;
    }
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const AssetsSO& assets = *AssetsSO::Instance();
    const GenerationAsset& element = assets.GetGenerationAsset(tables.GetMonsterType(id));
    frameImage->SetSprite(element.pickUp_Frame);
    if (typeIcon) typeIcon->SetSprite(element.icon);
    if (plate) plate->SetSprite(element.pickUp_Plate);
    shown.SetActive(true);

    levelTxt->SetText(std::to_string(this->level + 1));
    const auto stat = [&](float value) {
        // The cast drops the fraction, so 12.9 is shown as 12.
        return "<sprite=0>" + Util::ConvertToString(static_cast<double>(static_cast<int>(value)));
    };
    attackStatText->SetText(stat(tables.GetAttackStat(id, this->level)));
    healthStatText->SetText(stat(tables.GetHealthStat(id, this->level)));

    const int stage = tables.GetEvolutionLevel(id, this->level);
    // A legendary creature shows only badge 3 whatever its stage; any other shows the badge of its
    // stage.
    const bool isLegend = tables.GetMonsterDataConfig(id).rarity != 0;
    for (int badge = 0; badge < static_cast<int>(levelIcon.size()); ++badge) {
        levelIcon[badge]->SetActive(isLegend ? badge == LEGEND_BADGE : badge == stage);
    }

    const auto manager = GamePlayManager::Instance();
    const auto gui = ZKRGuiManager::Instance();
    // The ball appears only for an enemy card outside catching mode, with hideMonsterCard set and
    // a second icon present. The null tests here are what let the else branch use gui and
    // monsterIcon_2 unchecked.
    const bool showsPicture =
        isPlayerCard || (manager && manager->CatchingMode) || !gui || !gui->hideMonsterCard || !monsterIcon_2;
    if (showsPicture) {
        monsterIcon->SetSprite(assets.GetMonsterAsset(id).icons.at(stage));
        monsterIcon->SetActive(true);
        if (monsterIcon_2) monsterIcon_2->SetActive(false);
    } else {
        monsterIcon_2->SetSprite(gui->BallImage(this->level, isLegend));
        monsterIcon->SetActive(false);
        monsterIcon_2->SetActive(true);
    }
    shown.SetLocalPosition(_cardHome);
}

// Moves the card under the GUI root as its last child, so that it draws over its siblings there
// during the flight.
void MonsterCardBase::MoveTo(const Vec3& pos, float time, Action callback) {
    Object& shown = card->GetObject();
    shown.SetParent(&ZKRGuiManager::Instance()->GetObject());
    shown.SetAsLastSibling();
    shown.SetLocalScale(FLIGHT_SCALE);
    Tweens::Scale(shown, 1, time).SetEase(Ease::OutQuad).SetRealTime();
    Tweens::Move(shown, pos, time)
        .SetEase(Ease::InQuad)
        .SetRealTime()
        .OnComplete(Guard([this, callback = std::move(callback)] {
            // The card returns to its slot before the callback runs, so a callback that calls Init
            // finds it under the right parent.
            Object& arrived = card->GetObject();
            arrived.SetParent(&GetObject());
            arrived.SetAsLastSibling();
            Call(callback);
        }));
}

// Goes by the visible card, not by id.
bool MonsterCardBase::IsEmpty() const {
    return !card->IsActive();
}

Vec3 MonsterCardBase::CardPosition() const {
    return GetObject().ToWorld(_cardHome);
}

Button& MonsterCardBase::Btn() const {
    return GetObject().Require<Button>();
}

}  // namespace vx::ZKR
