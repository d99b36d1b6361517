#pragma once

#include "base/Json.h"
#include "engine/model/Skeleton.h"

namespace vx::bake {

/// The same joint on the other side: "armR" gives "armL", "legL2" gives "legR2", "head" stays.
std::string OtherSide(std::string joint);

/// Collects the joints and sockets that shapes name, in any order, and makes a skeleton of them.
class Rig {
public:
    static constexpr const char* ROOT = "root";

    /// `plans` is models/plans.json.
    Rig(const Json& plans, const std::string& plan);

    /// The first mention of a joint counts. Without a `parent`, it takes the usual one for its name, else `carrier`.
    void AddJoint(const std::string& name, const Vec3& pivot, const std::string& parent, const std::string& carrier);
    void AddSocket(const std::string& name, const std::string& joint, const Mat4& place);
    bool HasSocket(const std::string& name) const;

    /// Throws when a joint that the plan needs is missing.
    Skeleton Finish() const;

private:
    struct Draft {
        std::string name;
        Vec3 pivot;
        std::string parent;
        std::string carrier;
    };

    const Draft* Find(const std::string& name) const;
    std::string ParentOf(const Draft& joint) const;
    int Place(const std::string& name, Skeleton& skeleton, std::size_t depth) const;

    Json _usualParents;
    std::vector<std::string> _required;
    std::vector<Draft> _joints;
    std::vector<std::pair<std::string, Socket>> _sockets;
};

}  // namespace vx::bake
