/*
 * Gathers drafts of joints and sockets while shapes are added, then orders them into a skeleton.
 * The first mention of a joint counts, but the last of a socket. Parents are looked up only in
 * `Finish`, when all names are known, so a child may be mentioned before its parent. `Place` then
 * puts each parent ahead of its children by recursion.
 */
#include "bake/models/Rig.h"

#include "bake/models/Recipe.h"
#include "engine/fields/Fields.h"
#include "engine/render/MeshRenderer.h"

namespace vx::bake {

std::string OtherSide(std::string joint) {
    // Digits at the end are passed over. An empty name, such as a parent that was not given, stays
    // empty.
    const std::size_t last = joint.find_last_not_of("0123456789");
    if (last != std::string::npos && (joint[last] == 'L' || joint[last] == 'R'))
        joint[last] = joint[last] == 'L' ? 'R' : 'L';
    return joint;
}

Rig::Rig(const Json& plans, const std::string& plan) : _usualParents(plans.Get("parents")) {
    // The root is the first draft, so `Finish` gives it index 0, and a shape that names it later
    // cannot move its pivot.
    AddJoint(ROOT, Vec3(0), "", "");
    if (plan.empty()) return;
    const Json* own = plans.Get("plans").Find(plan);
    Expect(own, "plan: '{}' is not in models/plans.json", plan);
    _required = FromJson<std::vector<std::string>>(own->Get("joints"));
    if (const Json* parents = own->Find("parents")) Overlay(_usualParents, *parents);
}

const Rig::Draft* Rig::Find(const std::string& name) const {
    const auto found = std::ranges::find(_joints, name, &Draft::name);
    return found == _joints.end() ? nullptr : &*found;
}

void Rig::AddJoint(const std::string& name, const Vec3& pivot, const std::string& parent, const std::string& carrier) {
    if (!Find(name)) _joints.push_back({name, pivot, parent, carrier});
}

void Rig::AddSocket(const std::string& name, const std::string& joint, const Mat4& place) {
    std::erase_if(_sockets, [&](const auto& socket) { return socket.second.name == name; });
    // A socket keeps a single scale, read from the length of its y axis.
    const Vec3 rotation = ToEuler(LookRotation(place[2], place[1]));
    _sockets.push_back(
        {joint, {.name = name, .position = place[3], .rotation = rotation, .scale = glm::length(place[1])}});
}

bool Rig::HasSocket(const std::string& name) const {
    return std::ranges::any_of(_sockets, [&](const auto& socket) { return socket.second.name == name; });
}

std::string Rig::ParentOf(const Draft& joint) const {
    if (!joint.parent.empty()) return joint.parent;
    // Climbs the usual parents past joints that no shape made. If only "handL" is listed, with the
    // parent "armL", then "handR" gets "armR"; when that joint is missing, the climb goes on from
    // there.
    for (std::string name = joint.name;;) {
        const Json* usual = _usualParents.Find(name);
        const Json* mirrored = _usualParents.Find(OtherSide(name));
        if (!usual && !mirrored) return Find(joint.carrier) ? joint.carrier : ROOT;
        name = usual ? usual->AsText() : OtherSide(mirrored->AsText());
        if (Find(name)) return name;
    }
}

int Rig::Place(const std::string& name, Skeleton& skeleton, std::size_t depth) const {
    if (const int placed = skeleton.FindJoint(name); placed != Skeleton::NO_JOINT) return placed;
    const Draft* joint = Find(name);
    Expect(joint, "no shape has the joint '{}'", name);
    // A chain without a loop is never deeper than the number of joints, so a greater depth means a
    // loop.
    Expect(depth <= _joints.size(), "the joint '{}' hangs from itself", name);
    const int parent = name == ROOT ? Skeleton::NO_JOINT : Place(ParentOf(*joint), skeleton, depth + 1);
    skeleton.joints.push_back({name, parent, joint->pivot});
    return static_cast<int>(skeleton.joints.size()) - 1;
}

Skeleton Rig::Finish() const {
    for (const std::string& name : _required) Expect(Find(name), "its plan needs the joint '{}'", name);
    Expect(_joints.size() <= MeshRenderer::MAX_JOINTS, "it has more than {} joints", MeshRenderer::MAX_JOINTS);
    Skeleton skeleton;
    for (const Draft& joint : _joints) Place(joint.name, skeleton, 0);
    for (auto [joint, socket] : _sockets) {
        // All joints are placed by now, so this finds the index or fails on an unknown name.
        socket.joint = Place(joint, skeleton, 0);
        skeleton.sockets.push_back(socket);
    }
    return skeleton;
}

}  // namespace vx::bake
