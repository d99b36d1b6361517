#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;
class TextureView;

/// A held badge, turning on the preview stage with its name beneath.
class BagBadgesPanel : public Component {
public:
    Ref<TextureView> rawImage;
    Ref<Label> nameTxt;

    void Describe(Fields& f) override;

    void Init(int id);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
