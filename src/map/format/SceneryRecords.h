#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vx {

class Fields;

/// Which set of tiles and decor a key belongs to.
enum class MapLayoutType { Map1, Map2, Map3, Map4 };
enum class IndoorLayoutType { Type1, Type2, Type3, Type4 };
enum class MapColliderType { Box, Sphere, Capsule };

/// A ground tile. Tiles of different chunks never share a mesh.
struct MapLayoutTileGODataConfig {
    MapLayoutType mapLayoutType = MapLayoutType::Map1;
    std::string key;
    int chunk = 0;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{0};
    /// Opposite corner cells of the rectangle that a greedy tile covers.
    Vec3 startGreedyPos{0};
    Vec3 endGreedyPos{0};

    void Describe(Fields& f);
};

/// Kept for authoring; nothing in the game draws it.
struct MapLayoutLayerDataConfig {
    Vec3 localPosition{0};
    std::vector<MapLayoutTileGODataConfig> mapTileGODatas;

    void Describe(Fields& f);
};

struct MapLayoutDecorGODataConfig {
    MapLayoutType mapLayoutType = MapLayoutType::Map1;
    std::string key;
    int chunk = 0;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{0};

    void Describe(Fields& f);
};

/// The one piece that a floor of a room is made of.
struct IndoorGameObjectDataConfig {
    std::string key;
    IndoorLayoutType indoorLayoutType = IndoorLayoutType::Type1;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{0};

    void Describe(Fields& f);
};

/// An invisible solid. What is drawn does not collide.
struct MapColliderDataConfig {
    MapColliderType mapColliderType = MapColliderType::Box;
    Vec3 localEulerAngles{0};
    /// In world coordinates.
    Vec3 center{0};
    Vec3 size{0};
    float radius = 0;
    float height = 0;
    int capsuleDirection = 0;
    bool isFromDecor = false;

    void Describe(Fields& f);
};

struct WaterDataConfig {
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{0};

    void Describe(Fields& f);
};

/// The least and greatest x (horizontal) and z (vertical) that the camera follows the player to.
struct MapLimitConfig {
    Vec2 horizontal{0};
    Vec2 vertical{0};

    void Describe(Fields& f);
};

}  // namespace vx
