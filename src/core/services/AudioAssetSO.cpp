/*
 * Ties each sound slot of the audio asset to a field name and checks the number of world tracks.
 * Describe hands over the members one by one, and Validate covers what the names cannot express.
 * AudioManager reads the filled slots through its Clips method.
 */
#include "core/services/AudioAssetSO.h"

#include "core/data/Lookup.h"
#include "core/data/Worlds.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AudioAssetSO);

// Each key repeats its member's spelling exactly. A new sound needs both a member in the header
// and a line here; without the line the member would keep its default, as nothing else in this
// class fills it.
void AudioAssetSO::Describe(Fields& f) {
    // The one list among the slots. Its order carries meaning, because PlayMainMusicBG picks the
    // entry by world number.
    f.Require("mainMapAudioClipAssets", mainMapAudioClipAssets);
    f.Require("openingAudioClipAsset", openingAudioClipAsset);
    f.Require("battleMusicAudioClipAsset", battleMusicAudioClipAsset);
    f.Require("battlePickupAudioClipAsset", battlePickupAudioClipAsset);
    f.Require("battlePrepareAudioClipAsset", battlePrepareAudioClipAsset);
    f.Require("gymPrepareAudioClipAsset", gymPrepareAudioClipAsset);
    f.Require("gymPickupAudioClipAsset", gymPickupAudioClipAsset);
    f.Require("gymBattleAudioClipAsset", gymBattleAudioClipAsset);
    f.Require("inHouseAudioClipAsset", inHouseAudioClipAsset);
    f.Require("inShopAudioClipAsset", inShopAudioClipAsset);
    // The keys follow no common ending: some close with AudioClipAsset, some with ClipAsset or
    // Audio, so copy a name from its member and do not derive it.
    f.Require("talkingBattleAudio", talkingBattleAudio);
    f.Require("catchAudioClipAsset", catchAudioClipAsset);
    f.Require("minigameMusicAudioClipAsset", minigameMusicAudioClipAsset);
    f.Require("gameIntroAudio", gameIntroAudio);
    f.Require("attackClickAudioClipAsset", attackClickAudioClipAsset);
    f.Require("footStepAudioClipAsset", footStepAudioClipAsset);
    f.Require("bicycleAudioClipAsset", bicycleAudioClipAsset);
    f.Require("surfingAudioClipAsset", surfingAudioClipAsset);
    f.Require("btnClickAudioClipAsset", btnClickAudioClipAsset);
    f.Require("btnCloseAudioClipAsset", btnCloseAudioClipAsset);
    f.Require("btnSelectAudioClipAsset", btnSelectAudioClipAsset);
    f.Require("btnUpgradeAudioClipAsset", btnUpgradeAudioClipAsset);
    f.Require("alertAudioClipAsset", alertAudioClipAsset);
    f.Require("collectAppleClipAsset", collectAppleClipAsset);
    f.Require("collideClipAsset", collideClipAsset);
    f.Require("throwBall", throwBall);
    f.Require("monsterAppear", monsterAppear);
    f.Require("receiveItem", receiveItem);
    f.Require("evolveMonsterAudio", evolveMonsterAudio);
    f.Require("positiveAudio", positiveAudio);
    f.Require("feedProgress", feedProgress);
    f.Require("levelupAudio", levelupAudio);
    f.Require("switchMonsterClipAsset", switchMonsterClipAsset);
    f.Require("confettiClipAsset", confettiClipAsset);
    f.Require("openDoorAudio", openDoorAudio);
    f.Require("closeDoorAudio", closeDoorAudio);
    f.Require("battleWinAudioClipAsset", battleWinAudioClipAsset);
    f.Require("battleLoseAudioClipAsset", battleLoseAudioClipAsset);
    f.Require("minigameWinAudioClipAsset", minigameWinAudioClipAsset);
    f.Require("minigameLoseAudioClipAsset", minigameLoseAudioClipAsset);
    f.Require("starAudioClipAsset", starAudioClipAsset);
    f.Require("countdownAudioClipAsset", countdownAudioClipAsset);
    f.Require("countdownDoneAudioClipAsset", countdownDoneAudioClipAsset);
    f.Require("openChestClipAsset", openChestClipAsset);
    f.Require("rewardPopupSoundEffect", rewardPopupSoundEffect);
    f.Require("skillCast", skillCast);
    f.Require("skillActivate", skillActivate);
    // Capitals differ as well: the keys from here to debuffEffectSFx end in SFx, the ones after
    // them in Sfx.
    f.Require("atkMissSFx", atkMissSFx);
    f.Require("critAtkSFx", critAtkSFx);
    f.Require("superCritAtkSFx", superCritAtkSFx);
    f.Require("buffEffectSFx", buffEffectSFx);
    f.Require("debuffEffectSFx", debuffEffectSFx);
    f.Require("fainted1Sfx", fainted1Sfx);
    f.Require("fainted2Sfx", fainted2Sfx);
    f.Require("catchingSfx", catchingSfx);
    f.Require("catchedSfx", catchedSfx);
    f.Require("catchedFailSfx", catchedFailSfx);
}

void AudioAssetSO::Validate() const {
    // Ties the list to WORLD_COUNT, so a world added without its track shows up here and not when
    // its music is asked for. The single slots have no check in this method.
    ExpectCount(mainMapAudioClipAssets, WORLD_COUNT, "mainMapAudioClipAssets");
}

}  // namespace vx
