#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

class RemoteConfig;
struct UserOfferID;

/// Fills the target from a comma-separated text; entries beyond its length are ignored. An empty text leaves it as it
/// is, and so, with a warning, does one that cannot fill it.
void ReadRemoteList(const RemoteConfig& config, std::string_view key, std::vector<std::string>& target);
void ReadRemoteList(const RemoteConfig& config, std::string_view key, UserOfferID& target);

}  // namespace vx
