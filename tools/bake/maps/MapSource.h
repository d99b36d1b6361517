#pragma once

#include <map>
#include <optional>

#include "base/Json.h"
#include "engine/math/Color.h"
#include "map/format/MapLayoutDataConfig.h"

namespace vx::bake {

/// How often each decor key is chosen, or how many of it a cell gets on average.
using DecorWeights = std::map<std::string, float>;

struct GroundKind {
    Color color = WHITE;
    /// The rim of its edge; a darker `color` unless set.
    std::optional<Color> edge;
    /// The bands of its cliff or wall, from the top down, over and over.
    std::vector<Color> side;
    float bandHeight = 0.2f;
    /// How far its surface lies above its level. Where two kinds meet, the higher has the edge.
    float lift = 0;
    std::string material = "materials/ground";
    /// Straight edges and corners, for what was built.
    bool square = false;
    bool water = false;
    DecorWeights scatter;

    void Describe(Fields& f);
};

struct DecorKind {
    /// A radius, or a width and depth.
    Json solid;
    /// A hand-written template to use instead of the model.
    std::string useTemplate;

    void Describe(Fields& f);
};

/// The grounds and decor that the places in one folder share.
struct MapSet {
    MapLayoutType type = MapLayoutType::Map1;
    std::map<std::string, GroundKind> grounds;
    std::map<std::string, DecorKind> decor;

    void Describe(Fields& f);
};

/// In order of yaw.
enum class Heading { North, East, South, West };

/// What one character of a grid stands for.
struct LegendEntry {
    std::string ground;
    int level = 0;
    bool solid = false;
    /// Steps up to the next level.
    std::optional<Heading> ramp;
    DecorWeights decor;
    /// Sets the decor squarely in the middle of the cell instead of naturally.
    std::optional<float> yaw;
    /// In place of the ground's own.
    std::optional<DecorWeights> scatter;

    void Describe(Fields& f);
};

struct PlacedDecor {
    std::string key;
    Vec2 at{0};
    float y = 0;
    float yaw = 0;
    Vec3 scale{1};
    /// Makes a row of `count`, from `at` to `to`.
    Vec2 to{0};
    int count = 1;

    void Describe(Fields& f);
};

enum class PlaceKind { World, Arena, Room };

struct PlaceSource {
    PlaceKind kind = PlaceKind::World;
    /// Where the bottom left cell lies.
    Vec2i origin{0};
    Vec2 start{0};
    float startYaw = 180;
    IndoorMusicType music = IndoorMusicType::Default;
    std::map<std::string, LegendEntry> legend;
    /// North first.
    std::vector<std::string> grid;
    std::vector<PlacedDecor> decor;
    std::vector<Json> things;

    void Describe(Fields& f);
};

}  // namespace vx::bake
