#pragma once

#include "map/drawers/MeshContainers.h"
#include "map/drawers/PieceDrawer.h"

namespace vx {

/// Turns the thousands of ground tiles of a layout into a few meshes.
class MapTileDrawer : public PieceDrawer {
public:
    void Describe(Fields& f) override;

    /// Clear first. Throws for a tile that the tables lack. The drawer may be inactive, so await it from elsewhere.
    Routine DrawMapTile(std::vector<MapLayoutTileGODataConfig> mapTileDatas);
    void ClearMapTile(bool clearRef);

private:
    MeshContainers _combined{*this, "Tile Combine"};
    MeshContainers _greedy{*this, "Tile Greedy"};
};

}  // namespace vx
