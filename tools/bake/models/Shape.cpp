/*
 * Reads one shape's JSON into a `Shape` and derives the matrices that place it. `Parse` takes out
 * the member that names the kind, then reads the rest by the names in `Describe`; `HasField` asks
 * the same list, so the two agree on what a shape may contain. The helpers at the end accept the
 * short and long ways in which a recipe writes numbers and names, and check the points of an
 * outline.
 */
#include "bake/models/Shape.h"

#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    lower[0] = static_cast<char>(std::tolower(lower[0]));
    return lower;
}

class FieldFinder final : public Fields {
public:
    std::string_view wanted;
    bool isFound = false;

private:
    void OnField(std::string_view name, void*, const FieldType&, bool) override { isFound |= name == wanted; }
};

}  // namespace

Shape Shape::Parse(const Json& json, const Style& inherited) {
    Shape shape{.style = inherited};
    Json rest = json;
    // A shape that names no kind stays a group. The kind's value becomes `form`, and it must be
    // taken out because the strict read below refuses names that `Describe` does not list.
    for (const EnumMember& kind : EnumMembers<ShapeKind>().subspan(1)) {
        Json form = rest.Take(LowerCase(kind.name));
        if (form.IsNull()) continue;
        Expect(shape.kind == ShapeKind::Group, "it is both a {} and a {}", LowerCase(EnumName(shape.kind)),
               LowerCase(kind.name));
        shape.kind = static_cast<ShapeKind>(kind.value);
        shape.form = std::move(form);
    }
    // These are amounts, so true is read as 1 and false as 0; false thus switches off an inherited
    // one.
    for (const char* amount : {"outline", "glow", "sway"}) {
        if (Json* value = rest.Find(amount); value && value->IsBool()) *value = value->AsBool() ? 1 : 0;
    }
    ReadJson(shape, rest, {.strict = true});
    Expect(shape.aim.empty() || shape.aim.size() == 2 || shape.aim.size() == 3,
           "aim: give [yaw, pitch] or [yaw, pitch, along]");
    Expect(shape.cut.x < shape.cut.y, "cut: it leaves nothing");
    Expect(shape.style.detail > 0, "detail: it must be above 0");
    Expect(shape.kind == ShapeKind::Group || shape.shapes.empty(), "shapes: only a group has these; use 'add'");
    return shape;
}

bool Shape::HasField(std::string_view name) {
    FieldFinder finder;
    finder.wanted = name;
    Shape().Describe(finder);
    return finder.isFound;
}

Vec3 Shape::Origin() const {
    // The start of a `path` wins over `from`, and `from` over `at`.
    return path.empty() ? from.value_or(at.value_or(Vec3(0))) : path.front();
}

Mat4 Shape::Placement() const {
    Mat4 matrix = Trs(Origin(), FromEuler(turn), scale);
    // Makes the turn and scale work about the origin, which stays put. With an origin at height 1
    // and a scale of 2, the offset is 1 - 2 = -1, so height 1 stays at 1 and 1.5 goes to 2.
    matrix[3] = matrix * Vec4(-Origin(), 1);
    return matrix;
}

Mat4 Shape::Axes() const {
    // Without `to`, the span points up and is `length` long, or 1. The span's length goes into the
    // scale, so a length of 2 doubles what is measured in these axes.
    const Vec3 span = to ? *to - Origin() : UP * length.value_or(1);
    Expect(glm::length(span) > 0, "it has no length");
    // With an aim, `Snap` works the roll into the facing, and adding it here would count it twice.
    const Quat rolled = aim.empty() ? AngleAxis(roll, FORWARD) : NO_ROTATION;
    return Trs(Origin(), FromEuler(turn) * AlongAxis(span, Facing(span)) * rolled, scale * glm::length(span));
}

Vec3 Shape::Facing(const Vec3& direction) const {
    // A facing that is nearly parallel to the direction would leave the turn about it undecided.
    // Above 0.8, which is within about 37 degrees of the z axis, up therefore replaces forward.
    return face.value_or(std::abs(Normalized(direction).z) > 0.8f ? UP : FORWARD);
}

void Shape::Describe(Fields& f) {
    f.Add("name", name);
    f.Add("at", at);
    f.Add("from", from);
    f.Add("to", to);
    f.Add("path", path);
    f.Add("length", length);
    f.Add("bend", bend);
    f.Add("face", face);
    f.Add("turn", turn);
    f.Add("scale", scale);
    f.Add("on", on);
    f.Add("aim", aim);
    f.Add("shift", shift);
    f.Add("sink", sink);
    f.Add("roll", roll);
    f.Add("size", size);
    f.Add("width", width);
    f.Add("thick", thick);
    f.Add("round", round);
    f.Add("square", square);
    f.Add("taper", taper);
    f.Add("twist", twist);
    f.Add("cup", cup);
    f.Add("lumpy", lumpy);
    f.Add("flat", flat);
    f.Add("fat", fat);
    f.Add("arc", arc);
    f.Add("cut", cut);
    f.Add("ribs", ribs);
    f.Add("zigzag", zigzag);
    f.Add("sides", sides);
    f.Add("facets", facets);
    f.Add("sharp", sharp);
    f.Add("symmetric", symmetric);
    f.Add("soft", soft);
    f.Add("unmirrored", unmirrored);
    f.Add("color", style.color);
    f.Add("outline", style.outline);
    f.Add("glow", style.glow);
    f.Add("sway", style.sway);
    f.Add("detail", style.detail);
    f.Add("slot", style.slot);
    f.Add("along", along);
    f.Add("stripes", stripes);
    f.Add("joint", joint);
    f.Add("parent", parent);
    f.Add("pivot", pivot);
    f.Add("shapes", shapes);
    f.Add("add", add);
}

std::vector<float> Numbers(const Json& json) {
    const auto numbers = json.IsArray() ? FromJson<std::vector<float>>(json) : std::vector{json.AsFloat()};
    // Callers can read the first number without a check of their own.
    Expect(!numbers.empty(), "the list of numbers is empty");
    return numbers;
}

std::vector<std::string> Names(const Json& json) {
    return json.IsText() ? std::vector{json.AsText()} : FromJson<std::vector<std::string>>(json);
}

std::vector<Knot> Knots(const Json& json, bool allSharp) {
    std::vector<Knot> knots;
    for (const Json& point : json.AsArray()) {
        const std::vector<float> numbers = Numbers(point);
        Expect(numbers.size() == 2 || numbers.size() == 3, "{} is not [x, y] or [x, y, 1]", point.Dump());
        // A third number makes the point sharp by being there; its value is not read.
        knots.push_back({{numbers[0], numbers[1], 0}, allSharp || numbers.size() == 3});
    }
    Expect(knots.size() >= 2, "it needs at least two points");
    return knots;
}

}  // namespace vx::bake
