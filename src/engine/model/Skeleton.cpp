/*
 * Holds the joint tree and turns a pose into skinning matrices. Validate ensures that parents
 * precede their children, which lets Solve finish in one forward pass, each joint building on its
 * parent's completed matrix.
 */
#include "engine/model/Skeleton.h"

#include "engine/fields/Fields.h"

namespace vx {

void Joint::Describe(Fields& f) {
    f.Require("name", name);
    f.Add("parent", parent);
    f.Add("position", position);
}

void Socket::Describe(Fields& f) {
    f.Require("name", name);
    f.Add("joint", joint);
    f.Add("position", position);
    f.Add("rotation", rotation);
    f.Add("scale", scale);
}

void Skeleton::Describe(Fields& f) {
    f.Add("joints", joints);
    f.Add("sockets", sockets);
}

void Skeleton::Validate() const {
    const int count = static_cast<int>(joints.size());
    for (int i = 0; i < count; ++i)
        Expect(joints[i].parent >= NO_JOINT && joints[i].parent < i, "{} comes before its parent", joints[i].name);
    for (const Socket& socket : sockets)
        Expect(socket.joint >= 0 && socket.joint < count, "{} has no joint", socket.name);
}

int Skeleton::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? NO_JOINT : static_cast<int>(found - joints.begin());
}

const Socket* Skeleton::FindSocket(std::string_view name) const {
    const auto found = std::ranges::find(sockets, name, &Socket::name);
    return found == sockets.end() ? nullptr : &*found;
}

// `pose` needs an entry for every joint, in the same order.
void Skeleton::Solve(std::span<const JointPose> pose, std::vector<Mat4>& skinning) const {
    skinning.resize(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        Mat4 local = Trs(joint.position + pose[i].position, pose[i].rotation, pose[i].scale);
        // Moves the pivot to the origin before scaling and turning. With a pivot at (0, 2, 0), an
        // offset of (0, 0.5, 0) and a half turn about z, this column becomes (0, 4.5, 0), and the
        // pivot itself lands at (0, 2.5, 0).
        local[3] = local * Vec4(-joint.position, 1);
        skinning[i] = joint.parent == NO_JOINT ? local : skinning[joint.parent] * local;
    }
}

}  // namespace vx
