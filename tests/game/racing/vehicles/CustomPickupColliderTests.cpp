// The pickup box standing in a piece's template: a car through it gets a
// pickup by the weights, a second car within the respawn time gets nothing,
// the box is back after 0.5 s, and it bobs within its hover distance.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Instantiate.h"
#include "game/grid/GridObject.h"
#include "game/racing/CustomPickupCollider.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/racing/RacingTypes.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace Tamsel::Racing;

// Builds the box by hand so that its weights and its visual's height are known. The last test uses
// the shipped template instead and needs only the scene and the cars from here.
class CustomPickupColliderTest : public VehicleTesting::VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        RegisterRacingTypes();
        auto* root = Engine::GameObject::Create("PickupBox");
        box = root->AddComponent<CustomPickupCollider>();
        visual = Engine::GameObject::Create("Visual", root->transform());
        // The height of 1 is the lowest point of the hover, from which the bobbing test measures.
        visual->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
        box->_visualContainer = visual->transform();
        box->_pickupWeightData = Engine::DataAsset::CreateInstance<PickupWeightDataAsset>();
        // With one pickup of constant weight 1 the weighted draw can have only one result, so the
        // tests can expect SHIELD exactly.
        box->_pickupWeightData->m_WeightByPickup = {
            {eVehiclePowerupPickupType::SHIELD, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), {}}};
        // The visual container and the weights are set before this call, so the box is complete
        // when it initializes.
        box->Initialize();
    }
    void TearDown() override {
        // The box is cleaned up before the base class takes the scene down, while its objects
        // still exist.
        box->CleanUp();
        VehicleSceneTest::TearDown();
    }
    /// A car with a pickup handler.
    static VehicleTesting::MadeCar PickupCar(const char* name) {
        VehicleTesting::MadeCar made = MakeCar(name);
        auto* pickups = made.car->gameObject()->AddComponent<VehiclePickupHandler>();
        made.car->SetPickupHandler(pickups);
        pickups->Initialize(made.car);
        return made;
    }
    // Hands the box the same data a car's collision cast would bring, without running physics. The
    // cast lives only for the length of the call.
    void Through(const VehicleTesting::MadeCar& c) {
        CollisionCasterData cast(c.gridObject);
        box->ProcessCollsionCastReceived(&cast);
    }

    CustomPickupCollider* box = nullptr;
    Engine::GameObject* visual = nullptr;
};

// The times add up across the updates. After 0.3 s the box is still away and the second car gets
// nothing, and after 0.3 + 0.25 = 0.55 s the 0.5 s are over and the same car gets its pickup.
TEST_F(CustomPickupColliderTest, OnlyTheFirstOfTwoCarsWithinTheRespawnTimeGetsAPickup) {
    const VehicleTesting::MadeCar first = PickupCar("First"), second = PickupCar("Second");
    Through(first);
    EXPECT_EQ(first.car->PickupHandler()->CurrentPickup(), eVehiclePowerupPickupType::SHIELD);
    EXPECT_FALSE(visual->activeSelf());
    box->UpdateBox(0.3f);
    Through(second);
    EXPECT_EQ(second.car->PickupHandler()->CurrentPickup(), eVehiclePowerupPickupType::NONE) << "the box is away";
    box->UpdateBox(0.25f);
    EXPECT_TRUE(visual->activeSelf()) << "back after 0.5 s";
    Through(second);
    EXPECT_EQ(second.car->PickupHandler()->CurrentPickup(), eVehiclePowerupPickupType::SHIELD);
    first.gridObject->CleanUp();
    second.gridObject->CleanUp();
}

TEST_F(CustomPickupColliderTest, TheBoxBobsWithinItsHoverDistanceOnceEveryTwoSeconds) {
    // Both start far outside the possible range, so the first frame replaces them.
    float lowest = 10.0f, highest = -10.0f;
    const float start = box->HoverOffset();
    // 120 frames of 1/60 s make 2 s, one full cycle. The offset is a phase that wraps round before
    // it reaches 1, so after the cycle it is back at its starting value, whatever that was.
    for (int frame = 0; frame < 120; ++frame) {
        box->UpdateBox(1.0f / 60.0f);
        lowest = std::min(lowest, visual->transform()->localPosition().y);
        highest = std::max(highest, visual->transform()->localPosition().y);
        ASSERT_GE(box->HoverOffset(), 0.0f);
        ASSERT_LT(box->HoverOffset(), 1.0f);
    }
    // The visual's own height of 1 is the bottom of the movement and 0.05 above it is the top.
    EXPECT_NEAR(lowest, 1.0f, 1e-3f);
    EXPECT_NEAR(highest, 1.05f, 1e-3f);
    EXPECT_NEAR(box->HoverOffset(), start, 1e-3f) << "one cycle in two seconds";
}

TEST_F(CustomPickupColliderTest, TheShippedBoxTemplateHoversAndHandsOutTheDefaultWeightsPickups) {
    Engine::GameObject* templ = Engine::Content::LoadTemplate("Templates/TrackProps/PickupBox");
    ASSERT_NE(templ, nullptr);
    Engine::GameObject* made = Engine::Instantiate(templ);
    auto* shipped = made->GetComponent<CustomPickupCollider>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->_visualContainer.get(), nullptr);
    EXPECT_NE(shipped->_pickupWeightData, nullptr) << "the race's weights asset";
    shipped->Initialize();
    const VehicleTesting::MadeCar car = PickupCar("Car");
    CollisionCasterData cast(car.gridObject);
    shipped->ProcessCollsionCastReceived(&cast);
    const eVehiclePowerupPickupType got = car.car->PickupHandler()->CurrentPickup();
    // The shipped weights leave the draw open, so a range is accepted. The comparison relies on
    // the pickups being declared in order from NITRO to ROCKET.
    EXPECT_TRUE(got >= eVehiclePowerupPickupType::NITRO && got <= eVehiclePowerupPickupType::ROCKET)
        << Engine::EnumName(got);
    EXPECT_FALSE(shipped->AssociatedCollider()->enabled());
    // One step of exactly 0.5 s brings the collider back, so the shipped respawn time is no longer
    // than that.
    shipped->UpdateBox(0.5f);
    EXPECT_TRUE(shipped->AssociatedCollider()->enabled());
    // The fixture cleans up only its own box, so this one is cleaned up here.
    shipped->CleanUp();
    car.gridObject->CleanUp();
}

}  // namespace
