#pragma once

#include <vector>

#include "platform/Device.h"

namespace vx {

/// A phone that answers what its fields say and notes what it is asked to do.
class ScriptedDevice : public Device {
public:
    SystemLanguage Language() const override { return language; }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    bool IsMobile() const override { return isMobile; }
    bool IsOnline() const override { return isOnline; }
    void OpenUrl(const std::string& url) override {
        if (!url.empty()) openedUrls.push_back(url);
    }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void SetKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }

    SystemLanguage language = SystemLanguage::English;
    int memoryMegabytes = 8192;
    bool isMobile = true;
    bool isOnline = true;

    std::vector<std::string> openedUrls;
    std::vector<int> vibrations;
    bool isKeptAwake = false;
};

}  // namespace vx
