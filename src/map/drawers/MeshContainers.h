#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Material;
class Mesh;
class MeshRenderer;

/// The objects under a drawer that show its combined meshes. They are kept from one map to the next.
class MeshContainers {
public:
    enum class Space { Drawer, World };

    /// Off unless a drawer's content asks for it.
    bool castShadows = false;

    /// "{0}" in the name is the container's number.
    MeshContainers(const Component& drawer, std::string name, Space space = Space::Drawer)
        : _drawer(drawer), _name(std::move(name)), _space(space) {}

    /// Fills the next container, making one when all are in use.
    void Show(Mesh mesh, std::vector<Asset<Material>> materials);
    /// Frees the meshes and hides the containers.
    void Clear();
    /// Hides or shows again a container in use, by the order in which it was filled.
    void SetShown(std::size_t index, bool shown);

private:
    const Component& _drawer;
    std::string _name;
    Space _space;
    std::vector<Ref<MeshRenderer>> _containers;
    std::size_t _used = 0;
};

}  // namespace vx
