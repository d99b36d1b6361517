/*
 * Answers questions about the machine from the environment, SDL and the list of network
 * interfaces, and hands links and the screen saver setting to SDL.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cctype>
#include <cstdlib>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "base/Log.h"

namespace vx {
namespace {

// An interface may have no address at all, so the pointer is tested before its family is read.
bool ReachesOtherMachines(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

/// Anything else would be taken by the desktop's opener for an option or a file to run.
bool HasScheme(const std::string& url) {
    return std::isalpha(static_cast<unsigned char>(url[0])) && url.find(':') < url.find('/');
}

}  // namespace

SystemLanguage DesktopDevice::Language() const {
    // The first variable that is neither unset nor empty decides. LANGUAGE may hold a list, of
    // which the first entry is used: "de:fr" gives "de".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view preferences = value ? value : "";
        if (!preferences.empty()) return LanguageOfLocale(preferences.substr(0, preferences.find(':')));
    }
    return SystemLanguage::English;
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

bool DesktopDevice::IsOnline() const {
    // When the system will not tell, the player is not locked out.
    ifaddrs* links = nullptr;
    if (!_needsNetwork || getifaddrs(&links) != 0) return true;
    bool isOnline = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) isOnline |= ReachesOtherMachines(*link);
    freeifaddrs(links);
    return isOnline;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (url.empty()) return;
    if (!HasScheme(url)) return Log::Warning("{} is no link", url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace vx
