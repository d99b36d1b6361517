#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Texture;

/// A ball theme: one picture per colour.
class BallImage : public Component {
public:
    std::vector<Asset<Texture>> listSprite;
    std::string id;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
