#pragma once

#include "core/services/AudioAssetSO.h"
#include "core/template/Singleton.h"

namespace vx {

class AudioSource;

/// The one owner of the game's sound: a track of music, and effects that may overlap. It outlives scene loads.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class MusicType { Normal, Gym, Tournament };

    Ref<AudioSource> audioSourceBG;
    Ref<AudioSource> audioSourceSFX;

    /// The registry, for the sounds that have no operation here.
    static const AudioAssetSO& Clips();

    void Describe(Fields& f) override;

    /// The player's settings, from 0 to 1, which are also stored. 0 is -40 dB, not silence.
    void SetMusicVolumn(float value);
    void SetSFXVolumn(float value);
    /// The track's own volume, with which scenes and screens fade it. Each replaces a fade under way.
    void TweeningBGMusicVolumn(float volumn, float time);
    void SetBGMusicVolumn(float volumn);

    /// Replaces the track at once.
    void PlayMusicBG(const Asset<AudioClip>& clip);
    void PlayMainMusicBG(int world);
    void PlayMinigameMusicBG() { PlayMusicBG(Clips().minigameMusicAudioClipAsset); }
    void PlayOpeningMusic() { PlayMusicBG(Clips().openingAudioClipAsset); }
    void PlayCatchMusicBG() { PlayMusicBG(Clips().catchAudioClipAsset); }
    void PlayInHouseMusic() { PlayMusicBG(Clips().inHouseAudioClipAsset); }
    void PlayInShopMusic() { PlayMusicBG(Clips().inShopAudioClipAsset); }
    void PlayGameIntroMusic() { PlayMusicBG(Clips().gameIntroAudio); }
    /// A tournament has no music of its own, and leaves the track as it is.
    void PlayBattleMusicBG(MusicType type);
    void PlayPickupMusicBG(MusicType type);
    /// A moment later, silences the track and plays the jingle before a battle.
    void PlayPrepareBattleMusic(MusicType type);

    /// An empty clip plays nothing.
    void PlaySoundSFX(const Asset<AudioClip>& clip);
    /// Cuts off every effect that is playing.
    void StopSoundSFX();
    void PlaySoundBtnClick() { PlaySoundSFX(Clips().btnClickAudioClipAsset); }
    void PlaySoundBtnClose() { PlaySoundSFX(Clips().btnCloseAudioClipAsset); }
    void PlaySoundBtnSelect() { PlaySoundSFX(Clips().btnSelectAudioClipAsset); }
    void PlaySoundBtnUpgrade() { PlaySoundSFX(Clips().btnUpgradeAudioClipAsset); }
    void PlaySoundAlert() { PlaySoundSFX(Clips().alertAudioClipAsset); }
    void PlaySoundFootstep() { PlaySoundSFX(Clips().footStepAudioClipAsset); }
    void PlaySoundBicycle() { PlaySoundSFX(Clips().bicycleAudioClipAsset); }
    void PlaySoundSurfing() { PlaySoundSFX(Clips().surfingAudioClipAsset); }
    void PlaySoundWinBattle() { PlaySoundSFX(Clips().battleWinAudioClipAsset); }
    void PlaySoundLoseBattle() { PlaySoundSFX(Clips().battleLoseAudioClipAsset); }
    void PlaySoundWinMinigame() { PlaySoundSFX(Clips().minigameWinAudioClipAsset); }
    void PlaySoundLoseMinigame() { PlaySoundSFX(Clips().minigameLoseAudioClipAsset); }
    void PlaySoundOpenDoor() { PlaySoundSFX(Clips().openDoorAudio); }
    void PlaySoundCloseDoor() { PlaySoundSFX(Clips().closeDoorAudio); }
    void PlaySoundCollide() { PlaySoundSFX(Clips().collideClipAsset); }
    void PlaySoundSwitchMonster() { PlaySoundSFX(Clips().switchMonsterClipAsset); }
    void PlaySoundConfetti() { PlaySoundSFX(Clips().confettiClipAsset); }
    void PlaySoundStar() { PlaySoundSFX(Clips().starAudioClipAsset); }
    void PlaySoundCountdown() { PlaySoundSFX(Clips().countdownAudioClipAsset); }
    void PlaySoundCountdownDone() { PlaySoundSFX(Clips().countdownDoneAudioClipAsset); }
    void PlayProgressUpgrade() { PlaySoundSFX(Clips().feedProgress); }
    void PlayLevelUP() { PlaySoundSFX(Clips().levelupAudio); }
    void PlaySoundCollectApple() { PlaySoundSFX(Clips().collectAppleClipAsset); }
    void PlaySoundOpenChest() { PlaySoundSFX(Clips().openChestClipAsset); }
    void PlayRewardPopUp() { PlaySoundSFX(Clips().rewardPopupSoundEffect); }
    void PlayEvolveAudio() { PlaySoundSFX(Clips().evolveMonsterAudio); }
    void PlayPositiveAudio() { PlaySoundSFX(Clips().positiveAudio); }

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
    void OnStart() override;
};

}  // namespace vx
