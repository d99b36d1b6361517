#pragma once

#include "map/drawers/MeshContainers.h"
#include "map/drawers/PieceDrawer.h"
#include "map/format/MapPieces.h"

namespace vx {

/// Draws the decor of a layout: merged part by part, or placed whole where its template says so.
class MapDecorDrawer : public PieceDrawer {
public:
    void Describe(Fields& f) override;

    /// Clear first. Each piece placed whole is passed to `cullingAction`, when there is one.
    Routine DrawMapDecor(std::vector<MapLayoutDecorGODataConfig> mapDecors,
                         MapLayoutDecorGameObject::CullingAction cullingAction);
    void ClearMapDecor(bool clearRef);

private:
    MeshContainers _combined{*this, "Decor {0}"};
};

}  // namespace vx
