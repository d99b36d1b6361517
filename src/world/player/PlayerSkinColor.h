#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Gives the model on its object the face and body materials of a skin colour.
class PlayerSkinColor : public Component {
public:
    bool isMale = true;

    void Describe(Fields& f) override;
    void Validate() const override;
    void UpdateSkin(int id);

private:
    void OnCreate() override;
};

}  // namespace vx
