/*
 * Mixes clips into one value per slot and writes the result to joints, objects and fields. Values
 * are held as distances from rest, so weighted shares can be summed, and a state that does not
 * drive a slot pulls it back to rest. Pose slots of one target share a node, which gives a single
 * pose, while fields are written one by one. An object's rotation or scale, or a field, that was
 * driven in the last frame but not in this one is written once more to bring it back.
 */
#include "engine/animation/Rig.h"

#include "engine/model/Model.h"
#include "engine/model/ModelRenderer.h"

namespace vx {
namespace {

// Keeps the root and the division in PoseOf valid; the girth then reaches 10 at most.
constexpr float FLATTEST_SQUASH = 0.01f;

/// The shallowest object of that name below `root`; "Panel/Title" narrows it down.
Object* FindBelow(Object& root, std::string_view path) {
    if (path.empty()) return &root;
    std::vector<Object*> queue = {&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Object* found = queue[i]->Find(path)) return found;
        for (const auto& child : queue[i]->Children()) queue.push_back(child.get());
    }
    return nullptr;
}

}  // namespace

Rig::Rig(const std::vector<Slot>& slots, Object& root, ModelRenderer* body) : _body(body), _values(slots.size()) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        const Slot& slot = slots[i];
        // A joint wins over an object of the same name. Fields belong to objects, so they skip the
        // joints.
        const int joint = body && slot.lane != Lane::Field ? body->FindJoint(slot.target) : Skeleton::NO_JOINT;
        Object* object = joint == Skeleton::NO_JOINT ? FindBelow(root, slot.target) : nullptr;
        if (joint == Skeleton::NO_JOINT && !object) {
            _missingTarget = slot.target;
            continue;
        }
        _values[i] = {.rest = slot.IsFactor() ? 1.0f : 0.0f, .isAngle = slot.IsAngle(), .isBound = true};
        if (slot.lane == Lane::Field) {
            _values[i].rest = _fields.emplace_back(i, AnimatedField(*object, slot.field)).second.Get();
        } else {
            NodeFor(slot.target, joint, object).slots[static_cast<int>(slot.lane)] = i;
        }
    }
}

Rig::Node& Rig::NodeFor(const std::string& name, int joint, Object* object) {
    if (const auto known = std::ranges::find(_nodes, name, &Node::name); known != _nodes.end()) return *known;
    Node& node = _nodes.emplace_back(Node{name, joint, object});
    node.slots.fill(NONE);
    if (object) {
        // Rest is whatever the object has at this moment, so a rig has to be built before clips
        // turn or scale it.
        node.restRotation = object->LocalRotation();
        node.restScale = object->LocalScale();
    }
    return node;
}

void Rig::Clear() {
    for (Value& value : _values) {
        value.building = value.mixed = 0;
        value.wasDriven = std::exchange(value.isDriven, false);
    }
}

void Rig::Add(const Clip& clip, float fraction, float weight) {
    // A share of 0 must not mark a slot as driven, or Apply would write it.
    if (weight <= 0) return;
    for (const Channel& channel : clip.channels) {
        Value& value = _values[channel.slot];
        if (!value.isBound) continue;
        value.building += (channel.Evaluate(fraction) - value.rest) * weight;
        value.isDriven = true;
    }
}

void Rig::Commit(float opacity) {
    for (Value& value : _values) {
        // With 10 mixed, 30 building and an opacity of 0.25, the change is 20 and mixed becomes
        // 15. An angle going from 350 to 10 turns 20 onwards to 370 instead of 340 back.
        float change = std::exchange(value.building, 0.0f) - value.mixed;
        // A somersault that ends on 360 must not unwind.
        if (value.isAngle && std::abs(change) > 180) change = std::remainder(change, 360.0f);
        value.mixed += change * opacity;
    }
}

JointPose Rig::PoseOf(const Node& node) const {
    const auto lane = [&](Lane which) {
        const int slot = node.slots[static_cast<int>(which)];
        // Whatever is still building was added after the last Commit, so it counts in full.
        return slot == NONE ? 0 : _values[slot].mixed + _values[slot].building;
    };
    // A squash of 0.25 gives a girth of 2, and 2 * 0.25 * 2 keeps the volume at 1.
    const float squash = std::max(1 + lane(Lane::Squash), FLATTEST_SQUASH);
    const float girth = 1 / std::sqrt(squash);
    const Vec3 scale = glm::max(1.0f + Vec3(lane(Lane::Sx), lane(Lane::Sy), lane(Lane::Sz)), 0.0f);
    return {{lane(Lane::X), lane(Lane::Y), lane(Lane::Z)},
            FromEuler({lane(Lane::Rx), lane(Lane::Ry), lane(Lane::Rz)}),
            scale * Vec3(girth, squash, girth)};
}

bool Rig::IsTouched(const Node& node, Lane first, Lane last) const {
    const auto isTouched = [&](int slot) {
        return slot != NONE && (_values[slot].isDriven || _values[slot].wasDriven);
    };
    const auto slots = node.slots.begin();
    return std::any_of(slots + static_cast<int>(first), slots + static_cast<int>(last) + 1, isTouched);
}

void Rig::Place(Node& node, const JointPose& pose) const {
    Object& object = *node.object;
    // By the change alone, since a layout may move the object too.
    const Vec3 change = pose.position - std::exchange(node.appliedOffset, pose.position);
    // When the offset goes from 3 to 5, the object moves by 2 from wherever it stands by now.
    if (change != Vec3(0)) object.SetLocalPosition(object.LocalPosition() + change);
    if (IsTouched(node, Lane::Rx, Lane::Rz)) object.SetLocalRotation(node.restRotation * pose.rotation);
    if (IsTouched(node, Lane::Sx, Lane::Squash)) object.SetLocalScale(node.restScale * pose.scale);
}

void Rig::Apply() {
    const std::span<JointPose> joints = _body ? _body->Pose() : std::span<JointPose>();
    const float height = _body ? _body->model->height : 1;
    for (Node& node : _nodes) {
        JointPose pose = PoseOf(node);
        // Objects take the offset as written, so this comes before the scaling by the model's
        // height, which is for joints.
        if (node.object) Place(node, pose);
        pose.position *= height;
        if (node.joint != Skeleton::NO_JOINT && node.joint < std::ssize(joints)) joints[node.joint] = pose;
    }
    for (const auto& [slot, field] : _fields) {
        const Value& value = _values[slot];
        if (value.isDriven || value.wasDriven) field.Set(value.rest + value.mixed + value.building);
    }
}

}  // namespace vx
