#pragma once

#include <string>
#include <string_view>

#include "platform/SystemLanguage.h"

namespace vx {

/// The player's settings, kept in the platform's settings store.
namespace PlayerPrefsManager {

inline constexpr std::string_view VERSION_KEY_PREF = "VERSION";
inline constexpr std::string_view LANGUAGE_KEY_PREF = "LANGUAGE";
inline constexpr std::string_view MUSIC_KEY_PREF = "MUSIC";
inline constexpr std::string_view SOUND_FX_KEY_PREF = "SOUND_FX";
inline constexpr std::string_view VIBRATION_KEY_PREF = "VIBRATION";

/// The version of the last run; the running one on a first start.
std::string Version();
void SetVersion(std::string_view version);

/// The device's language, as noted at every start.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);

/// Volumes from 0 to 1. Change them through AudioManager.
float Music();
void SetMusic(float volume);
float SoundFX();
void SetSoundFX(float volume);

bool Vibration();
void SetVibration(bool isOn);

}  // namespace PlayerPrefsManager

}  // namespace vx
