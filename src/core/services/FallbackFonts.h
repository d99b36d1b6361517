#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Font;

/// Replaces the fallback faces of two fonts by a general pair and the pair of the device's language.
class FallbackFonts : public Component {
public:
    /// Pairs of a plain and an outline font. The Arabic and Hindi ones are never loaded.
    Asset<Font> notosanFont, o_notosanFont;
    Asset<Font> arbFont, o_arbFont;
    Asset<Font> hindiFont, o_hindiFont;
    Asset<Font> jpFont, o_jpFont;
    Asset<Font> krFont, o_krFont;
    Asset<Font> thaiFont, o_thaiFont;
    /// The fonts that are extended.
    Asset<Font> basicFont, outlineFont;

    void Describe(Fields& f) override;

private:
    void OnCreate() override { GetObject().Persist(); }
    void OnStart() override;
    std::pair<Asset<Font>, Asset<Font>> LanguagePair() const;
};

}  // namespace vx
