#include "engine/render/gl/Uploads.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <limits>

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

/// A vertex as the driver keeps it: the normal and the traits from 0 to 1 take a byte each, which makes it not much
/// more than half the size of one in a mesh.
struct StoredVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    Rgba8 color;
    std::array<std::uint16_t, 2> joints;
    /// The weight, the outline, the sway and the glow.
    std::array<std::uint8_t, 4> traits;
};

std::vector<StoredVertex> Stored(const std::vector<Vertex>& vertices) {
    const auto signedByte = [](float value) {
        return static_cast<std::int8_t>(std::round(std::clamp(value, -1.0f, 1.0f) * 127));
    };
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::round(Clamp01(value) * 255)); };
    std::vector<StoredVertex> stored;
    stored.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        stored.push_back({v.position,
                          {signedByte(v.normal.x), signedByte(v.normal.y), signedByte(v.normal.z), 0},
                          v.uv,
                          v.color,
                          v.joints,
                          {byte(v.weight), byte(v.outline), byte(v.sway), byte(v.glow)}});
    }
    return stored;
}

/// Indices in two bytes each where every vertex can be reached so, which is nearly all meshes: they take less than
/// half as much as the vertices then, instead of two thirds as much.
IndexType FillIndices(GLuint buffer, const Mesh& mesh) {
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    if (mesh.VertexCount() > std::numeric_limits<std::uint16_t>::max() + 1) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, buffer, indices);
        return {GL_UNSIGNED_INT, sizeof(std::uint32_t)};
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffer, std::vector<std::uint16_t>(indices.begin(), indices.end()));
    return {GL_UNSIGNED_SHORT, sizeof(std::uint16_t)};
}

}  // namespace

IndexType Uploads::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.GetRevision().Token());
    MeshCopy& copy = entry->second;
    glBindVertexArray(copy.layout);
    if (!isNew) return copy.indexType;
    Expect(!mesh.IsReleased(), "the mesh '{}' was released and cannot be uploaded again", mesh.assetId);
    Fill(GL_ARRAY_BUFFER, copy.vertices, Stored(mesh.Vertices()));
    copy.indexType = FillIndices(copy.indices, mesh);
    _hasFreed |= mesh.NoteUploaded();
    SetAttribute<StoredVertex>(0, 3, GL_FLOAT, offsetof(StoredVertex, position));
    SetAttribute<StoredVertex>(1, 3, GL_BYTE, offsetof(StoredVertex, normal));
    SetAttribute<StoredVertex>(2, 2, GL_FLOAT, offsetof(StoredVertex, uv));
    SetAttribute<StoredVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(StoredVertex, color));
    SetAttribute<StoredVertex>(4, 2, GL_UNSIGNED_SHORT, offsetof(StoredVertex, joints));
    SetAttribute<StoredVertex>(5, 4, GL_UNSIGNED_BYTE, offsetof(StoredVertex, traits));
    return copy.indexType;
}

void Uploads::Bind(const Texture& texture, TextureUnit unit) {
    const auto& token = texture.GetRevision().Token();
    if (const auto drawn = _surfaces.find(token); drawn != _surfaces.end())
        return BindTexture(unit, drawn->second.Picture());
    const auto [entry, isNew] = _textures.try_emplace(token);
    TextureCopy& copy = entry->second;
    BindTexture(unit, copy.name);
    copy.lastDrawn = _frame;
    if (!isNew) return;
    copy.isPicture = unit == PICTURE_UNIT;
    Upload(texture);
}

Surface& Uploads::SurfaceOf(const Texture& target) {
    return _surfaces[target.GetRevision().Token()];
}

void Uploads::DropUnused() {
    ++_frame;
    const auto isUnused = [](const auto& entry) { return entry.first.expired(); };
    const auto isIdle = [&](const auto& entry) {
        return isUnused(entry) || (entry.second.isPicture && _frame - entry.second.lastDrawn > IDLE_FRAMES);
    };
    _hasFreed |=
        std::erase_if(_meshes, isUnused) + std::erase_if(_textures, isIdle) + std::erase_if(_surfaces, isUnused) > 0;
#ifdef __GLIBC__
    // The allocator keeps freed blocks between those still in use, which a map's meshes and the driver's copies of
    // them leave in plenty; it returns them only when asked.
    if (std::exchange(_hasFreed, false)) malloc_trim(0);
#endif
}

}  // namespace vx::gl
