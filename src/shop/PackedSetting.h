#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/JsonHelper.h"

/// Records that the shop keeps in the settings store: JSON, compressed as a zlib stream and written as base64 text.
namespace vx::PackedSetting {

/// The JSON stored under the key. Nothing when it is absent or empty, or when it does not decode.
std::optional<std::string> Read(std::string_view key);
/// Writes the store out at once, so that what was just spent or taken is not lost with the process.
void Write(std::string_view key, std::string_view json);

/// Notes that a stored value is lost and starts anew.
void LogUnreadable(std::string_view key, std::string_view cause);

/// The record stored under the key, or nothing as for Read, and also when the JSON is of another shape.
template <class T>
std::optional<T> ReadRecord(std::string_view key) {
    const std::optional<std::string> json = Read(key);
    if (!json) return std::nullopt;
    try {
        return JsonHelper::FromJson<T>(*json);
    } catch (const std::exception& error) {
        LogUnreadable(key, error.what());
        return std::nullopt;
    }
}

template <class T>
void WriteRecord(std::string_view key, const T& record) {
    Write(key, JsonHelper::ToJson(record));
}

}  // namespace vx::PackedSetting
