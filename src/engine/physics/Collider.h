#pragma once

#include <memory>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace vx {

/// A shape that moves, turns and scales with its object, and is present only while enabled and active. A solid one
/// blocks characters. A trigger notices them: after each fixed step the contact hooks run on its own object, on its
/// `owner` and on the character's object. Disabling either side raises no end; enabling it again raises a new begin.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// An ancestor that is told of this trigger's contacts too.
    Ref<Object> owner;

    Collider();
    ~Collider() override;
    void Describe(Fields& f) override;

    bool HasTag(std::string_view tag) const { return GetObject().tag == tag; }
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center) { Reshape(_center, center); }
    /// Where it is in the world now.
    Volume WorldVolume() const;

protected:
    /// Its extents and radius under the object's scale.
    virtual Volume Scaled(const Vec3& scale) const = 0;
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Reshape(T& measure, const T& value) {
        measure = value;
        Reshaped();
    }

private:
    friend class Physics;
    struct Body;

    void Reshaped();

    Vec3 _center{0};
    std::unique_ptr<Body> _body;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& f) override;
    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size) { Reshape(_size, size); }

private:
    Volume Scaled(const Vec3& scale) const override;

    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& f) override;
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    Volume Scaled(const Vec3& scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& f) override;
    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    void SetHeight(float height) { Reshape(_height, height); }
    void SetDirection(Axis direction) { Reshape(_direction, direction); }

private:
    Volume Scaled(const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 1;
    Axis _direction = Axis::Y;
};

}  // namespace vx
