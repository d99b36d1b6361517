/*
 * Lists for Fields the members of what a layout is built from: tiles, decor, room pieces,
 * colliders, water and camera limits. Tiles and decor share their first six names, and a tile adds
 * the corners of its greedy rectangle.
 */
#include "map/format/SceneryRecords.h"

#include "engine/fields/Fields.h"

namespace vx {

void MapLayoutTileGODataConfig::Describe(Fields& f) {
    f.Add("mapLayoutType", mapLayoutType);
    f.Add("key", key);
    f.Add("chunk", chunk);
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localScale", localScale);
    // When both corners name the same cell, the tile covers just that one.
    f.Add("startGreedyPos", startGreedyPos);
    f.Add("endGreedyPos", endGreedyPos);
}

void MapLayoutLayerDataConfig::Describe(Fields& f) {
    f.Add("localPosition", localPosition);
    f.Add("mapTileGODatas", mapTileGODatas);
}

void MapLayoutDecorGODataConfig::Describe(Fields& f) {
    f.Add("mapLayoutType", mapLayoutType);
    f.Add("key", key);
    f.Add("chunk", chunk);
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localScale", localScale);
}

void IndoorGameObjectDataConfig::Describe(Fields& f) {
    f.Add("key", key);
    f.Add("indoorLayoutType", indoorLayoutType);
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localScale", localScale);
}

void MapColliderDataConfig::Describe(Fields& f) {
    f.Add("mapColliderType", mapColliderType);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("center", center);
    f.Add("size", size);
    f.Add("radius", radius);
    f.Add("height", height);
    f.Add("capsuleDirection", capsuleDirection);
    // LayoutPreview leaves such colliders out when it measures the extent of a layout and the
    // height of its ground.
    f.Add("isFromDecor", isFromDecor);
}

void WaterDataConfig::Describe(Fields& f) {
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localScale", localScale);
}

void MapLimitConfig::Describe(Fields& f) {
    // Each Vec2 is a range, not a point: horizontal {-20, 35} lets x run from -20 to 35.
    f.Add("horizontal", horizontal);
    f.Add("vertical", vertical);
}

}  // namespace vx
