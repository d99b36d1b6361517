#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vx {

class Fields;

/// A pivot that shapes hang from. At rest every joint has the model's axes, so one clip suits many bodies.
struct Joint {
    std::string name;
    /// The index of an earlier joint, or -1.
    int parent = -1;
    /// In model space.
    Vec3 position{0};

    void Describe(Fields& f);
};

/// A named place on a joint where something else is put, such as a hat. Its pose is in model space.
struct Socket {
    std::string name;
    int joint = 0;
    Vec3 position{0};
    /// Euler angles.
    Vec3 rotation{0};
    float scale = 1;

    void Describe(Fields& f);
};

/// How far a joint is from its rest pose, in its parent's frame. It turns and scales about its own pivot.
struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// The joints of a model, parents first, and its sockets. Joint 0 is "root", at the origin.
struct Skeleton {
    static constexpr int NO_JOINT = -1;

    std::vector<Joint> joints;
    std::vector<Socket> sockets;

    void Describe(Fields& f);
    /// Throws when a parent or a socket's joint is out of place.
    void Validate() const;

    /// The joint's index, or NO_JOINT.
    int FindJoint(std::string_view name) const;
    const Socket* FindSocket(std::string_view name) const;
    /// Gives for each joint the matrix that takes a point of the resting model to where that pose puts it.
    void Solve(std::span<const JointPose> pose, std::vector<Mat4>& skinning) const;
};

}  // namespace vx
