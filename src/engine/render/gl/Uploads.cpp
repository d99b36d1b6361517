#include "engine/render/gl/Uploads.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace vx::gl {
namespace {

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

void Upload(const Texture& texture) {
    std::vector<std::uint8_t> bytes = texture.Bytes();
    const Vec2i size = texture.Size();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.GetFormat() == Texture::Format::DistanceField) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
        return;
    }
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += sizeof(Rgba8)) {
        for (std::size_t i = pixel; i < pixel + 3; ++i) bytes[i] = (bytes[i] * bytes[pixel + 3] + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void Uploads::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.GetRevision().Token());
    MeshCopy& copy = entry->second;
    glBindVertexArray(copy.layout);
    if (!isNew) return;
    Expect(!mesh.IsReleased(), "the mesh '{}' was released and cannot be uploaded again", mesh.assetId);
    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices());
    mesh.NoteUploaded();
    _hasFreed |= mesh.IsReleased();
    SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    SetAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute<Vertex>(4, 2, GL_UNSIGNED_SHORT, offsetof(Vertex, joints));
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, weight) + 3 * sizeof(float), "read as one vector");
    SetAttribute<Vertex>(5, 4, GL_FLOAT, offsetof(Vertex, weight));
}

void Uploads::Bind(const Texture& texture, TextureUnit unit) {
    const auto& token = texture.GetRevision().Token();
    if (const auto drawn = _surfaces.find(token); drawn != _surfaces.end())
        return BindTexture(unit, drawn->second.Picture());
    const auto [entry, isNew] = _textures.try_emplace(token);
    BindTexture(unit, entry->second);
    if (isNew) Upload(texture);
}

Surface& Uploads::SurfaceOf(const Texture& target) {
    return _surfaces[target.GetRevision().Token()];
}

void Uploads::DropUnused() {
    const auto isUnused = [](const auto& entry) { return entry.first.expired(); };
    _hasFreed |=
        std::erase_if(_meshes, isUnused) + std::erase_if(_textures, isUnused) + std::erase_if(_surfaces, isUnused) > 0;
#ifdef __GLIBC__
    // The allocator keeps freed blocks between those still in use, which a map's meshes and the driver's copies of
    // them leave in plenty; it returns them only when asked.
    if (std::exchange(_hasFreed, false)) malloc_trim(0);
#endif
}

}  // namespace vx::gl
