/*
 * Keeps a JSON list of CRC-32 values by file name, in the same folder as the files. The
 * constructor reads the list once, while each check reads the file itself again.
 */
#include "engine/assets/DataChecksums.h"

#include "base/Compression.h"
#include "base/Error.h"
#include "base/Json.h"

namespace vx {
namespace {

constexpr std::string_view LIST = "checksums.json";

}  // namespace

void DataChecksums::Write(const Path& folder, const std::vector<std::string>& names) {
    Json::Members list;
    for (const std::string& name : names) list.emplace_back(name, Crc32(ReadFile(folder / name)));
    WriteFile(folder / LIST, Json(std::move(list)).Dump());
}

DataChecksums::DataChecksums(Path folder) : _folder(std::move(folder)) {
    try {
        const Json list = Json::Parse(ReadFile(_folder / LIST));
        for (const auto& [name, checksum] : list.AsObject()) _checksums[name] = checksum.AsInteger();
    } catch (const Error&) {
        // Drops the entries read before the error too, so half a list is not taken for a whole
        // one.
        _checksums.clear();
    }
}

// A name that is not in the list is not intact either.
bool DataChecksums::IsIntact(const std::string& name) const try {
    return _checksums.contains(name) && _checksums.at(name) == Crc32(ReadFile(_folder / name));
} catch (const Error&) {
    return false;
}

void DataChecksums::ExpectAllIntact() const {
    const auto fail = [this](std::string_view name) {
        Fail("{} is missing or damaged: ./run bakes the game's data again", (_folder / name).string());
    };
    // The loop below would pass an empty list without checking a single file.
    if (_checksums.empty()) fail(LIST);
    for (const auto& entry : _checksums) {
        if (!IsIntact(entry.first)) fail(entry.first);
    }
}

}  // namespace vx
