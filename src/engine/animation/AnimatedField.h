#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/Ref.h"

namespace vx {

class Object;

/// An object's switch, or one number among the described fields of its components, seen as a float.
class AnimatedField {
public:
    /// `path` is "active", "Class.field", or "Class.field.part" for a colour or vector. Throws when there is none.
    AnimatedField(Object& object, std::string_view path);

    /// Only while its owner lives.
    float Get() const;
    void Set(float value) const;

private:
    Ref<Entity> _owner;
    std::variant<Object*, float*, int*, bool*> _place;
};

}  // namespace vx
