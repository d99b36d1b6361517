#pragma once

#include <set>

#include "platform/local/HouseAds.h"
#include "platform/services/AppOpenAds.h"

namespace vx {

/// Serves house ads to a player who comes back.
class LocalAppOpenAds : public AppOpenAds {
public:
    explicit LocalAppOpenAds(LocalContext& context) : _ads(context, ServiceName::AppOpen) {}

    std::string TestUnitId() const override { return "test"; }
    void Load(const AppOpenRequest& request, Loaded done) override;
    void Show(AppOpenAd ad, Listener listener) override;

private:
    HouseAds _ads;
    std::set<AppOpenAd> _unshown;
    int _loadCount = 0;
};

}  // namespace vx
