#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace vx {

class HostActivity;

/// The way from the game to its host on the device. Without a host every call does nothing and every query gives its
/// default.
class NativeManager : public Component {
public:
    HostActivity* activity = nullptr;
    static inline NativeManager* INSTANCE = nullptr;

    void Describe(Fields& f) override;

    void loadNativeAndroid();
    void callNotification(const std::string& title, const std::string& text, const std::string& time, bool repeat);
    void cancelNotification(const std::string& time);
    void callHideNavigationBar();
    void callNetworkSetting();
    bool isNetworkEnabled();
    void switchBannerTo(int adType);
    void switchInterTo(int adType);
    void switchRewardTo(int adType);
    bool hasInterstitial();
    bool hasRewardedVideo();
    void showBannerAds();
    void showInterstitial();
    void showRewardedVideo();
    void showAOA();
    void showInAppReview();
    void sendEvent(const std::string& e);
    void sendEvent(const std::string& e, const std::map<std::string, std::string>& m);
    void setUserProperties(const std::string& name, const std::string& value);
    /// What the host sends by name, as "a|b|c".
    void onRemoteEvent(const std::string& text);

    /// The pairs as the host reads them: [{"key":"a", "value":"1"},...], keys and values escaped.
    static std::string EventText(const std::map<std::string, std::string>& m);

private:
    /// It serves the whole run, past every scene load.
    void OnCreate() override { GetObject().Persist(); }
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace vx
