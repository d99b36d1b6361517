#pragma once

#include <memory>

#include "platform/local/LocalContext.h"
#include "platform/services/Services.h"

namespace vx {

/// The services that the game ships with. They work on the device alone and need no account.
std::unique_ptr<Services> MakeLocalServices(Platform& platform);

/// The way to lend them presenters and script their answers. Null when the platform has other services.
LocalContext* FindLocalServices();

}  // namespace vx
