/*
 * Forwards game requests to the host activity as named calls with a list of arguments. Each
 * request first runs loadNativeAndroid, so a host that gets bound after the start is still picked
 * up by the next request. Other components reach this one through INSTANCE, which is null until
 * OnStart and again after OnDestroy, so they test it first.
 */
#include "minigames/ballsort/NativeManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "platform/services/HostActivity.h"
#include "platform/services/Services.h"

namespace vx {

VX_REGISTER(NativeManager);

// Published by name, so renaming the operation breaks the link for whatever calls it by that text.
void NativeManager::Describe(Fields& f) {
    f.Operation("onRemoteEvent", this, &NativeManager::onRemoteEvent);
}

void NativeManager::OnStart() {
    loadNativeAndroid();
    INSTANCE = this;
}

// Clears the pointer only if it still names this component, so destroying an older one leaves a
// newer one in place.
void NativeManager::OnDestroy() {
    if (INSTANCE == this) INSTANCE = nullptr;
}

// Keeps the first bound host it finds. While none is bound, activity stays null and the next call
// looks again.
void NativeManager::loadNativeAndroid() {
    if (activity) return;
    HostActivity& host = Services::Get().GetHostActivity();
    if (host.IsBound()) activity = &host;
}

// The flag travels as text, "1" for repeating and "0" for once, beside the other three strings.
void NativeManager::callNotification(const std::string& title, const std::string& text, const std::string& time,
                                     bool repeat) {
    loadNativeAndroid();
    if (activity) activity->Call("callCreateNotificationAt", {title, text, time, repeat ? "1" : "0"});
}

// The time string is the only key sent, so it should be the same text that was given to
// callNotification.
void NativeManager::cancelNotification(const std::string& time) {
    loadNativeAndroid();
    if (activity) activity->Call("callCancelNotification", {time});
}

void NativeManager::callHideNavigationBar() {
    loadNativeAndroid();
    if (activity) activity->Call("callHideNavigationBar", {});
}

void NativeManager::callNetworkSetting() {
    loadNativeAndroid();
    if (activity) activity->Call("openNetworkSetting", {});
}

// Without a host the answer is true, so the game carries on as if online.
bool NativeManager::isNetworkEnabled() {
    loadNativeAndroid();
    Log::Info("isNetworkEnabled: the host is {}", activity ? "there" : "missing");
    return activity ? activity->CallBool("isNetworkEnabled", {}) : true;
}

void NativeManager::switchBannerTo(int adType) {
    loadNativeAndroid();
    if (activity) activity->Call("switchBannerTo", {adType});
}

void NativeManager::switchInterTo(int adType) {
    loadNativeAndroid();
    if (activity) activity->Call("switchInterTo", {adType});
}

void NativeManager::switchRewardTo(int adType) {
    loadNativeAndroid();
    if (activity) activity->Call("switchRewardTo", {adType});
}

// Without a host the answer is false, unlike isNetworkEnabled, so a caller that asks first won't
// wait for an ad that cannot come.
bool NativeManager::hasInterstitial() {
    loadNativeAndroid();
    return activity && activity->CallBool("canShowInterstitial", {});
}

bool NativeManager::hasRewardedVideo() {
    loadNativeAndroid();
    return activity && activity->CallBool("canShowRewardedVideo", {});
}

void NativeManager::showBannerAds() {
    loadNativeAndroid();
    Log::Info("showBannerAds");
    if (activity) activity->Call("showBanner", {});
}

void NativeManager::showInterstitial() {
    loadNativeAndroid();
    if (activity) activity->Call("showInter", {});
}

void NativeManager::showRewardedVideo() {
    loadNativeAndroid();
    if (activity) activity->Call("showReward", {});
}

void NativeManager::showAOA() {
    loadNativeAndroid();
    if (activity) activity->Call("showAOA", {});
}

void NativeManager::showInAppReview() {
    loadNativeAndroid();
    if (activity) activity->Call("showInAppReview", {});
}

void NativeManager::sendEvent(const std::string& e) {
    loadNativeAndroid();
    if (activity) activity->Call("sendEvent", {e});
}

// The whole map goes over as one string argument after the event name, with its pairs in key
// order, as std::map iterates.
void NativeManager::sendEvent(const std::string& e, const std::map<std::string, std::string>& m) {
    loadNativeAndroid();
    if (activity) activity->Call("sendEvent", {e, EventText(m)});
}

void NativeManager::setUserProperties(const std::string& name, const std::string& value) {
    loadNativeAndroid();
    if (activity) activity->Call("setUserProperties", {name, value});
}

void NativeManager::onRemoteEvent(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
}

// With a=1 and b=2 the result is [{"key":"a", "value":"1"},{"key":"b", "value":"2"}]; an empty map
// gives [].
std::string NativeManager::EventText(const std::map<std::string, std::string>& m) {
    std::string text = "[";
    for (const auto& [key, value] : m) {
        // A length above 1 means a pair already follows the opening bracket, so the first pair
        // gets no comma.
        if (text.size() > 1) text += ",";
        // A quote or a backslash in a key or value would otherwise end the text early.
        text += fmt::format("{{\"key\":{}, \"value\":{}}}", Json(key).Dump(), Json(value).Dump());
    }
    return text + "]";
}

}  // namespace vx
