#pragma once

#include <map>

#include "engine/render/Revision.h"
#include "engine/render/gl/Surface.h"

namespace vx {
class Mesh;
class Texture;
}  // namespace vx

namespace vx::gl {

/// How a mesh's indices are stored in the driver's copy.
struct IndexType {
    GLenum type = GL_UNSIGNED_INT;
    std::size_t size = sizeof(std::uint32_t);
};

/// The driver's copies of meshes and textures, made when they are first drawn.
class Uploads {
public:
    /// Binds its vertices and indices, and tells how the indices are stored.
    IndexType Bind(const Mesh& mesh);
    /// Binds what a camera drew into the texture, or else its own pixels.
    void Bind(const Texture& texture, TextureUnit unit);
    Surface& SurfaceOf(const Texture& target);
    /// Frees the copies of what has been changed or destroyed, and gives memory that is no longer used back to the
    /// system.
    void DropUnused();

private:
    struct MeshCopy {
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        IndexType indexType;
    };

    template <class Copy>
    using ByRevision = std::map<std::weak_ptr<const char>, Copy, std::owner_less<>>;

    ByRevision<MeshCopy> _meshes;
    ByRevision<TextureName> _textures;
    ByRevision<Surface> _surfaces;
    /// Whether large blocks were freed since the last DropUnused.
    bool _hasFreed = false;
};

}  // namespace vx::gl
