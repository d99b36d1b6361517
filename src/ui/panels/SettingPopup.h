#pragma once

#include "ui/BasePopup.h"

namespace vx {

class Button;
class Label;
class Slider;

/// Sets the two volumes and the vibration. It keeps no state: the settings store does.
class SettingPopup : public BasePopup {
public:
    Ref<Slider> musicSlider;
    Ref<Slider> sfxSlider;
    /// One of the two is shown at a time.
    Ref<Button> btnVibrationOn;
    Ref<Button> btnVibrationOff;
    Ref<Label> versionTxt;

    void Describe(Fields& f) override;

    void OnChangeMusicVolume(float value);
    void OnChangeSFXVolumn(float value);
    void OnBtnClick_Vibration();
    /// Opens the configuration's "fanpageLink".
    void OnBtnClick_Fanpage();
    void OnButtonClick_Close();

private:
    void OnCreate() override;
    void OnPreShow() override;
    void ShowVibration();
};

}  // namespace vx
