/*
 * Builds the scenery of one layout file and captures it from above, from the player's camera or
 * from a free point. The constructor reads the records and measures the extent at once, then
 * starts a routine that sets the sky and draws the pieces over time. The pictures show the full
 * scenery and its sky only after that routine is done. They share one root and one camera, which
 * some of them move or scale.
 */
#include "map/preview/LayoutPreview.h"

#include "base/Compression.h"
#include "core/data/AssetsSO.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "map/drawers/IndoorGameObjectDrawer.h"
#include "map/drawers/MapDecorDrawer.h"
#include "map/drawers/MapTileDrawer.h"
#include "map/format/IndoorLayoutAssetSO.h"
#include "map/format/Placement.h"

namespace vx {
namespace {

// The view from above is parallel, so this distance does not change the size of anything in the
// picture.
constexpr float OVERHEAD_DISTANCE = 90;
constexpr float EYE_FIELD_OF_VIEW = 40;
// Used when no upright collider is left to measure: 16 wide and 18 deep.
const Rect ARENA_EXTENT{{-8, -5}, {8, 13}};

bool IsIndoors(const Json& records) {
    return records.Find("indoorLayoutGameObjectData") != nullptr;
}

// Footprint ignores rotation, so a turned box would give wrong bounds; these are filtered out
// beforehand.
bool IsUpright(const MapColliderDataConfig& collider) {
    return !collider.isFromDecor && collider.localEulerAngles == Vec3(0);
}

// Drops the height: centre (4, 1, 10) and size (2, 2, 6) give x from 3 to 5 and z from 7 to 13.
Rect Footprint(const MapColliderDataConfig& box) {
    const Vec2 center(box.center.x, box.center.z), half = Vec2(box.size.x, box.size.z) / 2.0f;
    return {center - half, center + half};
}

}  // namespace

LayoutPreview::LayoutPreview(const std::string& layoutId)
    : _records(Json::Parse(Inflate(Asset<TextAsset>(layoutId)->bytes))),
      _root(Template<>("maps/preview").Instantiate()),
      _camera(_root->GetInChildren<Camera>()) {
    ReadJson(_colliders, _records.Get(IsIndoors(_records) ? "indoorColliderDatas" : "mapColliderDatas"));
    std::erase_if(_colliders, std::not_fn(IsUpright));
    // Starts from a real box and not from an empty rectangle, which would pull the origin into the
    // extent.
    _extent = _colliders.empty() ? ARENA_EXTENT : Footprint(_colliders.front());
    for (const auto& box : _colliders)
        _extent = {glm::min(_extent.min, Footprint(box).min), glm::max(_extent.max, Footprint(box).max)};
    // Comes last because the routine uses the records, the root and the camera.
    _building = StartTask(IEBuild());
}

LayoutPreview::~LayoutPreview() {
    // The routine works on this object and its scenery, so it has to stop before they go.
    _building.Stop();
    if (_root) _root->DestroyNow();
}

Routine LayoutPreview::IEBuild() {
    if (IsIndoors(_records)) {
        _camera->sky = AssetsSO::Instance()->indoorLayoutAssetSO->skybox;
        const auto floor = FromJson<IndoorLayoutDataConfig>(_records);
        co_await _root->GetInChildren<IndoorGameObjectDrawer>()->DrawIndoorGameObject(floor.indoorLayoutGameObjectData);
        co_return;
    }
    const MapLayoutAssetSO& assets = *AssetsSO::Instance()->mapLayoutAssetSO;
    _camera->sky = assets.skybox;
    // Kept in the routine's own frame, so the lists outlive the waits below.
    const auto layout = FromJson<MapLayoutDataConfig>(_records);
    for (const WaterDataConfig& water : layout.waterDatas) PlaceByRecord(assets.water.Instantiate(_root.Get()), water);
    co_await _root->GetInChildren<MapTileDrawer>()->DrawMapTile(layout.mapTileGODatas);
    co_await _root->GetInChildren<MapDecorDrawer>()->DrawMapDecor(layout.mapDecorGODatas, nullptr);
}

// At a pitch of 30 the sine is 0.5, so the world is stretched to 2: a depth of 10 becomes 20 and
// shows as 10 again. At 90 nothing is stretched. The pitch must not be 0, where the stretch has no
// finite value.
Bitmap LayoutPreview::FromAbove(const Rect& area, Vec2i size, float pitch) const {
    // Stretching the world makes up for what the slant takes off its depth.
    const float stretch = 1 / std::sin(glm::radians(pitch));
    Object& scenery = _root->Child(0);
    _root->SetLocalScale({1, 1, stretch});
    Camera& camera = Object::Create("Overhead").Add<Camera>();
    camera.sky = _camera->sky;
    camera.orthographic = true;
    // Half the height of the view, so an area 18 deep gives 9.
    camera.orthographicSize = area.Size().y / 2;
    camera.shadows = false;
    camera.GetObject().SetEuler({pitch, 0, 0});
    // Taken after the stretch, so that the aim follows the stretched ground.
    camera.GetObject().SetPosition(scenery.ToWorld({area.Center().x, 0, area.Center().y}) -
                                   camera.GetObject().Forward() * OVERHEAD_DISTANCE);
    Bitmap picture = Renderer::Capture(camera, size);
    camera.GetObject().DestroyNow();
    // The root is shared with the other pictures, which expect it unstretched.
    _root->SetLocalScale(1);
    return picture;
}

// Stands the player on the last floor box in the list that contains the point, not on the highest,
// or at height 0 if there is none. The camera's parent is moved and stays there until the next
// call.
Bitmap LayoutPreview::FromPlayer(Vec2 point, Vec2i size) const {
    float ground = 0;
    for (const auto& box : _colliders) {
        const float top = box.center.y + box.size.y / 2;
        // Walls are all of one height, above every floor; the list ends with them.
        const bool isWall = top >= _colliders.back().center.y + _colliders.back().size.y / 2;
        if (!isWall && Footprint(box).Contains(point)) ground = top;
    }
    _camera->GetObject().Parent()->SetPosition({point.x, ground, point.y});
    return Renderer::Capture(*_camera, size);
}

Bitmap LayoutPreview::FromEye(const Vec3& eye, float yaw, float pitch, Vec2i size) const {
    Camera& camera = Object::Create("Eye").Add<Camera>();
    camera.sky = _camera->sky;
    camera.fieldOfView = EYE_FIELD_OF_VIEW;
    camera.GetObject().SetEuler({pitch, yaw, 0});
    camera.GetObject().SetPosition(eye);
    Bitmap picture = Renderer::Capture(camera, size);
    camera.GetObject().DestroyNow();
    return picture;
}

}  // namespace vx
