/*
 * Connects the sliders, the vibration switch and the fan page button to the audio manager, the
 * settings store and the platform. OnCreate adds the slider listeners, and OnPreShow loads the
 * stored values each time the popup is about to show. Slider changes go straight to the audio
 * manager, while a vibration change is written to the store and the buttons are then redrawn from
 * it.
 */
#include "ui/panels/SettingPopup.h"

#include "core/services/AudioManager.h"
#include "core/services/PlayerPrefsManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"

namespace vx {

VX_REGISTER(SettingPopup);

void SettingPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("musicSlider", musicSlider);
    f.Require("sfxSlider", sfxSlider);
    f.Require("btnVibrationOn", btnVibrationOn);
    f.Require("btnVibrationOff", btnVibrationOff);
    f.Require("versionTxt", versionTxt);
    f.Operation("OnBtnClick_Vibration", this, &SettingPopup::OnBtnClick_Vibration);
    f.Operation("OnBtnClick_Fanpage", this, &SettingPopup::OnBtnClick_Fanpage);
    f.Operation("OnButtonClick_Close", this, &SettingPopup::OnButtonClick_Close);
}

void SettingPopup::OnCreate() {
    musicSlider->onValueChanged.Add(this, &SettingPopup::OnChangeMusicVolume);
    sfxSlider->onValueChanged.Add(this, &SettingPopup::OnChangeSFXVolumn);
    versionTxt->SetText("Version " + std::string(Platform::APPLICATION_VERSION));
}

void SettingPopup::OnPreShow() {
    musicSlider->SetValue(PlayerPrefsManager::Music());
    sfxSlider->SetValue(PlayerPrefsManager::SoundFX());
    ShowVibration();
}

// Reads the flag from the store instead of taking it as an argument, so the pair of buttons cannot
// disagree with what is saved.
void SettingPopup::ShowVibration() {
    btnVibrationOn->SetActive(PlayerPrefsManager::Vibration());
    btnVibrationOff->SetActive(!PlayerPrefsManager::Vibration());
}

void SettingPopup::OnChangeMusicVolume(float value) {
    AudioManager::Instance()->SetMusicVolumn(value);
}

void SettingPopup::OnChangeSFXVolumn(float value) {
    AudioManager::Instance()->SetSFXVolumn(value);
}

void SettingPopup::OnBtnClick_Vibration() {
    // Flips whatever is stored: on becomes off and off becomes on. ShowVibration has to come after
    // this, or it would show the old state.
    PlayerPrefsManager::SetVibration(!PlayerPrefsManager::Vibration());
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowVibration();
}

void SettingPopup::OnBtnClick_Fanpage() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Platform::Get().GetDevice().OpenUrl(Platform::Get().configuration.Text("fanpageLink"));
}

void SettingPopup::OnButtonClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    Close();
}

}  // namespace vx
