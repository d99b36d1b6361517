/*
 * Turns a text path into a pointer to one value inside an object, so that animation can read and
 * write it as a float. The constructor splits the path, finds the component by class name and lets
 * it describe its fields to a FieldFinder, which remembers the address of the one asked for. Get
 * and Set then go straight to that address, with no further lookup.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/fields/Fields.h"

namespace vx {
namespace {

class FieldFinder final : public Fields {
public:
    explicit FieldFinder(std::string_view name) : _name(name) {}

    template <class T>
    T* As() const {
        // Types are told apart by the address of their descriptor, so the cast happens only when
        // the field is exactly a T.
        return _type == &FIELD_TYPE<T> ? static_cast<T*>(_value) : nullptr;
    }

    /// The float field itself, or a part of a colour or vector; else null.
    float* Number(std::string_view part) const {
        if (part.empty()) return As<float>();
        if (Color* color = As<Color>()) return Pick(part, "rgba", {&color->r, &color->g, &color->b, &color->a});
        if (Vec2* vector = As<Vec2>()) return Pick(part, "xy", {&vector->x, &vector->y});
        if (Vec3* vector = As<Vec3>()) return Pick(part, "xyz", {&vector->x, &vector->y, &vector->z});
        return nullptr;
    }

private:
    static float* Pick(std::string_view part, std::string_view letters, std::initializer_list<float*> parts) {
        const std::size_t index = letters.find(part);
        // The length test is needed because find also accepts runs of letters: "gb" is found in
        // "rgba" at 1. A letter that is absent gives npos, which fails the range test.
        return part.size() == 1 && index < parts.size() ? parts.begin()[index] : nullptr;
    }

    void OnField(std::string_view name, void* value, const FieldType& type, bool) override {
        if (name != _name) return;
        _value = value;
        _type = &type;
    }

    std::string_view _name;
    void* _value = nullptr;
    const FieldType* _type = nullptr;
};

// Cuts the first word off the path: "Image.color.a" yields "Image" and leaves "color.a". The last
// word has no dot behind it, so the cut is limited to what is left, and the path ends up empty.
std::string_view TakeWord(std::string_view& path) {
    const std::string_view word = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(word.size() + 1, path.size()));
    return word;
}

// Compares the component's actual class, so the name of a base class does not match. With several
// of one class, the first is taken.
Component& ComponentNamed(const Object& object, std::string_view className) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (TypeName(typeid(component)) == className) return component;
    }
    Fail("{} has no {}", object.name, className);
}

}  // namespace

AnimatedField::AnimatedField(Object& object, std::string_view path) : _owner(object), _place(&object) {
    if (path == "active") return;
    std::string_view rest = path;
    Component& component = ComponentNamed(object, TakeWord(rest));
    FieldFinder finder(TakeWord(rest));
    component.Describe(finder);
    // The pointer leads into the component's memory, so the component and not the object must be
    // the one whose life is watched.
    _owner = component;
    if (int* integer = finder.As<int>()) {
        _place = integer;
    } else if (bool* flag = finder.As<bool>()) {
        _place = flag;
    } else {
        _place = finder.Number(rest);
        Expect(finder.Number(rest) != nullptr, "'{}' is no number that can be animated", path);
    }
}

float AnimatedField::Get() const {
    const auto get = []<class T>(T* place) -> float {
        if constexpr (std::same_as<T, Object>) {
            return place->IsActive();
        } else {
            // A float holds whole numbers exactly only up to 16,777,216; larger integers may come
            // back rounded.
            return static_cast<float>(*place);
        }
    };
    return std::visit(get, _place);
}

void AnimatedField::Set(float value) const {
    // Switches and flags flip around the middle, and integers round: 0.3 clears a flag, 0.7 sets
    // it, and 2.6 stores 3.
    const auto set = [value]<class T>(T* place) {
        if constexpr (std::same_as<T, Object>) {
            place->SetActive(value > 0.5f);
        } else {
            *place = std::same_as<T, float> ? value : static_cast<float>(RoundToInt(value));
        }
    };
    // Writing to a destroyed owner is silently skipped, as the stored pointer would dangle.
    if (_owner) std::visit(set, _place);
}

}  // namespace vx
