#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "platform/SystemLanguage.h"

namespace vx {

class Font;

/// The fonts of each language.
class FontAssetSO : public DataAsset {
public:
    struct Fonts {
        SystemLanguage language = SystemLanguage::English;
        Asset<Font> font;
        /// The outline variant.
        Asset<Font> oFont;

        void Describe(Fields& f);
    };

    std::vector<Fonts> fonts;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// The entry of a language, else the English one, else an empty one.
    Fonts FontsOf(SystemLanguage wanted) const;
    /// The same for the player's language.
    Fonts GetCurrentAssetFont() const;
};

}  // namespace vx
