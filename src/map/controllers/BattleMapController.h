#pragma once

#include "map/controllers/MapController.h"

namespace vx {

class MapDecorDrawer;
class MapTileDrawer;
struct TextAsset;

/// Builds and holds an arena: tiles, decor and water, scaled as a whole.
class BattleMapController : public MapController {
public:
    Ref<MapTileDrawer> mapTileDrawer;
    Ref<MapDecorDrawer> mapDecorDrawer;
    float scale = 1;

    void Describe(Fields& f) override;

    /// Does nothing for the arena that is built.
    Routine Init(int mapIndex);
    Routine LoadMap(Asset<TextAsset> textAsset);
    void ClearMap(bool clearRef) override;
    void ResetMapIndex() override { _currentMapIndex = -1; }

private:
    int _currentMapIndex = -1;
};

}  // namespace vx
