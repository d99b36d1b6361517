/*
 * Finds the plain and outline fonts of a language in a list held by an asset, with English as the
 * fallback.
 */
#include "core/services/FontAssetSO.h"

#include "core/services/PlayerPrefsManager.h"
#include "engine/fields/Fields.h"
#include "engine/text/Font.h"

namespace vx {

VX_REGISTER(FontAssetSO);

void FontAssetSO::Fonts::Describe(Fields& f) {
    f.Require("language", language);
    f.Require("font", font);
    f.Require("oFont", oFont);
}

void FontAssetSO::Describe(Fields& f) {
    f.Add("fonts", fonts);
}

void FontAssetSO::Validate() const {
    // FontsOf relies on this entry for each language that is not in the list.
    Expect(std::ranges::count(fonts, SystemLanguage::English, &Fonts::language) > 0, "fonts: English has no entry");
}

FontAssetSO::Fonts FontAssetSO::GetCurrentAssetFont() const {
    return FontsOf(PlayerPrefsManager::Language());
}

FontAssetSO::Fonts FontAssetSO::FontsOf(SystemLanguage wanted) const {
    // Tries the wanted language first. If Korean is missing, the English entry is returned; if a
    // language is listed twice, its first entry wins.
    for (const SystemLanguage language : {wanted, SystemLanguage::English}) {
        const auto found = std::ranges::find(fonts, language, &Fonts::language);
        if (found != fonts.end()) return *found;
    }
    return {};
}

}  // namespace vx
