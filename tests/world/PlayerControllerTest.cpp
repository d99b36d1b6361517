/*
 * Checks how the player's body, vehicles and dressed model follow the ids in the save data and the
 * state of the scene. The tests write ids into UserData, trigger the change through
 * ChangeCharacter, SpawnVehicle or Show, and then look at the resulting objects.
 */
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/model/ModelRenderer.h"
#include "ui/GameplayTest.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerController.h"
#include "world/player/SkinController.h"

namespace vx {
namespace {

constexpr int EXPLORER = 3;
constexpr int SPORTY = 4;
constexpr int CAP = 50;
constexpr int DEEP_SKIN = 4;

using PlayerControllerTest = GameplayTest;

// Finds the material by the position of the "face" slot, as materials run parallel to the model's
// slots: with slots body, face the index is 1.
Asset<Material> FaceOf(const PlayerController& body) {
    const auto& mesh = body.GetAnimator().GetObject().Require<ModelRenderer>();
    const auto& slots = mesh.model->slots;
    return mesh.materials.at(std::ranges::find(slots, "face") - slots.begin());
}

TEST_F(PlayerControllerTest, ABodyFromThePoolWearsTheColourAndHatOfNow) {
    PlayerController* first = Scene().player.Get();
    UserData().currentSkinID = SPORTY;
    Scene().ChangeCharacter();
    UserData().currentColorID = DEEP_SKIN;
    UserData().currentHatID = CAP;
    // The colour and hat changed while another body was in use. Returning to the first skin must
    // bring back the first body, dressed with the new ids and with one hat on its head.
    UserData().currentSkinID = EXPLORER;
    Scene().ChangeCharacter();
    Step();

    ASSERT_EQ(Scene().player.Get(), first);
    EXPECT_EQ(FaceOf(*first), AssetsSO::Instance()->GetSkinAsset(DEEP_SKIN).maleFace);
    EXPECT_EQ(first->headTrans->ChildCount(), 1);
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
}

TEST_F(PlayerControllerTest, EachVehicleHasItsModeAndOnlyKnownOnesAreTaken) {
    PlayerController& player = *Scene().player;
    struct Case {
        int vehicle;
        VehicleState mode;
        const Object* shown;
    };
    // The order matters, as no case resets the player. Vehicle 7 is unknown and must keep the
    // snowmobile that 100 set, while -1 puts the player on foot with no vehicle shown.
    const Case cases[] = {{1, VehicleState::Bicycle, player.bicycleCotroller.Get()},
                          {2, VehicleState::Scooter, player.scooterController.Get()},
                          {100, VehicleState::SnowMobile, player.snowMobileController.Get()},
                          {7, VehicleState::SnowMobile, player.snowMobileController.Get()},
                          {-1, VehicleState::Foot, nullptr}};
    for (const Case& each : cases) {
        player.SpawnVehicle(each.vehicle);
        EXPECT_EQ(player.GetVehicleState(), each.mode) << each.vehicle;
        for (const Object* vehicle :
             {&*player.bicycleCotroller, &*player.scooterController, &*player.snowMobileController})
            EXPECT_EQ(vehicle->IsActive(), vehicle == each.shown) << each.vehicle;
    }
    // While surfing, even the known vehicle 1 must not replace the mode.
    Scene().ChangeState(GameState::Surfing);
    player.SpawnVehicle(1);
    EXPECT_EQ(player.GetVehicleState(), VehicleState::Surfing);
}

TEST_F(PlayerControllerTest, TheDresserShowsTheWornHatAndOutfitAndLeavesTheShoes) {
    auto& dresser = Spawn(R"({"children": [{"name": "Cap"}, {"name": "Straw"}, {"name": "Coat"}, {"name": "Boots"}]})")
                        .Add<SkinController>();
    // Indexes follow the order of the children above: 0 is Cap, 3 is Boots.
    const auto piece = [&](int index) { return Ref(*dresser.GetObject().Children()[index]); };
    dresser.hairs = {{CAP, piece(0)}, {51, piece(1)}};
    dresser.cloths = {{EXPLORER, piece(2)}};
    dresser.shoes = {{EXPLORER, piece(3)}};
    UserData().currentHatID = 51;
    dresser.Show();
    EXPECT_FALSE(piece(0)->IsActive());
    EXPECT_TRUE(piece(1)->IsActive());
    // No skin is set before the first Show, so this relies on the save data starting with
    // EXPLORER.
    EXPECT_TRUE(piece(2)->IsActive());
    UserData().currentSkinID = SPORTY;
    dresser.Show();
    EXPECT_FALSE(piece(2)->IsActive());
    // SPORTY has no entry in cloths or shoes, yet only the coat is hidden; the boots keep their
    // state.
    EXPECT_TRUE(piece(3)->IsActive());
}

}  // namespace
}  // namespace vx
