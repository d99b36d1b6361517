/*
 * Loads the language's plain and outline fonts one after the other and reports progress through a
 * handle. InitFont stores the device's language before it starts Load, which picks its entry by
 * that setting. GetFontAsset can be called at any time and returns what is in place by then.
 */
#include "core/services/FontHandler.h"

#include "core/data/AddressableAssetManager.h"
#include "core/data/AssetsSO.h"
#include "core/services/FontAssetSO.h"
#include "core/services/PlayerPrefsManager.h"
#include "engine/text/Font.h"
#include "platform/Platform.h"

namespace vx {

constexpr float SECONDS_BETWEEN_FONTS = 0.25f;

AsyncHandle FontHandler::InitFont() {
    PlayerPrefsManager::SetLanguage(Platform::Get().GetDevice().Language());
    AsyncHandle handle = MakeAsyncHandle();
    StartTask(Service<FontHandler>().Load(handle));
    return handle;
}

const Asset<Font>& FontHandler::GetFontAsset(bool getOutlineFont) {
    const FontHandler& handler = Service<FontHandler>();
    return getOutlineFont ? handler._oFontLoaded : handler._fontLoaded;
}

Routine FontHandler::Load(AsyncHandle handle) {
    handle->SetProgressName("Load fonts");
    FontAssetSO::Fonts entry;
    // If the lookup throws, the entry stays empty and the routine still reaches Complete, so
    // nobody waits on the handle forever.
    Log::Catch("font load", [&] { entry = AssetsSO::Instance()->fontAssetSO->GetCurrentAssetFont(); });
    handle->SetProgress(0.1f);

    const auto plain = co_await AddressableAssetManager::LoadAssetAsync(entry.font);
    // Replaced only after a successful load, so that a failure keeps the standard font.
    if (plain) _fontLoaded = entry.font;
    handle->SetProgress(0.5f);
    co_await RealSeconds(SECONDS_BETWEEN_FONTS);

    const auto outline = co_await AddressableAssetManager::LoadAssetAsync(entry.oFont);
    if (outline) _oFontLoaded = entry.oFont;
    handle->Complete();
}

}  // namespace vx
