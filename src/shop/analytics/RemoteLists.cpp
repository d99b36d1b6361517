/*
 * Turns comma-separated remote texts into a list of strings or the codes of a UserOfferID, and
 * replaces the target only after the whole text has been accepted.
 */
#include "shop/analytics/RemoteLists.h"

#include <sstream>

#include "base/Format.h"
#include "base/Log.h"
#include "core/save/records/UserOffer.h"
#include "platform/services/RemoteConfig.h"

namespace vx {
namespace {

/// Exactly that many entries, or none.
std::vector<std::string> ReadEntries(const RemoteConfig& config, std::string_view key, std::size_t count) {
    std::istringstream text(config.Text(key));
    std::vector<std::string> entries;
    for (std::string entry; entries.size() < count && std::getline(text, entry, ',');) entries.push_back(entry);
    // With a count of 7, "4,8,15" yields 3 entries and is refused, while an empty text yields none
    // and passes without a warning.
    if (entries.empty() || entries.size() == count) return entries;
    Log::Warning("remote \"{}\" is ignored: expected {} entries, found {}", key, count, entries.size());
    return {};
}

}  // namespace

void ReadRemoteList(const RemoteConfig& config, std::string_view key, std::vector<std::string>& target) {
    auto entries = ReadEntries(config, key, target.size());
    if (!entries.empty()) target = std::move(entries);
}

void ReadRemoteList(const RemoteConfig& config, std::string_view key, UserOfferID& target) {
    std::vector<int> codes;
    for (const std::string& entry : ReadEntries(config, key, UserOfferID::COUNT)) {
        const auto code = ParseNumber<int>(entry);
        // Returning before the target is touched keeps its old codes, even when only the last
        // entry is bad.
        if (!code) return Log::Warning("remote \"{}\" is ignored: \"{}\" is no integer", key, entry);
        codes.push_back(*code);
    }
    // The indexes up to 6 rely on UserOfferID::COUNT being at least 7.
    if (!codes.empty()) target = {codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6]};
}

}  // namespace vx
