#pragma once

#include <deque>

#include "bake/models/Part.h"
#include "bake/models/Recipe.h"
#include "bake/models/Repeat.h"
#include "bake/models/Rig.h"

namespace vx::bake {

/// Walks a recipe's shapes, groups and pieces and makes its parts and its skeleton.
class Sculptor {
public:
    /// `detail` stands in for the recipe's own, so that a model can be made again more coarsely.
    Sculptor(Job& job, const Recipe& recipe, float detail);

    std::deque<Part> parts;
    Skeleton skeleton;

private:
    /// What a shape finds around it.
    struct Setting {
        Mat4 frame{1};
        Style style;
        std::vector<std::string> names;
        /// What it sits on or is painted on.
        std::vector<const Part*> targets;
        /// Whether the frame is already on the targets' surface.
        bool isSnapped = false;
        bool isMirrored = false;
        int depth = 0;
    };

    void AddAll(const Json::Array& entries, const Setting& setting, std::string_view listName);
    void Add(Copy copy, Setting setting);
    /// Turns an entry that uses a piece into a group.
    void Unpack(Json& entry);
    std::vector<const Part*> FindTargets(const Json& names, bool isMirrored) const;
    void Snap(Shape& shape, Setting& setting) const;
    void Hang(Shape& shape, const Setting& setting, const Solid* solid);
    void AddGroup(const Shape& shape, Setting setting);
    void AddSolid(Shape& shape, const Setting& setting);
    void AddPaint(const Shape& shape, const Setting& setting);
    void AddUsualSockets();
    float Tolerance(const Style& style) const;

    Job& _job;
    const Recipe& _recipe;
    float _detail;
    Json _outlines;
    Json _plans;
    Rig _rig;
};

}  // namespace vx::bake
