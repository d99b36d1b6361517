#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Texture;

/// A theme that draws its pieces from a list of pictures picked by number, such as a colour or a capacity.
class PictureTheme : public Component {
public:
    std::vector<Asset<Texture>> listSprite;
    std::string id;

    void Describe(Fields& f) override;

protected:
    /// Fails the theme unless it has a picture for each of `count` numbers, saying what they stand for.
    void ExpectPictures(int count, std::string_view what) const;
};

}  // namespace vx
