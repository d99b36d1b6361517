/*
 * Declares the painter that picks GL state and shader variant for a mesh part, with Submit as the
 * common last step of all its draws.
 */
#pragma once

#include "engine/render/ViewPlan.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace vx::gl {

/// Draws the parts of meshes for one view.
class MeshPainter {
public:
    MeshPainter(Programs& programs, Uploads& uploads, bool hasShadows)
        : _programs(programs), _uploads(uploads), _hasShadows(hasShadows) {}

    /// Into the shadow map.
    void DrawCaster(const ViewPlan::Part& part);
    void DrawSolid(const ViewPlan::Part& part);
    void DrawBlended(const ViewPlan::Part& part);

private:
    void DrawSurface(const ViewPlan::Part& part, unsigned variant);
    void DrawOutline(const ViewPlan::Part& part, unsigned variant);
    void Submit(const ViewPlan::Part& part, unsigned variant);

    // Both are borrowed, so they must outlive the painter.
    Programs& _programs;
    Uploads& _uploads;
    // Adds SHADOWED to lit surfaces only; outlines and casters do not look up shadows.
    bool _hasShadows;
};

}  // namespace vx::gl
