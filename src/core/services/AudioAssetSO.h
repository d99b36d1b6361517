/*
 * Declares the data asset that holds the game's music and sounds, one named slot for each apart
 * from the list of world tracks. AudioManager takes clips from it and decides whether they play as
 * the track or as an effect.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

// A declaration is enough because the header uses the class only as a template argument; the
// source file includes the full type.
class AudioClip;

/// All music and sounds.
class AudioAssetSO : public DataAsset {
public:
    /// By world.
    std::vector<Asset<AudioClip>> mainMapAudioClipAssets;
    Asset<AudioClip> openingAudioClipAsset;
    // Normal battles use this slot and gyms use gymBattleAudioClipAsset; the pickup and prepare
    // slots are paired in the same way.
    Asset<AudioClip> battleMusicAudioClipAsset;
    Asset<AudioClip> battlePickupAudioClipAsset;
    // Both prepare clips are played as effects, not as the track.
    Asset<AudioClip> battlePrepareAudioClipAsset;
    Asset<AudioClip> gymPrepareAudioClipAsset;
    Asset<AudioClip> gymPickupAudioClipAsset;
    Asset<AudioClip> gymBattleAudioClipAsset;
    Asset<AudioClip> inHouseAudioClipAsset;
    Asset<AudioClip> inShopAudioClipAsset;
    Asset<AudioClip> talkingBattleAudio;
    Asset<AudioClip> catchAudioClipAsset;
    Asset<AudioClip> minigameMusicAudioClipAsset;
    Asset<AudioClip> gameIntroAudio;
    Asset<AudioClip> attackClickAudioClipAsset;
    Asset<AudioClip> footStepAudioClipAsset;
    Asset<AudioClip> bicycleAudioClipAsset;
    Asset<AudioClip> surfingAudioClipAsset;
    Asset<AudioClip> btnClickAudioClipAsset;
    Asset<AudioClip> btnCloseAudioClipAsset;
    Asset<AudioClip> btnSelectAudioClipAsset;
    Asset<AudioClip> btnUpgradeAudioClipAsset;
    Asset<AudioClip> alertAudioClipAsset;
    Asset<AudioClip> collectAppleClipAsset;
    Asset<AudioClip> collideClipAsset;
    Asset<AudioClip> throwBall;
    Asset<AudioClip> monsterAppear;
    Asset<AudioClip> receiveItem;
    Asset<AudioClip> evolveMonsterAudio;
    Asset<AudioClip> positiveAudio;
    // Played by AudioManager's PlayProgressUpgrade, despite the different name.
    Asset<AudioClip> feedProgress;
    Asset<AudioClip> levelupAudio;
    Asset<AudioClip> switchMonsterClipAsset;
    Asset<AudioClip> confettiClipAsset;
    Asset<AudioClip> openDoorAudio;
    Asset<AudioClip> closeDoorAudio;
    Asset<AudioClip> battleWinAudioClipAsset;
    Asset<AudioClip> battleLoseAudioClipAsset;
    Asset<AudioClip> minigameWinAudioClipAsset;
    Asset<AudioClip> minigameLoseAudioClipAsset;
    Asset<AudioClip> starAudioClipAsset;
    Asset<AudioClip> countdownAudioClipAsset;
    Asset<AudioClip> countdownDoneAudioClipAsset;
    Asset<AudioClip> openChestClipAsset;
    Asset<AudioClip> rewardPopupSoundEffect;
    // From here to the last slot AudioManager has no operation of its own; these clips are reached
    // through Clips().
    Asset<AudioClip> skillCast;
    Asset<AudioClip> skillActivate;
    Asset<AudioClip> atkMissSFx;
    Asset<AudioClip> critAtkSFx;
    Asset<AudioClip> superCritAtkSFx;
    Asset<AudioClip> buffEffectSFx;
    Asset<AudioClip> debuffEffectSFx;
    Asset<AudioClip> fainted1Sfx;
    Asset<AudioClip> fainted2Sfx;
    Asset<AudioClip> catchingSfx;
    Asset<AudioClip> catchedSfx;
    Asset<AudioClip> catchedFailSfx;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
