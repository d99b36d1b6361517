/*
 * Holds checked triangle meshes, turns them to bytes and back, joins pieces of several into one,
 * and frees their memory after upload. Load and Combine both end in the constructor, which
 * validates the lists and works out bounds and counts once. NoteUploaded may then empty the vertex
 * and index lists. Vertices and Indices go through Restore, which reads them back for a mesh with
 * an asset id, so these getters can touch the disk and throw.
 */
#include "engine/render/Mesh.h"

#include <cstring>
#include <utility>

#include "base/Error.h"
#include "base/Files.h"

namespace vx {
namespace {

// The items are written as they lie in memory, so changing the layout of Vertex or SubMesh changes
// the file format.
template <class T>
void WriteList(std::string& bytes, const std::vector<T>& list) {
    const auto count = static_cast<std::uint32_t>(list.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
}

template <class T>
std::vector<T> ReadList(std::string_view& bytes) {
    const auto take = [&](std::size_t size) {
        Expect(size <= bytes.size(), "the mesh is cut short");
        return std::exchange(bytes, bytes.substr(size)).data();
    };
    std::uint32_t count = 0;
    std::memcpy(&count, take(sizeof count), sizeof count);
    // Taken before the list is allocated, so that a damaged count throws instead of asking for a
    // huge block.
    const char* items = take(count * sizeof(T));
    std::vector<T> list(count);
    std::copy_n(items, count * sizeof(T), reinterpret_cast<char*>(list.data()));
    return list;
}

void AppendPiece(const Mesh::Piece& piece, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    constexpr std::uint32_t NOT_COPIED = ~0u;
    const Mesh& mesh = *piece.mesh;
    Expect(!mesh.IsReleased(), "a released mesh cannot be combined");
    Expect(piece.subMesh >= 0 && piece.subMesh < mesh.SubMeshCount(), "the mesh has no sub-mesh {}", piece.subMesh);
    const SubMesh& range = mesh.SubMeshes()[piece.subMesh];
    const glm::mat3 normalMatrix = NormalMatrix(piece.matrix);
    // Maps the mesh's indices to their copies, so that triangles go on sharing corners and unused
    // vertices stay behind.
    std::vector<std::uint32_t> copies(mesh.Vertices().size(), NOT_COPIED);
    for (const std::uint32_t index : std::span(mesh.Indices()).subspan(range.first, range.count)) {
        if (copies[index] == NOT_COPIED) {
            copies[index] = static_cast<std::uint32_t>(vertices.size());
            Vertex& vertex = vertices.emplace_back(mesh.Vertices()[index]);
            vertex.position = TransformPoint(piece.matrix, vertex.position);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
        }
        indices.push_back(copies[index]);
    }
    // Mirroring flips the winding, and reversing the run flips it back: a b c, d e f becomes f e
    // d, c b a.
    if (Mirrors(piece.matrix)) std::reverse(indices.end() - range.count, indices.end());
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _subMeshes(std::move(subMeshes)) {
    if (_subMeshes.empty()) _subMeshes.push_back({0, static_cast<std::uint32_t>(_indices.size())});
    for (const SubMesh& range : _subMeshes) {
        // The sum is taken as size_t: in 32 bits, a first of 4294967295 and a count of 3 would
        // wrap to 2 and pass.
        Expect(range.count % 3 == 0 && std::size_t{range.first} + range.count <= _indices.size(),
               "a sub-mesh is not a run of the mesh's triangles");
    }
    Expect(_indices.empty() || std::ranges::max(_indices) < _vertices.size(), "a triangle names a missing vertex");
    for (const Vertex& vertex : _vertices) {
        _bounds.Include(vertex.position);
        _sways |= vertex.sway != 0;
    }
    _vertexCount = static_cast<int>(_vertices.size());
    _triangleCount = static_cast<int>(_indices.size() / 3);
}

bool Mesh::NoteUploaded() const {
    if ((!_releasesOnUpload && assetId.empty()) || _isReleased) return false;
    _isReleased = true;
    // Swapping with an empty list gives the memory back, where clear() would keep it. References
    // taken earlier then find the lists empty.
    std::vector<Vertex>().swap(_vertices);
    std::vector<std::uint32_t>().swap(_indices);
    return true;
}

const std::vector<Vertex>& Mesh::Vertices() const {
    Restore();
    return _vertices;
}

const std::vector<std::uint32_t>& Mesh::Indices() const {
    Restore();
    return _indices;
}

void Mesh::Restore() const {
    if (!_isReleased || assetId.empty()) return;
    const Path file = Assets::Locate(assetId, EXTENSION);
    const std::shared_ptr<Mesh> again = Load(ReadFile(file));
    // Sub-meshes and bounds are kept from the first load, so lists of another size must not be put
    // beside them.
    Expect(again->_vertexCount == _vertexCount && again->_triangleCount == _triangleCount,
           "the mesh '{}' changed on disk after it was loaded", assetId);
    _vertices = std::move(again->_vertices);
    _indices = std::move(again->_indices);
    _isReleased = false;
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& bytes) {
    std::string_view rest = bytes;
    auto vertices = ReadList<Vertex>(rest);
    auto indices = ReadList<std::uint32_t>(rest);
    // C++ leaves the order of evaluating arguments open, so only the last list may be read inside
    // the call.
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), ReadList<SubMesh>(rest));
}

std::string Mesh::Save() const {
    Expect(!IsReleased(), "a released mesh cannot be saved");
    std::string bytes;
    WriteList(bytes, Vertices());
    WriteList(bytes, Indices());
    WriteList(bytes, _subMeshes);
    return bytes;
}

Mesh Mesh::Combine(std::span<const Piece> pieces, Combining combining) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const Piece& piece : pieces) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        AppendPiece(piece, vertices, indices);
        if (combining == Combining::SubMeshPerPiece)
            subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    return {std::move(vertices), std::move(indices), std::move(subMeshes)};
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // Cofactors are the inverse transpose times the determinant, but need no division, so a zero
    // scale is no trouble. A scale of (2, 1, 1) gives 1, 2, 2 on the diagonal and a size of 3,
    // which takes (1, 1, 0) to (1/3, 2/3, 0). A mirror's negative determinant is undone by the
    // sign below.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float size =
        std::sqrt(SquaredLength(cofactors[0]) + SquaredLength(cofactors[1]) + SquaredLength(cofactors[2]));
    return size > 0 ? cofactors / (Mirrors(matrix) ? -size : size) : glm::mat3(1);
}

bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace vx
