#pragma once

#include "platform/local/LocalContext.h"
#include "platform/services/RemoteConfig.h"

namespace vx {

struct HttpResponse;

/// Takes one flat JSON object from the address `remoteConfigUrl`, or without one from the file shipped with the game.
class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(LocalContext& context) : _context(context) {}

    void FetchAndActivate(std::function<void(FetchCompletion)> done) override;
    FetchInfo LastFetch() const override { return _info; }

    bool Flag(std::string_view key) const override;
    double Number(std::string_view key) const override;
    std::string Text(std::string_view key) const override;

private:
    FetchCompletion Receive(const HttpResponse& response);
    FetchCompletion Activate(const std::function<std::string()>& read);
    FetchCompletion Finish(FetchStatus status);

    LocalContext& _context;
    Json _values = Json::Members();
    FetchInfo _info;
};

}  // namespace vx
