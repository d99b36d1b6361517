#pragma once

#include "map/drawers/MeshContainers.h"
#include "map/drawers/PieceDrawer.h"

namespace vx {

/// Draws the one piece that a floor is made of: merged in world coordinates, or placed whole.
class IndoorGameObjectDrawer : public PieceDrawer {
public:
    void Describe(Fields& f) override;

    /// Clear first. Throws for a piece that the tables lack.
    Routine DrawIndoorGameObject(IndoorGameObjectDataConfig room);
    void ClearIndoorGameObject(bool clearRef);

private:
    MeshContainers _combined{*this, "GameObject {0}", MeshContainers::Space::World};
};

}  // namespace vx
