/*
 * Reads and writes the settings store on each call and keeps no copy, so a change is seen by the
 * next read. Each getter brings its own value for a missing key: the running version, English,
 * full volume, or vibration on.
 */
#include "core/services/PlayerPrefsManager.h"

#include "engine/math/Math.h"
#include "platform/Platform.h"

namespace vx {

std::string PlayerPrefsManager::Version() {
    return Platform::Get().settings.GetString(VERSION_KEY_PREF, Platform::APPLICATION_VERSION);
}

void PlayerPrefsManager::SetVersion(std::string_view version) {
    Platform::Get().settings.SetString(VERSION_KEY_PREF, version);
}

SystemLanguage PlayerPrefsManager::Language() {
    constexpr int ENGLISH = static_cast<int>(SystemLanguage::English);
    // Stored as the enum's number, so renumbering SystemLanguage would change the meaning of saved
    // settings.
    return static_cast<SystemLanguage>(Platform::Get().settings.GetInt(LANGUAGE_KEY_PREF, ENGLISH));
}

void PlayerPrefsManager::SetLanguage(SystemLanguage language) {
    Platform::Get().settings.SetInt(LANGUAGE_KEY_PREF, static_cast<int>(language));
}

float PlayerPrefsManager::Music() {
    // Clamped on reading, as the setter stores what it is given: a stored 1.5 comes back as 1.
    return Clamp01(Platform::Get().settings.GetFloat(MUSIC_KEY_PREF, 1));
}

void PlayerPrefsManager::SetMusic(float volume) {
    Platform::Get().settings.SetFloat(MUSIC_KEY_PREF, volume);
}

float PlayerPrefsManager::SoundFX() {
    return Clamp01(Platform::Get().settings.GetFloat(SOUND_FX_KEY_PREF, 1));
}

void PlayerPrefsManager::SetSoundFX(float volume) {
    Platform::Get().settings.SetFloat(SOUND_FX_KEY_PREF, volume);
}

bool PlayerPrefsManager::Vibration() {
    // Only 1 means on; any other stored number reads as off.
    return Platform::Get().settings.GetInt(VIBRATION_KEY_PREF, 1) == 1;
}

void PlayerPrefsManager::SetVibration(bool isOn) {
    Platform::Get().settings.SetInt(VIBRATION_KEY_PREF, isOn ? 1 : 0);
}

}  // namespace vx
