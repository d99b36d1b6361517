#pragma once

#include <span>

#include "engine/camera/CameraShot.h"
#include "engine/scene/Component.h"

namespace vx {

/// Brings a view of the battle field in along its line of sight each time it is switched on, as near as the creatures
/// on the field let it: every body where it stands in its line, with its bar over it, inside the part of the screen
/// that the battle's panels leave clear. The pose that it is given is the farthest, which holds the tallest last forms.
class FieldFraming final : public Component {
public:
    /// The clear part of the screen: its top and bottom edges as shares of the height from the top, and the margin at
    /// either side as a share of the width.
    struct Clear {
        float top = 0.12f;
        float bottom = 0.68f;
        float side = 0.03f;
    };

    /// How far it may come in, in units along its view.
    float mostCloser = 3;
    Clear clear;
    /// The room that a creature's bar takes above its body: its height and half its width.
    float barHeight = 0.3f;
    float barHalfWidth = 0.32f;

    void Describe(Fields& f) override;

    /// How far along its view `shot`, on a screen `aspect` times as wide as it is tall, may come in, up to `most`,
    /// with every one of `points` staying inside `clear`; 0 when some point is outside it from the start.
    static float Closer(const CameraShot& shot, float aspect, std::span<const Vec3> points, const Clear& clear,
                        float most);

private:
    void OnCreate() override;
    void OnEnable() override;

    Vec3 _farthest{0};
};

}  // namespace vx
