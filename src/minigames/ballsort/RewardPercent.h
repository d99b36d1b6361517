#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

/// A percentage that counts up to its target, one a frame.
class RewardPercent : public Component {
public:
    Ref<Label> text;
    Ref<Image> image;
    int current = 0;
    int target = 0;

    void Describe(Fields& f) override;
    void show(int from, int to);

private:
    void OnUpdate() override;
};

}  // namespace vx
