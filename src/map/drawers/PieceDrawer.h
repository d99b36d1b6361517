#pragma once

#include <map>
#include <string>
#include <vector>

#include "map/format/MapLayoutAssetSO.h"

namespace vx {

/// What the drawers of tiles, decor and rooms share: the templates they loaded and the copies they placed.
class PieceDrawer : public Component {
protected:
    /// Loads the addressable ones side by side, so that a map waits one frame and not one for each template.
    /// Throws when one cannot be loaded.
    Routine IELoad(std::vector<PieceSource> sources);

    /// A copy under the drawer, which the next clear destroys.
    template <class Piece>
    Piece& PlaceCopy(const Template<>& piece) {
        return _copies.emplace_back(piece.Instantiate(&GetObject()))->Require<Piece>();
    }

    /// With `clearRef` the templates are released too.
    void ClearPieces(bool clearRef);

private:
    std::vector<Ref<Object>> _copies;
    std::map<std::string, Template<>> _loaded;
};

}  // namespace vx
