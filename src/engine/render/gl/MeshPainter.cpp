/*
 * Draws one part of a mesh at a time, either as a shadow caster or as a visible surface with an
 * optional outline. The public methods set the GL state and collect variant switches. Submit then
 * adds the switches that depend on the mesh, selects the program, fills its uniforms and issues
 * the draw call. Culling and winding are set again for each draw, so parts may come in any order.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace vx::gl {
namespace {

/// Shadows are looked up this far off a surface, so that it does not shade itself. Characters get more, which keeps
/// their faces clear of the shadows of their own hair and ears.
constexpr float SHADOW_LIFT = 0.035f;
constexpr float CHARACTER_SHADOW_LIFT = 0.12f;

// Transposing turns a joint's rows into columns, of which mat3x4 keeps the first three, so each
// joint takes three vec4 uniforms: 2 joints upload 6. There may be at most MAX_JOINTS joints, as
// nothing here checks the size of the array.
void SetJoints(const Program& program, std::span<const Mat4> joints) {
    std::array<glm::mat3x4, MeshRenderer::MAX_JOINTS> rows;
    std::ranges::transform(joints, rows.begin(), [](const Mat4& joint) { return glm::mat3x4(glm::transpose(joint)); });
    glUniform4fv(program.joints, static_cast<GLsizei>(3 * joints.size()), &rows[0][0][0]);
}

void SetLook(const Program& program, const MeshDraw& draw, const Material& material) {
    // Only the fraction of the scroll matters to a repeating texture. It is taken in double
    // precision before narrowing, so the movement stays smooth as the time grows: a scroll of 0.5
    // at time 3.5 gives 1.75, which becomes 0.75.
    const Vec2 offset = glm::fract(glm::dvec2(material.scroll) * Time::Now());
    const glm::mat3 normalMatrix = NormalMatrix(draw.matrix);
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    SetUniform(program.baseColor, material.color);
    SetUniform(program.tint, draw.tint);
    SetUniform(program.foam, material.foam);
    // The last value is 0 for additive materials. The shader then writes no alpha, and fog fades
    // the colour to black, which adds nothing.
    glUniform4f(program.finish, material.rim, material.checker, material.fog, material.blend != Blend::Additive);
    glUniform4f(program.mapping, material.tiling.x, material.tiling.y, offset.x, offset.y);
    glUniform4f(program.shape, draw.outline, material.worldMapped,
                draw.outline > 0 ? CHARACTER_SHADOW_LIFT : SHADOW_LIFT, 0);
}

}  // namespace

// With culling off, both sides of a surface cast shadows. SetLook is skipped for this variant, as
// casters have no colour.
void MeshPainter::DrawCaster(const ViewPlan::Part& part) {
    glDisable(GL_CULL_FACE);
    Submit(part, CASTER);
}

void MeshPainter::DrawSolid(const ViewPlan::Part& part) {
    DrawSurface(part, 0);
    DrawOutline(part, 0);
}

void MeshPainter::DrawBlended(const ViewPlan::Part& part) {
    if (part.material->blend == Blend::Opaque || part.draw->outline > 0) {
        // Its depth goes in first, so that a fading body does not show its insides.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        // This pass uses the same variant as the visible one below, so both compute the same
        // positions and their depths match.
        DrawSurface(part, BLENDED);
        // Depth writes stay off afterwards, so later blended parts do not hide one another.
        glDepthMask(GL_FALSE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    DrawSurface(part, BLENDED);
    DrawOutline(part, BLENDED);
}

void MeshPainter::DrawSurface(const ViewPlan::Part& part, unsigned variant) {
    const Material& material = *part.material;
    // Water, checker, fine shading and shadows are set only along with LIT, because their shader
    // code reads values that exist only in lit variants.
    if (material.shading != Shading::Unlit) {
        variant |= LIT;
        if (material.shading == Shading::Water) variant |= WATER;
        if (material.checker != 0) variant |= CHECKERED;
        if (Quality::Current().fineShading) variant |= FINE;
        if (_hasShadows) variant |= SHADOWED;
    }
    if (material.texture) {
        variant |= TEXTURED;
        _uploads.Bind(*material.texture, PICTURE_UNIT);
    }
    SetSwitch(GL_CULL_FACE, !material.doubleSided);
    glCullFace(GL_BACK);
    Submit(part, variant);
}

void MeshPainter::DrawOutline(const ViewPlan::Part& part, unsigned variant) {
    if (part.draw->outline <= 0) return;
    glEnable(GL_CULL_FACE);
    // Only the far side of the swollen body is drawn, so the ink shows just where it sticks out
    // around the surface.
    glCullFace(GL_FRONT);
    Submit(part, variant | OUTLINE);
}

void MeshPainter::Submit(const ViewPlan::Part& part, unsigned variant) {
    const MeshDraw& draw = *part.draw;
    const SubMesh& range = draw.mesh->SubMeshes()[part.subMesh];
    if (!draw.joints.empty()) variant |= SKINNED;
    if (draw.mesh->Sways()) variant |= SWAYING;
    // The program must be current before any uniform is set, since glUniform calls act on the
    // program in use.
    const Program& program = _programs.Use(MESH_SHADER, variant);
    SetUniform(program.model, draw.matrix);
    if (variant & SKINNED) SetJoints(program, draw.joints);
    if (!(variant & CASTER)) SetLook(program, draw, *part.material);

    // A mirroring matrix reverses the winding of triangles on screen. Without this switch, culling
    // would remove the wrong side.
    glFrontFace(Mirrors(draw.matrix) ? GL_CW : GL_CCW);
    // Binding also tells the size of an index, which turns the first index into a byte offset:
    // index 300 with 2-byte indices starts at byte 600.
    const IndexType indices = _uploads.Bind(*draw.mesh);
    // With a bound buffer, GL takes the offset into it as a pointer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), indices.type,
                   reinterpret_cast<void*>(range.first * indices.size));  // NOLINT(performance-no-int-to-ptr)
    Service<FrameStats>().CountDraw(static_cast<int>(range.count));
}

}  // namespace vx::gl
