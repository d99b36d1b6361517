/*
 * Builds a model's parts and skeleton by walking the nested shapes in order. `AddAll` repeats each
 * entry, and `Add` parses a copy, works out its frame and passes it on as a solid, paint, socket
 * or group; groups and `add` lists lead back to `AddAll`. Each `Add` changes its own copy of the
 * `Setting`, so siblings do not disturb each other's frame or style. Parts point to one another,
 * which works because a deque does not move its elements when it grows at the end.
 */
#include "bake/models/Sculptor.h"

#include "bake/models/Paint.h"
#include "bake/models/Ramp.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

/// How far a surface may stray from the true curve at a detail of 1.
constexpr float TOLERANCE = 0.0008f;
constexpr int DEEPEST_NESTING = 16;
/// The share of its length by which a shape that grows from a surface is rooted in it.
constexpr float ROOTING = 0.15f;

Mat4 Moved(const Vec3& offset, const Quat& rotation = NO_ROTATION) {
    return Trs(offset, rotation, Vec3(1));
}

/// Which joint of a chain rules a fraction of its length.
std::size_t JointAt(std::size_t count, float along) {
    // With 3 joints, 0.5 gives joint 1, while the very end would give 3 and is held to 2. `count`
    // must not be 0, as `count - 1` would wrap around.
    return std::min<std::size_t>(FloorToInt(Clamp01(along) * static_cast<float>(count)), count - 1);
}

/// Says which entry of a list is meant, in a way that can be searched for.
std::string PlaceOf(const Json& entry, std::string_view listName, std::size_t index) {
    constexpr std::size_t SHOWN = 48;
    const std::string text = entry.Dump();
    return fmt::format("{}[{}] {}{}", listName, index, text.substr(0, SHOWN), text.size() > SHOWN ? "..." : "");
}

}  // namespace

Sculptor::Sculptor(Job& job, const Recipe& recipe, float detail)
    : _job(job),
      _recipe(recipe),
      _detail(detail),
      _outlines(job.ReadJson("models/outlines.json")),
      _plans(job.ReadJson("models/plans.json")),
      _rig(_plans, recipe.plan) {
    Setting setting{.frame = Trs(Vec3(0), NO_ROTATION, Vec3(recipe.scale))};
    setting.style.joints = {recipe.plan.empty() ? Rig::ROOT : "body"};
    AddAll(recipe.shapes, setting, "shapes");
    // `AddUsualSockets` falls back on the first part, so there must be one.
    Expect(!parts.empty(), "it has no shapes");
    AddUsualSockets();
    skeleton = _rig.Finish();
}

float Sculptor::Tolerance(const Style& style) const {
    // The model's and the shape's detail both count squared: a detail of 2 in one of them tightens
    // the tolerance from 0.0008 to 0.0002.
    return TOLERANCE / (_detail * _detail * style.detail * style.detail);
}

void Sculptor::AddAll(const Json::Array& entries, const Setting& setting, std::string_view listName) {
    Expect(setting.depth < DEEPEST_NESTING, "a piece uses itself");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        At(PlaceOf(entries[i], listName, i), [&] {
            for (Copy& copy : Repeat(entries[i])) Add(std::move(copy), setting);
        });
    }
}

void Sculptor::Unpack(Json& entry) {
    const Json piece = _job.ReadJson(fmt::format("models/parts/{}.part.json", entry.Take("use").AsText()));
    Json params = piece.Find("params") ? piece.Get("params") : Json::Members{};
    // An entry's member goes to the parameter of that name first, even if a shape has such a field
    // too. What is left, such as "at" or "joint", applies to the group that the entry becomes.
    // Kinds are not fields, so the check below also refuses an entry that is both a piece and a
    // solid.
    for (auto& [name, value] : params.AsObject()) {
        if (entry.Find(name)) value = entry.Take(name);
    }
    for (const auto& member : entry.AsObject())
        Expect(Shape::HasField(member.first), "'{}' is none of the piece's parameters {}", member.first, params.Dump());
    entry["shapes"] = Substitute(piece.Get("shapes"), params);
}

void Sculptor::Add(Copy copy, Setting setting) {
    if (copy.json.Find("use")) Unpack(copy.json);
    Shape shape = Shape::Parse(copy.json, setting.style);
    shape.scale *= copy.growth;
    setting.frame *= copy.frame;
    // Two mirrors cancel out: a mirrored copy in a mirrored group is on the original side again.
    setting.isMirrored ^= copy.isMirrored;
    // Turning the x axis back undoes the reflection of the shape but not of its place.
    // `isMirrored` stays set, so its joints still change sides.
    if (shape.unmirrored && setting.isMirrored) setting.frame[0] *= -1;
    ++setting.depth;
    if (!shape.on.IsNull()) {
        setting.targets = FindTargets(shape.on, setting.isMirrored);
        setting.style.joints = setting.targets[0]->style.joints;
        setting.isSnapped = false;
    }
    // Names pile up on the way down, so "on" with a group's name finds all the solids in it that
    // are not in another shape's `add`.
    if (!shape.name.empty()) setting.names.push_back(shape.name);
    Snap(shape, setting);
    if (shape.kind != ShapeKind::Group && shape.kind != ShapeKind::Socket && !shape.IsPaint())
        return AddSolid(shape, setting);

    // Solids hang later, in `AddSolid`, because a chain of joints takes its pivots from the
    // finished solid.
    Hang(shape, setting, nullptr);
    if (shape.IsPaint()) {
        AddPaint(shape, setting);
    } else if (shape.kind == ShapeKind::Socket) {
        const std::string& name = shape.form.AsText();
        _rig.AddSocket(setting.isMirrored ? OtherSide(name) : name, shape.style.joints.back(),
                       setting.frame * shape.Axes());
    } else {
        AddGroup(shape, setting);
    }
}

// The first target matters most: it gives the joints in `Add` and the start of the ray in `Snap`.
// Parts of the other side stay in the list behind it, so a mirrored shape can still sit on a part
// that has no mirrored twin.
std::vector<const Part*> Sculptor::FindTargets(const Json& names, bool isMirrored) const {
    std::vector<const Part*> targets;
    for (const std::string& name : Names(names)) {
        std::vector<const Part*> found;
        for (const Part& part : parts) {
            if (std::ranges::count(part.names, name)) found.push_back(&part);
        }
        Expect(!found.empty(), "on: no earlier shape is named '{}'", name);
        // Of a mirrored pair, each side takes its own.
        std::ranges::stable_partition(found, [&](const Part* part) { return part->isMirrored == isMirrored; });
        targets.insert(targets.end(), found.begin(), found.end());
    }
    return targets;
}

void Sculptor::Snap(Shape& shape, Setting& setting) const {
    const bool wantsTarget = !shape.aim.empty() || shape.IsPaint();
    Expect(!wantsTarget || !setting.targets.empty(), "it needs 'on', or a place in another shape's 'add'");
    if (shape.aim.empty()) {
        // Paint without an aim or `at` goes to the middle of its first target, which replaces the
        // frame. In a group that was already snapped it keeps the group's place.
        if (shape.IsPaint() && !setting.isSnapped && !shape.at) setting.frame = setting.targets[0]->solid.AxesAt(0.5f);
        setting.frame *= Moved(Vec3(shape.shift, 0));
        return;
    }
    const Mat4 toLocal = glm::inverse(setting.frame);
    const Part& first = *setting.targets[0];
    const Quat heading = FromEuler({-shape.aim[1], shape.aim[0], 0});
    const Vec3 centre = first.solid.AxesAt(shape.aim.size() == 3 ? shape.aim[2] : 0.5f)[3];
    // The ray starts at the point along the target that the third number of the aim picks. `shift`
    // moves that start and leaves the direction alone. The 0 in each `Vec4` keeps the frame's
    // translation out.
    const Ray ray{centre + Vec3(setting.frame * Vec4(heading * Vec3(shape.shift, 0), 0)),
                  glm::normalize(Vec3(setting.frame * Vec4(heading * FORWARD, 0)))};
    std::optional<Corner> hit;
    for (const Part* target : setting.targets) {
        const std::optional<Corner> exit = LastExit(target->solid.surface, ray);
        // The exit farthest along the ray wins, so the shape sits on the outermost of several
        // targets and follows the joint that rules that spot.
        if (!exit || (hit && glm::dot(exit->position - hit->position, ray.direction) <= 0)) continue;
        hit = exit;
        setting.style.joints = {target->style.joints[JointAt(target->style.joints.size(), exit->along)]};
    }
    Expect(hit.has_value(), "aim: it misses what it is on");

    // A normal comes into the frame's space by the transpose, not by `toLocal`, which would tilt
    // it under uneven scale.
    const Vec3 normal = glm::normalize(glm::transpose(glm::mat3(setting.frame)) * hit->normal);
    const Vec3 point = TransformPoint(toLocal, hit->position);
    const float reach = shape.to             ? glm::length(*shape.to)
                        : shape.path.empty() ? shape.length.value_or(0)
                                             : glm::length(shape.path.back());
    // By default a length of 0.2 is rooted 0.03 deep at a scale of 1. A shape without reach stays
    // on the surface.
    const float sink = shape.sink.value_or(reach * ROOTING * shape.scale.y);
    const Quat facing = LookRotation(normal, heading * UP) * AngleAxis(shape.roll, FORWARD);
    if (reach > 0 && !shape.HasEnds()) {
        shape.to = normal * reach;
        shape.face = shape.face.value_or(facing * UP);
    }
    // A shape with ends already says where it points, so the frame is moved but not turned.
    setting.frame *= Moved(point - normal * sink, shape.HasEnds() ? NO_ROTATION : facing);
    setting.isSnapped = true;
}

void Sculptor::Hang(Shape& shape, const Setting& setting, const Solid* solid) {
    shape.style.joints = setting.style.joints;
    if (shape.joint.IsNull()) return;
    const auto sided = [&](const std::string& name) { return setting.isMirrored ? OtherSide(name) : name; };
    const std::vector<std::string> names = Names(shape.joint);
    Expect(names.size() == 1 || (solid && !names.empty()), "joint: only a solid shape bends over several joints");
    shape.style.joints.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the first pivot can be given. With three names, the others sit at 1/3 and 2/3 of
        // the solid, and each joint hangs from the one before it.
        const Vec3 pivot = i == 0 ? TransformPoint(setting.frame, shape.pivot.value_or(shape.Origin()))
                                  : Vec3(solid->AxesAt(1.0f * i / names.size())[3]);
        _rig.AddJoint(sided(names[i]), pivot, sided(i == 0 ? shape.parent : names[i - 1]), setting.style.joints.back());
        shape.style.joints.push_back(sided(names[i]));
    }
}

void Sculptor::AddGroup(const Shape& shape, Setting setting) {
    setting.frame *= shape.Axes();
    setting.style = shape.style;
    AddAll(shape.shapes, setting, "shapes");
    AddAll(shape.add, setting, "add");
}

void Sculptor::AddSolid(Shape& shape, const Setting& setting) {
    // `Hang` needs the solid to find pivots, so the solid is made with the names as written, and
    // `Hang` then puts in those for the right side.
    if (!shape.joint.IsNull()) shape.style.joints = Names(shape.joint);
    Solid solid = Solid::Make(shape, setting.frame, _outlines, Tolerance(shape.style));
    At("color", [&] { Ramp(shape, _recipe.palette).Apply(solid.surface, setting.frame); });
    Hang(shape, setting, &solid);
    // What sits on a bending shape without saying where follows its end.
    if (shape.joint.IsNull()) shape.style.joints = {shape.style.joints.back()};
    // Measured before the solid is moved into its part.
    const Bounds bounds = BoundsOf(solid.surface);
    Part& part = parts.emplace_back(Part{std::move(solid), bounds, shape.style, setting.names, setting.isMirrored});
    if (!shape.joint.IsNull()) {
        const std::string joint = Names(shape.joint)[0];
        const auto hasName = [&](const Part& other) {
            return other.isMirrored == part.isMirrored && std::ranges::count(other.names, joint);
        };
        // Lets "on" name a joint where no part of this side has that name yet. The name is kept as
        // written even on a mirrored part; `isMirrored` tells the two sides apart.
        if (std::ranges::none_of(parts, hasName)) part.names.push_back(joint);
    }

    // Added shapes use the space that this shape was given in, so its own turn and scale do not
    // reach them. They take its style except for the slot, and do not answer to its name.
    Setting inner = setting;
    inner.style = shape.style;
    inner.style.slot = setting.style.slot;
    inner.names.clear();
    inner.targets = {&part};
    inner.isSnapped = false;
    AddAll(shape.add, inner, "add");
}

void Sculptor::AddPaint(const Shape& shape, const Setting& setting) {
    Expect(shape.add.empty(), "add: nothing can sit on paint; put both in a group");
    const Mat4 frame = setting.frame * shape.Axes();
    Expect(glm::determinant(frame) != 0, "scale: it must not be 0");
    const Paint paint(shape, frame, _outlines, Tolerance(shape.style));
    const Ramp ramp = At("color", [&] { return Ramp(shape, _recipe.palette); });
    const std::size_t before = parts.size();
    for (const Part* target : setting.targets) {
        Part part{target->solid, {}, shape.style, {}, setting.isMirrored, target};
        part.solid.surface = paint.Cover(target->solid.surface);
        if (part.solid.surface.empty()) continue;
        ramp.Apply(part.solid.surface, frame);
        part.bounds = BoundsOf(part.solid.surface);
        part.style.sway = target->style.sway;
        part.style.outline = 0;
        if (!ramp.IsOpaque()) part.style.slot = target->style.slot;
        // Paint bends with what it is on, unless it has a joint of its own, as an eye does.
        const auto isOf = [&](const Part* other) {
            return std::ranges::count(other->style.joints, part.style.joints[0]) > 0;
        };
        if (std::ranges::any_of(setting.targets, isOf)) part.style.joints = target->style.joints;
        // Paints whose boxes overlap on one target get rising coats: each goes one above the
        // highest that it touches. Paints that lie apart may share a coat.
        for (const Part& other : parts) {
            if (other.base == target && Overlap(other.bounds.Grown(1e-3f), part.bounds))
                part.coat = std::max(part.coat, other.coat + 1);
        }
        parts.push_back(std::move(part));
    }
    // Inside a piece, a detail may well fall beside a small target.
    Expect(parts.size() > before || shape.aim.empty(), "the paint covers nothing");
}

void Sculptor::AddUsualSockets() {
    for (const std::string& name : _recipe.sockets) {
        if (_rig.HasSocket(name)) continue;
        const Json* usual = _plans.Get("sockets").Find(name);
        Expect(usual, "it needs the socket '{}'", name);
        const Part* carrier = &parts.front();
        for (const Part& part : parts) {
            // The last part with the name wins; without one, the socket goes on the first part.
            if (std::ranges::count(part.names, usual->Get("on").AsText())) carrier = &part;
        }
        // `at` is measured in half sizes of the box: with a centre at height 0.5 and a height of
        // 0.4, a y of 1 gives 0.7, the top.
        const Vec3 place = carrier->bounds.Center() + carrier->bounds.Size() * FromJson<Vec3>(usual->Get("at")) / 2.0f;
        _rig.AddSocket(name, carrier->style.joints[0], Moved(place));
    }
}

}  // namespace vx::bake
