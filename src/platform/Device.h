#pragma once

#include <string>

#include "platform/SystemLanguage.h"

namespace vx {

/// What the game can ask of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
    virtual int MemoryMegabytes() const = 0;
    /// Whether this is a phone or a tablet.
    virtual bool IsMobile() const = 0;
    /// Whether a network is there. It answers at once and sends nothing.
    virtual bool IsOnline() const = 0;

    /// Hands a link to the browser or the application that owns its scheme. An empty link opens nothing.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// Stops the screen from going to sleep, or allows it again.
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

}  // namespace vx
