#pragma once

#include "core/template/CustomAsyncOperation.h"
#include "engine/assets/Asset.h"

namespace vx {

class Font;

/// Holds the two fonts of the player's language.
class FontHandler {
public:
    /// Notes the device's language in the settings and starts the load. The handle completes even when that fails.
    static AsyncHandle InitFont();
    /// The game's standard font until the language's own has been loaded.
    static const Asset<Font>& GetFontAsset(bool getOutlineFont);

private:
    Routine Load(AsyncHandle handle);

    Asset<Font> _fontLoaded{"fonts/plain"};
    Asset<Font> _oFontLoaded{"fonts/outline"};
};

}  // namespace vx
