#pragma once

#include <array>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Bounds.h"
#include "engine/render/Revision.h"

namespace vx {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Rgba8 color{255, 255, 255, 255};
    /// Indices into the renderer's joint matrices.
    std::array<std::uint16_t, 2> joints{};
    /// The share of the first joint; the second has the rest.
    float weight = 1;
    /// Multiplies the renderer's outline width; 0 for eyes and other markings.
    float outline = 1;
    /// How far the wind moves it: 0 at a root, 1 (about 0.05 units) at the tip of a tuft or the top of a tree.
    float sway = 0;
    /// 0 is lit, 1 shows its colour whatever the light. On water: the amount of shore foam.
    float glow = 0;
};

/// A run of indices that is drawn with one material.
struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Triangles, clockwise when seen from the front: cross(b - a, c - a) points outwards.
class Mesh : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".mesh";
    static std::shared_ptr<Mesh> Load(const std::string& bytes);
    /// The bytes that Load reads.
    std::string Save() const;

    Mesh() = default;
    /// Without sub-meshes, all indices make one. Throws when an index or a sub-mesh is out of range.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes = {});

    /// A released mesh that came from a file reads them from it again; one made in code has none left.
    const std::vector<Vertex>& Vertices() const;
    const std::vector<std::uint32_t>& Indices() const;
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
    int VertexCount() const { return _vertexCount; }
    int TriangleCount() const { return _triangleCount; }
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    const Bounds& GetBounds() const { return _bounds; }
    /// Whether the wind moves any vertex.
    bool Sways() const { return _sways; }
    const Revision& GetRevision() const { return _revision; }

    /// For a large mesh made in code that is only ever drawn, such as a map's combined ground: lets its vertices and
    /// indices go once the graphics driver holds its own copy, so that the memory is not taken twice. Counts,
    /// sub-meshes and bounds stay. A mesh loaded from a file always lets them go, as it can read them again.
    void ReleaseOnceUploaded() { _releasesOnUpload = true; }
    /// Called by the renderer once it has its copy. Whether it let the vertices go.
    bool NoteUploaded() const;
    /// Whether its vertices are gone for good.
    bool IsReleased() const { return _isReleased && assetId.empty(); }

    /// One sub-mesh of a mesh, placed by a matrix.
    struct Piece {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Mat4 matrix{1};
    };
    enum class Combining { IntoOneSubMesh, SubMeshPerPiece };
    /// Copies only the vertices that each piece uses. A mirroring matrix keeps the faces outwards.
    static Mesh Combine(std::span<const Piece> pieces, Combining combining = Combining::IntoOneSubMesh);

private:
    /// Reads the vertices and indices of a released mesh from its file again.
    void Restore() const;

    // Uploading changes nothing that can be seen but what the owner let go.
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    int _vertexCount = 0;
    int _triangleCount = 0;
    bool _sways = false;
    bool _releasesOnUpload = false;
    mutable bool _isReleased = false;
    Revision _revision;
};

/// Turns normals as `matrix` turns surfaces, up to their length. A zero scale does not break it.
glm::mat3 NormalMatrix(const Mat4& matrix);
/// Whether the matrix turns things inside out.
bool Mirrors(const Mat4& matrix);

}  // namespace vx
