#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class Sprite;
class Texture;

/// The pictures that a label's <sprite=N> tags show, by index.
class SpriteSet final : public DataAsset {
public:
    std::vector<Asset<Sprite>> sprites;

    void Describe(Fields& f) override;

    /// Null when there is no such picture.
    const Texture* Find(int index) const;
};

}  // namespace vx
