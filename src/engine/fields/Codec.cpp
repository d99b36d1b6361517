/*
 * Turns C++ values into JSON and back, and copies records field by field. A record's Describe
 * reports its fields to a FieldCollector, and the record functions then walk that flat list,
 * handling each value through the read, write and copy pointers of its FieldType. Those pointers
 * lead back into a Codec, which may be that of another record, so nested records recurse. In
 * strict mode unknown names and unset required fields are errors; otherwise they are passed over.
 */
#include "engine/fields/Codec.h"

#include <charconv>

#include "engine/fields/Fields.h"

namespace vx {
namespace {

// One reported field. The value points into the described record and the name is only a view, so
// an entry must not outlive the record or the text of its name.
struct FoundField {
    std::string_view name;
    void* value;
    const FieldType* type;
    bool required;
};

// Leaves WantsOperation at its default of false, so the operations in Describe are skipped and
// only fields are recorded.
class FieldCollector final : public Fields {
public:
    std::vector<FoundField> fields;

private:
    void OnField(std::string_view name, void* value, const FieldType& type, bool required) override {
        fields.push_back({name, value, &type, required});
    }
};

std::vector<FoundField> FieldsOf(detail::Described record) {
    FieldCollector collector;
    collector.fields.reserve(16);
    record.describe(record.record, collector);
    return std::move(collector.fields);
}

template <class List>
std::string JoinNames(const List& list) {
    std::string names;
    for (const auto& item : list) names.append(names.empty() ? "" : ", ").append(item.name);
    return names;
}

constexpr std::string_view AXES[] = {"x", "y", "z", "w"};

// Takes a list with one entry per axis, a single number for every axis, or an object that changes
// just the axes it names. For a Vec3 of (1, 2, 3), 5 gives (5, 5, 5) and {"y": 7} gives (1, 7, 3).
template <class V>
void ReadVector(V& vector, const Json& json, const ReadOptions& options) {
    if (json.IsArray()) {
        const auto parts = FromJson<std::array<typename V::value_type, V::length()>>(json, options);
        for (int i = 0; i < V::length(); ++i) vector[i] = parts[i];
    } else if (json.IsNumber()) {
        vector = V(FromJson<typename V::value_type>(json));
    } else {
        for (const auto& [name, part] : json.AsObject()) {
            // A name outside AXES gets index 4, past the last axis of even a Vec4. "z" gets 2,
            // which a Vec2 refuses in strict mode and ignores otherwise.
            const auto axis = std::ranges::find(AXES, name) - AXES;
            if (axis < V::length()) ReadJson(vector[static_cast<int>(axis)], part);
            Expect(axis < V::length() || !options.strict, "unknown axis '{}'", name);
        }
    }
}

template <class V>
Json WriteVector(const V& vector) {
    Json json;
    for (int i = 0; i < V::length(); ++i) json[AXES[i]] = vector[i];
    return json;
}

}  // namespace

void Fields::ExpectArgument(const Json& argument, bool wanted) {
    Expect(argument.IsNull() != wanted, "the operation takes {} argument", wanted ? "one" : "no");
}

void detail::ReadRecord(Described record, const Json& json, const ReadOptions& options) {
    const std::vector<FoundField> fields = FieldsOf(record);
    for (const auto& member : json.AsObject()) {
        const auto field = std::ranges::find(fields, member.first, &FoundField::name);
        if (field != fields.end()) {
            At(field->name, [&] { field->type->read(field->value, member.second, options); });
        } else if (options.strict) {
            Fail("unknown field '{}' (known: {})", member.first, JoinNames(fields));
        }
    }
    if (!options.strict) return;
    for (const FoundField& field : fields) {
        if (!field.required) continue;
        const Json* given = json.Find(field.name);
        // An explicit null counts as unset, since ReadJson leaves the field as it was.
        Expect(given && !given->IsNull(), "the required field '{}' is not set", field.name);
    }
}

Json detail::WriteRecord(Described record) {
    Json::Members members;
    for (const FoundField& field : FieldsOf(record)) members.emplace_back(field.name, field.type->write(field.value));
    return members;
}

// Pairs fields by position, so both records must describe the same fields in the same order; at()
// throws if the source has fewer.
void detail::CopyRecord(Described to, Described from, const Remap& remap) {
    const std::vector<FoundField> targets = FieldsOf(to);
    const std::vector<FoundField> sources = FieldsOf(from);
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i].type->copy(targets[i].value, sources.at(i).value, remap);
}

// The caller must size the storage first, as the loop runs to the end of the JSON list. Elements
// are reached by byte offset: with a stride of 4, item 2 lies 8 bytes in.
void detail::ReadElements(void* first, std::size_t stride, const FieldType& type, const Json& list,
                          const ReadOptions& options) {
    const Json::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        At(i, [&] { type.read(static_cast<char*>(first) + i * stride, items[i], options); });
    }
}

// Compares in 64 bits before the caller narrows, so 300 for an 8-bit unsigned field is refused
// instead of wrapping to 44.
std::int64_t detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t value = json.AsInteger();
    Expect(value >= min && value <= max, "{} is out of range", value);
    return value;
}

int detail::ReadEnum(const Json& json, std::span<const EnumMember> members, const ReadOptions& options) {
    if (json.IsText()) {
        const auto member = std::ranges::find(members, json.AsText(), &EnumMember::name);
        if (member != members.end()) return member->value;
    } else {
        const int value = FromJson<int>(json);
        // Outside strict mode a number that matches no member is kept, whereas an unknown name
        // fails in either mode.
        if (!options.strict || std::ranges::count(members, value, &EnumMember::value)) return value;
    }
    Fail("{} is none of {}", json.Dump(), JoinNames(members));
}

Json detail::KeyAsValue(const std::string& key) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be consumed: "12" becomes a number, while "12a" and a number too big for
    // 64 bits stay text.
    return error == std::errc() && end == key.data() + key.size() ? Json(number) : Json(key);
}

void Codec<bool>::Read(bool& value, const Json& json, const ReadOptions&) {
    value = json.AsBool();
}
Json Codec<bool>::Write(const bool& value) {
    return value;
}

void Codec<float>::Read(float& value, const Json& json, const ReadOptions&) {
    // A finite double such as 1e39 does not fit a float. The message prints the double, as the
    // narrowed value would no longer show what was given.
    Expect(std::isfinite(json.AsFloat()), "{} is out of range", json.AsNumber());
    value = json.AsFloat();
}
Json Codec<float>::Write(const float& value) {
    return value;
}

void Codec<double>::Read(double& value, const Json& json, const ReadOptions&) {
    value = json.AsNumber();
}
Json Codec<double>::Write(const double& value) {
    return value;
}

void Codec<std::string>::Read(std::string& value, const Json& json, const ReadOptions&) {
    value = json.AsText();
}
Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

void Codec<Json>::Read(Json& value, const Json& json, const ReadOptions&) {
    value = json;
}
Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Vec2>::Read(Vec2& value, const Json& json, const ReadOptions& options) {
    ReadVector(value, json, options);
}
Json Codec<Vec2>::Write(const Vec2& value) {
    return WriteVector(value);
}

void Codec<Vec3>::Read(Vec3& value, const Json& json, const ReadOptions& options) {
    ReadVector(value, json, options);
}
Json Codec<Vec3>::Write(const Vec3& value) {
    return WriteVector(value);
}

void Codec<Vec4>::Read(Vec4& value, const Json& json, const ReadOptions& options) {
    ReadVector(value, json, options);
}
Json Codec<Vec4>::Write(const Vec4& value) {
    return WriteVector(value);
}

void Codec<Vec2i>::Read(Vec2i& value, const Json& json, const ReadOptions& options) {
    ReadVector(value, json, options);
}
Json Codec<Vec2i>::Write(const Vec2i& value) {
    return WriteVector(value);
}

void Codec<Color>::Read(Color& value, const Json& json, const ReadOptions&) {
    if (json.IsText()) {
        const std::optional<Color> color = Color::Parse(json.AsText());
        Expect(color.has_value(), "'{}' is no colour", json.AsText());
        value = *color;
        return;
    }
    const auto channels = FromJson<std::vector<float>>(json);
    Expect(channels.size() == 3 || channels.size() == 4, "a colour has 3 or 4 channels");
    // Three channels leave alpha at 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}
Json Codec<Color>::Write(const Color& value) {
    return Json::Array{value.r, value.g, value.b, value.a};
}

// A vector of bool packs its elements into bits without addresses of their own, so ReadElements
// could not fill it by pointer and stride.
void Codec<std::vector<bool>>::Read(std::vector<bool>& value, const Json& json, const ReadOptions&) {
    value.clear();
    for (const Json& item : json.AsArray()) value.push_back(item.AsBool());
}
Json Codec<std::vector<bool>>::Write(const std::vector<bool>& value) {
    return Json::Array(value.begin(), value.end());
}

}  // namespace vx
