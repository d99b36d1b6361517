/*
 * Holds the single current platform and ties its parts together. Construction checks the folder,
 * loads the settings, makes the services and only then publishes the instance.
 */
#include "platform/Platform.h"

#include "base/Error.h"
#include "platform/local/LocalServices.h"

namespace vx {
namespace {

Platform* current = nullptr;

/// Better to refuse to start than to lose an evening's play at the first save.
Path WritableFolder(const Path& folder) {
    const Path probe = folder / ".writable";
    At("the data folder is not writable", [&] { WriteFile(probe, "yes"); });
    std::error_code harmless;
    std::filesystem::remove(probe, harmless);
    return folder;
}

}  // namespace

Platform& Platform::Get() {
    Expect(current != nullptr, "there is no platform");
    return *current;
}

Services& Services::Get() {
    return *Platform::Get().services;
}

Platform::Platform(const Path& folder, Configuration values)
    : dataFolder(WritableFolder(folder)), configuration(std::move(values)), settings(folder / "settings.json") {
    Expect(current == nullptr, "a platform already exists");
    services = MakeLocalServices(*this);
    // Set last: if anything above throws, no half-built platform stays current.
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

void Platform::Update(double realSeconds) {
    http.Update();
    services->Update(realSeconds);
    dispatcher.Drain();
    // Last, so that changes made by the callbacks and actions above can be saved in the same call.
    settings.Update(realSeconds);
}

}  // namespace vx
