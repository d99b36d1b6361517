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
    /// A picture that has not been drawn for this many frames lets the driver's copy go, such as those of a screen that
    /// was closed or of a world behind one; it is uploaded again when it is next drawn.
    static constexpr std::uint64_t IDLE_FRAMES = 600;

    /// Binds its vertices and indices, and tells how the indices are stored.
    IndexType Bind(const Mesh& mesh);
    /// Binds what a camera drew into the texture, or else its own pixels.
    void Bind(const Texture& texture, TextureUnit unit);
    Surface& SurfaceOf(const Texture& target);
    /// Called once a frame. Frees the copies of what has been changed or destroyed and of pictures left idle, and gives
    /// memory that is no longer used back to the system.
    void DropUnused();
    std::size_t TextureCount() const { return _textures.size(); }

private:
    struct MeshCopy {
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        IndexType indexType;
    };

    struct TextureCopy {
        TextureName name;
        /// The noise stays bound to its own unit for good, so only pictures may go while they are idle.
        bool isPicture = false;
        std::uint64_t lastDrawn = 0;
    };

    template <class Copy>
    using ByRevision = std::map<std::weak_ptr<const char>, Copy, std::owner_less<>>;

    ByRevision<MeshCopy> _meshes;
    ByRevision<TextureCopy> _textures;
    ByRevision<Surface> _surfaces;
    /// Whether large blocks were freed since the last DropUnused.
    bool _hasFreed = false;
    std::uint64_t _frame = 0;
};

}  // namespace vx::gl
