/*
 * Checks that one culling update shows the pieces within the radius of the origin and hides those
 * beyond, leaving alone pieces that are exempt, removed or registered before Init.
 */
#include "map/culling/CullingSystem.h"
#include "map/format/MapPieces.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

struct Origin : ICullingRoot {
    Vec3 GetObjectPosition() const override { return Vec3(0); }
};

class CullingTest : public EngineTest {
protected:
    Object& Register(Vec3 position, bool isCulling = true) {
        auto& piece = Object::Create("Piece").Add<MapLayoutDecorGameObject>();
        piece.isCulling = isCulling;
        piece.GetObject().SetPosition(position);
        culling.AddTrans(piece);
        return piece.GetObject();
    }

    CullingSystem culling;
    const Origin origin{};
};

TEST_F(CullingTest, SwitchesByDistanceWithFewObjectsOrMany) {
    const Object& tooEarly = Register({50, 0, 0});
    culling.Init(9.5f);
    for (const int crowd : {0, 100}) {
        // This Init leaves the radius at the first one's 9.5: with 15 the piece at 9.51 below
        // would stay shown.
        culling.Init(15);
        for (int i = 0; i < crowd; ++i) Register({i, 0, 0});
        Object& onTheRadius = Register({0, 0, 9.5f});
        const Object& above = Register({0, 9.51f, 0});
        const Object& exempt = Register({50, 0, 0}, false);
        const Object& removed = Register({50, 0, 0});
        Register({50, 0, 0}).DestroyNow();
        culling.RemoveTrans(removed.Require<ICullingTransform>());
        // Switched off by hand, so the update has to switch it on again, which shows that the
        // radius itself counts as inside.
        onTheRadius.SetActive(false);

        culling.UpdateCullingSystem(&origin);

        EXPECT_FALSE(above.IsActive());
        EXPECT_TRUE(onTheRadius.IsActive() && exempt.IsActive() && removed.IsActive() && tooEarly.IsActive());
    }
}

}  // namespace
}  // namespace vx
