/*
 * Keeps JSON in the settings store in packed form: Write compresses, encodes and saves, and Read
 * undoes this in reverse order. A value that does not decode is logged and returned as nothing, so
 * a caller handles it like a missing key.
 */
#include "shop/PackedSetting.h"

#include "base/Base64.h"
#include "base/Compression.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace vx::PackedSetting {

namespace {

constexpr int SMALLEST = 9;

}  // namespace

std::optional<std::string> Read(std::string_view key) {
    const std::string text = Platform::Get().settings.GetString(key);
    if (text.empty()) return std::nullopt;
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes) {
        LogUnreadable(key, "it is no base64");
        return std::nullopt;
    }
    // A bad base64 text comes back as an empty optional, but a failed Inflate throws, so it is
    // caught here and ends in the same result.
    try {
        return Inflate(*bytes);
    } catch (const std::exception& error) {
        LogUnreadable(key, error.what());
        return std::nullopt;
    }
}

void Write(std::string_view key, std::string_view json) {
    SettingsStore& settings = Platform::Get().settings;
    settings.SetString(key, EncodeBase64(Deflate(json, SMALLEST)));
    settings.Save();
}

void LogUnreadable(std::string_view key, std::string_view cause) {
    Log::Warning("the setting {} is unreadable and starts anew: {}", key, cause);
}

}  // namespace vx::PackedSetting
