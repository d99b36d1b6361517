/*
 * Builds an arena from its layout asset and clears it again. Init skips an arena that is already
 * current, otherwise clears the old one and awaits LoadMap, which draws tiles and decor together,
 * then places water and scales the whole.
 */
#include "map/controllers/BattleMapController.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "engine/fields/Fields.h"
#include "map/drawers/MapDecorDrawer.h"
#include "map/drawers/MapTileDrawer.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"

namespace vx {

VX_REGISTER(BattleMapController);

void BattleMapController::Describe(Fields& f) {
    f.Require("mapTileDrawer", mapTileDrawer);
    f.Require("mapDecorDrawer", mapDecorDrawer);
    f.Add("scale", scale);
}

Routine BattleMapController::Init(int mapIndex) {
    // Stores the new index before loading, so a second Init(3) returns at once even while the
    // first is still drawing. ResetMapIndex sets -1 to allow a rebuild.
    if (std::exchange(_currentMapIndex, mapIndex) == mapIndex) co_return;
    ClearMap(false);
    co_await LoadMap(AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO->ArenaLayout(mapIndex));
}

Routine BattleMapController::LoadMap(Asset<TextAsset> textAsset) {
    MapLayoutDataConfig layout = ReadMapLayout(*textAsset);
    Routine tiles = mapTileDrawer->DrawMapTile(std::move(layout.mapTileGODatas));
    // Passes null where the main map passes a callback that registers decor for culling.
    Routine decor = mapDecorDrawer->DrawMapDecor(std::move(layout.mapDecorGODatas), nullptr);
    co_await DrawTogether(std::move(tiles), std::move(decor));
    PlaceWater(layout.waterDatas);
    GetObject().SetLocalScale(scale);
}

void BattleMapController::ClearMap(bool clearRef) {
    mapTileDrawer->ClearMapTile(clearRef);
    mapDecorDrawer->ClearMapDecor(clearRef);
    ClearPlaced();
}

}  // namespace vx
