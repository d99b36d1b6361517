#pragma once

#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Json.h"

namespace vx {

/// Small values kept between runs, in one flat JSON object. Changes reach the file by themselves, atomically.
/// Reading a key that is absent or holds another kind gives the fallback.
class SettingsStore {
public:
    /// A damaged file is moved aside and the store starts empty. Throws when the file is there but cannot be read.
    explicit SettingsStore(Path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes any changes now. A failure is logged, and the changes are kept for the next try.
    bool Save();
    /// Saves changes, but leaves a pause between writes so that a dragged slider does not write every frame.
    void Update(double realSeconds);

private:
    void Set(std::string_view key, Json value);

    Path _file;
    Json _values = Json::Members();
    bool _isChanged = false;
    double _secondsUntilSave = 0;
};

}  // namespace vx
