#pragma once

#include "platform/Clock.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/Http.h"
#include "platform/SettingsStore.h"
#include "platform/services/Services.h"

namespace vx {

/// The device and the outside services. One exists at a time; it is made before the engine and outlives it.
/// What is the same everywhere is a field. What a desktop and a script do differently is an interface behind a getter.
class Platform {
public:
    static constexpr std::string_view APPLICATION_VERSION = "3.0.0";
    static constexpr std::string_view APPLICATION_IDENTIFIER = "org.vornix.game";

    /// The platform that exists now. Throws when there is none.
    static Platform& Get();

    virtual ~Platform();

    virtual Clock& GetClock() = 0;
    virtual Device& GetDevice() = 0;

    /// Called before each frame, with its length: delivers what the services have to say and saves the settings.
    virtual void Update(double realSeconds);

    /// Where the player's files are kept. It exists and could be written to at the start.
    const Path dataFolder;
    Configuration configuration;
    SettingsStore settings;
    Dispatcher dispatcher;
    Http http;
    /// The local ones, unless a platform puts others in their place before the engine is made.
    std::unique_ptr<Services> services;

protected:
    /// Throws when the folder cannot be made or written to.
    Platform(const Path& folder, Configuration values);
};

}  // namespace vx
