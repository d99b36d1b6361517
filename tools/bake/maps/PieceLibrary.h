#pragma once

#include <functional>

#include "bake/Job.h"
#include "bake/maps/MapSource.h"

namespace vx {
class Mesh;
}

namespace vx::bake {

/// The tiles, decor and rooms that the places of one set use. It writes each piece's template on first use, and at the
/// end the three tables that the game finds them in: SET/tiles, SET/decor and SET/rooms.
class PieceLibrary {
public:
    explicit PieceLibrary(Job& job) : _job(job) {}

    void NeedTile(const std::string& key, const GroundKind& ground, bool isGreedy, const std::function<Mesh()>& make);
    /// Throws when the key has neither a model nor a template.
    void NeedDecor(const std::string& key, const MapSet& set);
    /// Makes one piece of all the tiles and decor of a floor.
    void AddRoom(const std::string& key, const MapLayoutDataConfig& scenery);
    void WriteTables();

private:
    std::string WriteTemplate(const std::string& name, const Json& root);

    Job& _job;
    /// By key: a template node that shows the piece.
    std::map<std::string, Json> _tileNodes;
    std::map<std::string, Json> _decorNodes;
    Json _tileTable = Json::Members{};
    Json _decorTable = Json::Members{};
    Json _roomTable = Json::Members{};
};

}  // namespace vx::bake
