#pragma once

#include <functional>
#include <optional>

#include "base/Files.h"
#include "base/Log.h"
#include "core/save/JsonHelper.h"

/// The container of every save file: one record as JSON text in one zlib stream, with nothing around it.
/// Nothing here throws. A write replaces the file whole or not at all, and a file that cannot be read is logged, moved
/// aside undeleted and reported as missing.
namespace vx::SimpleDataSave {

namespace detail {
bool WriteText(const Path& path, std::string_view text);
/// Hands the file's text to `parse`, unless the file is missing or damaged. If `parse` throws, it is damaged.
void ReadText(const Path& path, const std::function<void(std::string_view)>& parse);
}  // namespace detail

/// Makes the folder when needed. A failure is logged and gives false.
template <class T>
bool SaveData(const T& record, std::string_view fileName, const Path& folder) {
    return detail::WriteText(folder / fileName, JsonHelper::ToJson(record));
}

template <class T>
std::optional<T> LoadData(const Path& filePath) {
    std::optional<T> record;
    detail::ReadText(filePath, [&](std::string_view text) { record = JsonHelper::FromJson<T>(text); });
    return record;
}

template <class T>
bool SaveArrayData(const std::vector<T>& list, std::string_view fileName, const Path& folder) {
    const std::string text = JsonHelper::ToJsonArray(list);
    Log::Info("{}", text);
    return detail::WriteText(folder / fileName, text);
}

template <class T>
std::optional<std::vector<T>> LoadArrayData(const Path& filePath) {
    std::optional<std::vector<T>> list;
    detail::ReadText(filePath, [&](std::string_view text) { list = JsonHelper::FromJsonArray<T>(text); });
    return list;
}

/// True also when there was nothing to delete.
bool DeleteData(std::string_view fileName, const Path& folder);

}  // namespace vx::SimpleDataSave
