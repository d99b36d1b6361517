/*
 * Moves a camera object forward from the pose it was created with, as far as the creatures in
 * battle still fit the clear part of the screen. On enabling, the object first returns to that
 * stored pose, then gathers world points for the bodies and bars of both sides and tries distances
 * from the largest down. The tries work on copies of the shot, so the object itself is placed only
 * once the answer is known. When the battle, the main camera or the lens is missing, the stored
 * pose stays.
 */
#include "battle/controller/FieldFraming.h"

#include <cmath>
#include <vector>

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/creature/MonsterController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace vx {
namespace {

/// The steps in which the view comes in, in units.
constexpr float STEP = 0.05f;
/// Nearer than this in front of the lens a point counts as out of the view.
constexpr float NEAREST = 0.1f;

// Projects by hand, in the shot's local frame. With a 60 degree view the half height at depth 10
// is about 5.77, so a point 2 units up lies at (1 - 2 / 5.77) / 2, about 0.33 from the top, which
// is inside 0.12 to 0.68. An empty list passes.
bool InsideClear(const CameraShot& shot, float aspect, std::span<const Vec3> points, const FieldFraming::Clear& clear) {
    const float halfHeight = std::tan(glm::radians(shot.fieldOfView) * 0.5f);
    const Quat toLocal = glm::conjugate(shot.rotation);
    for (const Vec3& point : points) {
        const Vec3 local = toLocal * (point - shot.position);
        // Has to precede the divisions below: depth zero would divide by zero, and a negative
        // depth would mirror a point behind the lens back into the picture.
        if (local.z < NEAREST) return false;
        const float fromTop = (1 - local.y / (local.z * halfHeight)) * 0.5f;
        const float fromLeft = (1 + local.x / (local.z * halfHeight * aspect)) * 0.5f;
        if (fromTop < clear.top || fromTop > clear.bottom) return false;
        if (fromLeft < clear.side || fromLeft > 1 - clear.side) return false;
    }
    return true;
}

/// The corners of a creature's body and of the bar over it, where it stands in its line: a creature that is
/// striking or has been struck comes back there.
void AddCorners(const MonsterController& monster, float barHeight, float barHalfWidth, std::vector<Vec3>& points) {
    const MonsterCanvas* canvas = monster.monsterCanvas.Get();
    const MeshRenderer* body = canvas ? canvas->body.Get() : nullptr;
    if (!body) return;
    const Bounds bounds = body->WorldBounds();
    if (bounds.IsEmpty()) return;
    // Shift from the current position to the place in line: a creature that has lunged from x 2 to
    // x 5 gets -3 on its corners.
    const Vec3 back = monster.originPos - monster.Position();
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            for (const float z : {bounds.min.z, bounds.max.z}) points.push_back(Vec3(x, y, z) + back);
        }
    }
    const float barTop = bounds.max.y + canvas->above + barHeight;
    for (const float side : {-barHalfWidth, barHalfWidth}) {
        points.emplace_back(monster.originPos.x + side, barTop, monster.originPos.z);
    }
}

}  // namespace

VX_REGISTER(FieldFraming);

void FieldFraming::Describe(Fields& f) {
    f.Add("mostCloser", mostCloser);
    f.Add("clearTop", clear.top);
    f.Add("clearBottom", clear.bottom);
    f.Add("clearSide", clear.side);
    f.Add("barHeight", barHeight);
    f.Add("barHalfWidth", barHalfWidth);
}

// With a reach of 3 this tries about 60 poses, and the answer can fall up to one STEP short of the
// exact limit. An empty list would give `most` at once, so OnEnable returns before asking with
// one.
float FieldFraming::Closer(const CameraShot& shot, float aspect, std::span<const Vec3> points, const Clear& clear,
                           float most) {
    const Vec3 forward = shot.rotation * Vec3(0, 0, 1);
    // From the nearest outwards: the first pose that holds every point is the nearest that does.
    for (float closer = most; closer > 0; closer -= STEP) {
        CameraShot moved = shot;
        moved.position += forward * closer;
        if (InsideClear(moved, aspect, points, clear)) return closer;
    }
    return 0;
}

void FieldFraming::OnCreate() {
    _farthest = GetObject().LocalPosition();
}

void FieldFraming::OnEnable() {
    Object& self = GetObject();
    // Without this reset, each switching on would start from the last framed pose and creep
    // further in.
    self.SetLocalPosition(_farthest);
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    const ZKR::BattleController* battle = manager ? manager->battleController.Get() : nullptr;
    const Camera* screen = Camera::Main();
    const VirtualCamera* lens = self.Get<VirtualCamera>();
    if (!battle || !screen || !lens) return;
    std::vector<Vec3> points;
    for (const MonsterList* field : {&battle->allSelectedPlayerMonster, &battle->allSelectedEnemyMonster}) {
        for (const Ref<MonsterController>& monster : *field) {
            if (monster) AddCorners(*monster, barHeight, barHalfWidth, points);
        }
    }
    if (points.empty()) return;
    const CameraShot shot{self.Position(), self.Rotation(), lens->fieldOfView};
    self.SetPosition(self.Position() + self.Forward() * Closer(shot, screen->Aspect(), points, clear, mostCloser));
}

}  // namespace vx
