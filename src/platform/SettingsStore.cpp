/*
 * Keeps settings in memory and writes the whole file when something changed. Setters only mark the
 * change; Update, Save or the destructor writes it.
 */
#include "platform/SettingsStore.h"

#include <utility>

#include "base/Error.h"
#include "base/Log.h"

namespace vx {
namespace {

constexpr double SAVE_PAUSE = 0.5;
constexpr double RETRY_PAUSE = 30;

}  // namespace

SettingsStore::SettingsStore(Path file) : _file(std::move(file)) {
    if (!std::filesystem::exists(_file)) return;
    // Outside the try block, so an unreadable file throws and is not taken for a damaged one and
    // moved aside.
    const std::string text = ReadFile(_file);
    try {
        _values = Json::Parse(text).AsObject();
    } catch (const Error& error) {
        Log::Warning("the settings are damaged ({}) and were moved to {}", error.what(), MoveAside(_file).string());
    }
}

SettingsStore::~SettingsStore() {
    Save();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    // A stored integer beyond the range of int, such as 3000000000, gives the fallback instead of
    // wrapping.
    const bool fits = value && value->IsInteger() && std::in_range<int>(value->AsInteger());
    return fits ? static_cast<int>(value->AsInteger()) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsNumber() ? value->AsFloat() : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsText() ? value->AsText() : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Json value) {
    Json& stored = _values[key];
    // Storing an equal value marks nothing and causes no write.
    if (stored != value) _isChanged = true;
    stored = std::move(value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (HasKey(key)) _isChanged = true;
    _values.Take(key);
}

void SettingsStore::DeleteAll() {
    _values = Json::Members();
    _isChanged = true;
}

bool SettingsStore::Save() {
    if (_isChanged) _isChanged = !Log::Catch("settings", [this] { ReplaceFile(_file, _values.Dump(2) + '\n'); });
    return !_isChanged;
}

void SettingsStore::Update(double realSeconds) {
    _secondsUntilSave -= realSeconds;
    // The countdown also runs while nothing changes, so a first change is written at the next call
    // and further ones wait 0.5 seconds. After a failed write the next try comes 30 seconds later.
    if (_isChanged && _secondsUntilSave <= 0) _secondsUntilSave = Save() ? SAVE_PAUSE : RETRY_PAUSE;
}

}  // namespace vx
