/*
 * Extends a plain and an outline font with faces loaded at run time. OnStart cuts both back to
 * their first face, then starts four separate loads: a general pair for every device and a pair
 * chosen by the device's language. Each load appends its faces when it finishes, so the order of
 * the fallbacks can differ from the order of the calls.
 */
#include "core/services/FallbackFonts.h"

#include "core/data/AddressableAssetManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/text/Font.h"
#include "platform/Platform.h"

namespace vx {

namespace {

Routine Append(Asset<Font> base, Asset<Font> fallback, int loadNumber) {
    const double start = Time::RealNow();
    const auto loaded = co_await AddressableAssetManager::LoadAssetAsync(fallback);
    // A load that yields nothing leaves the base font as it is, and the other loads go on.
    if (!loaded) co_return;
    // Added at the end, so that the font's own face stays first.
    base->faces.insert(base->faces.end(), loaded->faces.begin(), loaded->faces.end());
    Log::Info("Load Time {}: {}", loadNumber, Time::RealNow() - start);
}

}  // namespace

VX_REGISTER(FallbackFonts);

void FallbackFonts::Describe(Fields& f) {
    f.Add("notosanFont", notosanFont);
    f.Add("o_notosanFont", o_notosanFont);
    f.Add("arbFont", arbFont);
    f.Add("o_arbFont", o_arbFont);
    f.Add("hindiFont", hindiFont);
    f.Add("o_hindiFont", o_hindiFont);
    f.Add("jpFont", jpFont);
    f.Add("o_jpFont", o_jpFont);
    f.Add("krFont", krFont);
    f.Add("o_krFont", o_krFont);
    f.Add("thaiFont", thaiFont);
    f.Add("o_thaiFont", o_thaiFont);
    f.Require("basicFont", basicFont);
    f.Require("outlineFont", outlineFont);
}

void FallbackFonts::OnStart() {
    // Must come before the loads start, or it would cut off the faces that they add.
    basicFont->faces.resize(1);
    outlineFont->faces.resize(1);
    const auto [plain, outline] = LanguagePair();
    StartRoutine(Append(basicFont, notosanFont, 1));
    StartRoutine(Append(outlineFont, o_notosanFont, 2));
    StartRoutine(Append(basicFont, plain, 3));
    StartRoutine(Append(outlineFont, outline, 4));
}

std::pair<Asset<Font>, Asset<Font>> FallbackFonts::LanguagePair() const {
    // Goes by the device's language, not by the one in the player's settings. Languages without a
    // case get two empty assets.
    switch (Platform::Get().GetDevice().Language()) {
        case SystemLanguage::Japanese: return {jpFont, o_jpFont};
        case SystemLanguage::Korean: return {krFont, o_krFont};
        case SystemLanguage::Thai: return {thaiFont, o_thaiFont};
        case SystemLanguage::Vietnamese: return {notosanFont, o_notosanFont};
        default: return {};
    }
}

}  // namespace vx
