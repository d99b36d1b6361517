#pragma once

#include <array>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/Clip.h"
#include "engine/model/Skeleton.h"

namespace vx {

class ModelRenderer;

/// Ties the slots of a set to the joints, objects and fields of one animator, mixes clips on them and shows the result.
/// A frame is Clear, then for each state its Add calls and a Commit, then Apply. What no clip drives is left alone.
class Rig {
public:
    /// A target that is neither a joint of `body` nor an object is skipped. Throws for a field that does not exist.
    Rig(const std::vector<Slot>& slots, Object& root, ModelRenderer* body);

    void Clear();
    /// Adds a share of a clip, at a fraction of its length, to the pose being built.
    void Add(const Clip& clip, float fraction, float weight);
    /// Lays the pose being built over those before it. What is added after the last Commit goes on top of them all.
    void Commit(float opacity);
    void Apply();

    /// A target that was found nowhere, or an empty text.
    const std::string& MissingTarget() const { return _missingTarget; }

private:
    static constexpr int NONE = -1;

    /// The state of one slot. Mixed values are distances from `rest`.
    struct Value {
        float rest = 0;
        float building = 0;
        float mixed = 0;
        bool isAngle = false;
        bool isBound = false;
        bool isDriven = false;
        bool wasDriven = false;
    };

    /// A joint or an object.
    struct Node {
        std::string name;
        int joint = Skeleton::NO_JOINT;
        Ref<Object> object;
        Quat restRotation{1, 0, 0, 0};
        Vec3 restScale{1};
        Vec3 appliedOffset{0};
        std::array<int, static_cast<int>(Lane::Field)> slots{};
    };

    Node& NodeFor(const std::string& name, int joint, Object* object);
    JointPose PoseOf(const Node& node) const;
    bool IsTouched(const Node& node, Lane first, Lane last) const;
    void Place(Node& node, const JointPose& pose) const;

    Ref<ModelRenderer> _body;
    std::vector<Value> _values;
    std::vector<Node> _nodes;
    std::vector<std::pair<int, AnimatedField>> _fields;
    std::string _missingTarget;
};

}  // namespace vx
