#pragma once

#include "platform/Device.h"

namespace vx {

/// A Linux desktop.
class DesktopDevice : public Device {
public:
    /// An installation that needs no network always counts as online.
    explicit DesktopDevice(bool needsNetwork) : _needsNetwork(needsNetwork) {}

    SystemLanguage Language() const override;
    int MemoryMegabytes() const override;
    bool IsMobile() const override { return false; }
    bool IsOnline() const override;
    void OpenUrl(const std::string& url) override;
    /// A desktop has nothing to shake.
    void Vibrate(int) override {}
    void SetKeepAwake(bool keepAwake) override;

private:
    bool _needsNetwork;
};

}  // namespace vx
