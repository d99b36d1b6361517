#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace vx {

class Sky;
class Texture;

/// Draws the world from its object's pose, looking along +z, onto the screen or into a texture.
/// Screen points are pixels from the bottom left of its picture.
class Camera : public Component {
public:
    /// What lies behind everything: the sky, the `background` colour, or what earlier cameras drew.
    enum class Clear { Sky, Color, Nothing };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 200;
    LayerMask layers;
    Clear clear = Clear::Sky;
    /// May be transparent.
    Color background = CLEAR;
    /// Its own light and backdrop, in place of the world's.
    Asset<Sky> sky;
    /// Empty for the screen.
    Asset<Texture> target;
    /// Cameras draw from the lowest order to the highest, those with a target first.
    int order = 0;
    /// Whether it shows real shadows at the highest quality. One with a target never does.
    bool shadows = true;
    /// Whether Main may choose it.
    bool isMain = true;
    /// Set while an opaque full screen hides its picture: it still clears, but draws nothing.
    bool isCovered = false;

    /// The screen camera last enabled, or null.
    static Camera* Main();

    Vec2i PixelSize() const;
    float Aspect() const;
    View GetView() const { return GetView(PixelSize()); }
    View GetView(Vec2i size) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;
    /// Half the width and height that it shows at a distance.
    Vec2 HalfExtent(float depth, float aspect) const;

    void Describe(Fields& f) override;
    void Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
