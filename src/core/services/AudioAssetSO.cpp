#include "core/services/AudioAssetSO.h"

#include "core/data/Lookup.h"
#include "core/data/Worlds.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AudioAssetSO);

void AudioAssetSO::Describe(Fields& f) {
    f.Add("mainMapAudioClipAssets", mainMapAudioClipAssets);
    f.Add("openingAudioClipAsset", openingAudioClipAsset);
    f.Add("battleMusicAudioClipAsset", battleMusicAudioClipAsset);
    f.Add("battlePickupAudioClipAsset", battlePickupAudioClipAsset);
    f.Add("battlePrepareAudioClipAsset", battlePrepareAudioClipAsset);
    f.Add("gymPrepareAudioClipAsset", gymPrepareAudioClipAsset);
    f.Add("gymPickupAudioClipAsset", gymPickupAudioClipAsset);
    f.Add("gymBattleAudioClipAsset", gymBattleAudioClipAsset);
    f.Add("inHouseAudioClipAsset", inHouseAudioClipAsset);
    f.Add("inShopAudioClipAsset", inShopAudioClipAsset);
    f.Add("talkingBattleAudio", talkingBattleAudio);
    f.Add("catchAudioClipAsset", catchAudioClipAsset);
    f.Add("minigameMusicAudioClipAsset", minigameMusicAudioClipAsset);
    f.Add("gameIntroAudio", gameIntroAudio);
    f.Add("attackClickAudioClipAsset", attackClickAudioClipAsset);
    f.Add("footStepAudioClipAsset", footStepAudioClipAsset);
    f.Add("bicycleAudioClipAsset", bicycleAudioClipAsset);
    f.Add("surfingAudioClipAsset", surfingAudioClipAsset);
    f.Add("btnClickAudioClipAsset", btnClickAudioClipAsset);
    f.Add("btnCloseAudioClipAsset", btnCloseAudioClipAsset);
    f.Add("btnSelectAudioClipAsset", btnSelectAudioClipAsset);
    f.Add("btnUpgradeAudioClipAsset", btnUpgradeAudioClipAsset);
    f.Add("alertAudioClipAsset", alertAudioClipAsset);
    f.Add("collectAppleClipAsset", collectAppleClipAsset);
    f.Add("collideClipAsset", collideClipAsset);
    f.Add("throwBall", throwBall);
    f.Add("monsterAppear", monsterAppear);
    f.Add("receiveItem", receiveItem);
    f.Add("evolveMonsterAudio", evolveMonsterAudio);
    f.Add("positiveAudio", positiveAudio);
    f.Add("feedProgress", feedProgress);
    f.Add("levelupAudio", levelupAudio);
    f.Add("switchMonsterClipAsset", switchMonsterClipAsset);
    f.Add("confettiClipAsset", confettiClipAsset);
    f.Add("openDoorAudio", openDoorAudio);
    f.Add("closeDoorAudio", closeDoorAudio);
    f.Add("battleWinAudioClipAsset", battleWinAudioClipAsset);
    f.Add("battleLoseAudioClipAsset", battleLoseAudioClipAsset);
    f.Add("minigameWinAudioClipAsset", minigameWinAudioClipAsset);
    f.Add("minigameLoseAudioClipAsset", minigameLoseAudioClipAsset);
    f.Add("starAudioClipAsset", starAudioClipAsset);
    f.Add("countdownAudioClipAsset", countdownAudioClipAsset);
    f.Add("countdownDoneAudioClipAsset", countdownDoneAudioClipAsset);
    f.Add("openChestClipAsset", openChestClipAsset);
    f.Add("rewardPopupSoundEffect", rewardPopupSoundEffect);
    f.Add("skillCast", skillCast);
    f.Add("skillActivate", skillActivate);
    f.Add("atkMissSFx", atkMissSFx);
    f.Add("critAtkSFx", critAtkSFx);
    f.Add("superCritAtkSFx", superCritAtkSFx);
    f.Add("buffEffectSFx", buffEffectSFx);
    f.Add("debuffEffectSFx", debuffEffectSFx);
    f.Add("fainted1Sfx", fainted1Sfx);
    f.Add("fainted2Sfx", fainted2Sfx);
    f.Add("catchingSfx", catchingSfx);
    f.Add("catchedSfx", catchedSfx);
    f.Add("catchedFailSfx", catchedFailSfx);
}

void AudioAssetSO::Validate() const {
    ExpectCount(mainMapAudioClipAssets, WORLD_COUNT, "mainMapAudioClipAssets");
}

}  // namespace vx
