/*
 * Keeps a pool of child objects with renderers, of which the first _used are filled. Clearing sets
 * that count back to zero without destroying anything, so the next meshes go into the same objects
 * in the same order.
 */
#include "map/drawers/MeshContainers.h"

#include "base/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace vx {

void MeshContainers::Show(Mesh mesh, std::vector<Asset<Material>> materials) {
    if (_used == _containers.size()) {
        Object& object = Object::Create(Format(_name, _used));
        object.SetParent(&_drawer.GetObject(), _space == Space::World);
        object.layer = _drawer.GetObject().layer;
        _containers.emplace_back(object.Add<MeshRenderer>());
    }
    MeshRenderer& container = *_containers[_used++];
    mesh.ReleaseOnceUploaded();
    container.mesh = std::make_shared<Mesh>(std::move(mesh));
    container.materials = std::move(materials);
    // Read at each fill, so a change of the setting does not reach containers that are already
    // filled.
    container.castShadows = castShadows;
    container.SetActive(true);
}

void MeshContainers::SetShown(std::size_t index, bool shown) {
    // Containers past the count hold no mesh and must stay hidden, so their indices are ignored.
    if (index < _used) _containers[index]->SetActive(shown);
}

void MeshContainers::Clear() {
    for (const auto& container : _containers) {
        container->mesh = {};
        container->SetActive(false);
    }
    _used = 0;
}

}  // namespace vx
