// What a contact between cars means: the classification table (normal,
// monster truck, boost spin-out, crushed, the guardrail and its "behind"
// rule), the knock-back away from the other car, speed drops that do not
// stack, and the modifier copies leaving the car's stats at clean-up.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleCollisionHandler.h"
#include "tests/framework/tracks/TrackTestSupport.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using eVehicleID = GameEnums::eVehicleID;
using Tamsel::Gameplay::Tracks::Track::TrackPath;
using Tamsel::Gameplay::Tracks::Track::TrackPiece;

/// A contact set by the test.
class TestVehicleContact final : public Engine::Behaviour, public IVehicleToVehicleCollider {
public:
    float IntersectionDistance() const override { return depth; }
    Vector3 ThemToMeDirection() const override { return themToMe; }
    VehicleComponent* OtherVehicle() const override { return other.get(); }
    // themToMe keeps its last value, so after a clear the null car and the zero depth are what
    // tell that there is no contact.
    void ClearData() override {
        depth = 0.0f;
        other = nullptr;
    }
    void InitializeVehicleCollider(Engine::Collider*, GridObject*) override {}
    void CleanUpVehicleCollider() override {}

    float depth = 0.0f;
    Vector3 themToMe;
    Engine::Ref<VehicleComponent> other;
};

// Derives from the track tests' fixture only to reach its MakeStraight: the using declaration
// makes that name public, and MakePiece calls it through the class, without a PathMaker object.
struct PathMaker : TrackTesting::TrackTest {
    using TrackTest::MakeStraight;
    void TestBody() override {}
};

enum class Kind { NORMAL, MONSTER_TRUCK };

// The defaults describe two normal cars without boost, side by side in the middle of one piece,
// with nothing expected, so a row names only what differs. The rows use designated initialisers,
// which must follow the order of the fields here: moving a field can stop the table from
// compiling.
struct CollisionCase {
    std::string name;
    Kind me = Kind::NORMAL;
    bool meBoosting = false;
    Kind other = Kind::NORMAL;
    bool otherBoosting = false;
    // The rows treat 0 as inside the track and both 1 and -1 as at the guardrail. There the push
    // is expected only if the other car is at the edge too and behind: 1.0 against 1.2 gives it,
    // while 1.0 against 0.5 gives the edge slow-down.
    float myWidth = 0.0f;     // across the track
    float otherWidth = 0.0f;  // across the track
    bool samePiece = true;
    // The ratio grows in the direction of travel: on one piece, 0.6 against 0.4 puts the other car
    // behind and 0.4 against 0.6 puts it ahead. Across two pieces the bare comparison does not
    // hold: 0.1 against 0.9 still expects the other car behind.
    float myRatio = 0.5f;     // along the path
    float otherRatio = 0.5f;  // along the path
    Vector3 themToMe{1, 0, 0};
    // What is expected
    bool handled = false;
    float lateral = 0.0f;
    // Empty means that the contact must leave the car in the state it had before.
    std::optional<eVehicleStateID> state{};
    // One of "monster", "spin" or "edge"; null expects no modifier at all. The test compares only
    // the first two by name and takes any other text for the out-of-bounds slot.
    const char* speedDrop = nullptr;  // the modifier slot that slows the car
};

class VehicleCollisionHandlerTest : public VehicleSceneTest, public ::testing::WithParamInterface<CollisionCase> {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        properties = std::make_shared<VehicleCollisionProperties>();
        // The first number of a set is the sideways push and the second the share of top speed
        // that is lost. The shares differ, so a result shows which set was used. The spin-out set
        // has a push of 0, yet its rows expect 2, so that push comes from the normal set.
        properties->m_NormalCollisionData = {2.0f, 0.0f, 0.0f, false, 0.0f, 0.0f};
        properties->m_MonsterTruckCollisionData = {3.0f, 0.5f, 1.5f, false, 0.0f, 0.0f};
        properties->m_BoostSpinOutCollsionData = {0.0f, 0.25f, 2.0f, false, 0.0f, 0.0f};
        properties->m_OutOfBoundsCollisionData = {0.0f, 0.1f, 0.5f, false, 0.0f, 0.0f};
        pieceA = MakePiece("PieceA");
        pieceB = MakePiece("PieceB");
    }
    // Each piece carries one straight lane of length 10. The two lanes cover the same ground, so
    // they differ by the piece they hang under and not by position.
    TrackPath* MakePiece(const std::string& name) {
        auto* piece = Engine::GameObject::Create(name)->AddComponent<TrackPiece>();
        TrackPath* path = PathMaker::MakeStraight(name + "Lane", {0, 0, 0}, {0, 0, 10}, 10.0f, {});
        path->transform()->SetParent(piece->transform());
        return path;
    }

    // Fits the car with its parts before RegisterVehicle, because the initialisation there makes
    // the handler's modifier copies. The path ratio is turned into a distance from the far end:
    // ratio 0.6 gives 4, ratio 0.1 gives 9.
    MadeCar Car(const std::string& item, Kind kind, bool boosting, TrackPath* path, float ratio, float width) {
        MadeCar made =
            MakeCar(item, kind == Kind::MONSTER_TRUCK ? eVehicleID::QuintrelMonsterTruck : eVehicleID::Quintrel);
        auto* boost = made.car->gameObject()->AddComponent<SpeedBoostController>();
        if (boosting) boost->StartBoost();
        made.car->SetBoostController(boost);
        made.car->SetVehicleToVehicleCollider(made.car->gameObject()->AddComponent<TestVehicleContact>());
        auto* handler = made.car->gameObject()->AddComponent<VehicleCollisionHandler>();
        handler->SetProperties(properties);
        handler->SetBaseModifierAsset(std::make_shared<StatsModifiers>());
        made.car->SetVehicleCollisionHandler(handler);
        made.follower->SetCurrentTrackPath(path);
        // The follower runs from the path's end: its path ratio is 1 - distance / length.
        made.follower->SetCurrentDistance((1.0f - ratio) * 10.0f);
        made.follower->SetWidthRatio(width);
        manager->RegisterVehicle(made.gridObject, made.car, false);
        // Speed drops are measured against this top speed: with 10, the shares 0.5, 0.25 and 0.1
        // become -5, -2.5 and -1. UpdateSimulatorStats follows so that the stats take the new
        // value in.
        made.car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters()->m_BaseMaxVelocity = 10.0f;
        made.car->GetVehicleStatsHandler().UpdateSimulatorStats();
        return made;
    }

    std::shared_ptr<VehicleCollisionProperties> properties;
    TrackPath* pieceA = nullptr;
    TrackPath* pieceB = nullptr;
    MadeCar me;
    MadeCar other;
};

// Builds both cars from the row, writes a contact into my car's collider alone, and lets my
// handler judge it. The returned data is checked first, then the state, and last the one modifier
// that may slow the car.
TEST_P(VehicleCollisionHandlerTest, TheContactIsClassified) {
    const CollisionCase& c = GetParam();
    me = Car("Me", c.me, c.meBoosting, pieceA, c.myRatio, c.myWidth);
    other = Car("Other", c.other, c.otherBoosting, c.samePiece ? pieceA : pieceB, c.otherRatio, c.otherWidth);
    // The cast relies on Car() having given each car a TestVehicleContact.
    auto* contact = static_cast<TestVehicleContact*>(me.car->VehicleToVehicleCollider());
    contact->depth = 0.2f;
    contact->themToMe = c.themToMe;
    contact->other = other.car;
    const auto before = me.car->GetVehicleContext()->CurrentStateID();

    const VehicleCollisionHandler::CollisionHandlerData data =
        me.car->GetVehicleCollisionHandler()->HandleCollision(c.myWidth);
    EXPECT_EQ(data.m_HandleNewCollision, c.handled);
    EXPECT_FLOAT_EQ(data.m_LateralVelocity, c.lateral);
    EXPECT_EQ(me.car->GetVehicleContext()->CurrentStateID(), c.state ? c.state : before);
    const VehicleCollisionHandler* handler = me.car->GetVehicleCollisionHandler();
    const auto& modifiers = me.car->GetVehicleStatsHandler().Modifiers();
    // Rows without a slow-down end here, so the second contact below runs only where a modifier is
    // active.
    if (c.speedDrop == nullptr) {
        EXPECT_TRUE(modifiers.empty());
        return;
    }
    const std::string slot = c.speedDrop;
    const auto& expected = slot == "monster" ? handler->MonsterTruckCollisionStatsModifier()
                           : slot == "spin"  ? handler->SpinOutCollisionStatsModifier()
                                             : handler->OutOfBoundsStatsModifier();
    ASSERT_EQ(modifiers.size(), 1u);
    EXPECT_EQ(modifiers[0], expected);
    const float share = slot == "monster" ? 0.5f : slot == "spin" ? 0.25f : 0.1f;
    EXPECT_FLOAT_EQ(expected->m_VelocityDifference, -share * 10.0f);

    // No time passes between the two calls, so the first slow-down is still in force when the
    // contact is handled again.
    me.car->GetVehicleCollisionHandler()->HandleCollision(c.myWidth);
    EXPECT_EQ(me.car->GetVehicleStatsHandler().Modifiers().size(), 1u) << "an active speed drop is not stacked";
}

// The car's right is +x; the other car at -x pushes it to +x.
INSTANTIATE_TEST_SUITE_P(
    Contacts, VehicleCollisionHandlerTest,
    ::testing::Values(
        CollisionCase{.name = "TwoNormalCars", .handled = true, .lateral = 2.0f},
        CollisionCase{.name = "PushedToTheLeft", .themToMe = {-1, 0, 0}, .handled = true, .lateral = -2.0f},
        CollisionCase{.name = "ZeroDirectionPushesRight", .themToMe = {}, .handled = true, .lateral = 2.0f},
        CollisionCase{
            .name = "TwoBoostingCars", .meBoosting = true, .otherBoosting = true, .handled = true, .lateral = 2.0f},
        CollisionCase{.name = "ABoostingCarIgnoresANormalOne", .meBoosting = true},
        CollisionCase{.name = "HitByAMonsterTruck",
                      .other = Kind::MONSTER_TRUCK,
                      .handled = true,
                      .lateral = 3.0f,
                      .speedDrop = "monster"},
        CollisionCase{.name = "TwoMonsterTrucks",
                      .me = Kind::MONSTER_TRUCK,
                      .other = Kind::MONSTER_TRUCK,
                      .handled = true,
                      .lateral = 2.0f},
        CollisionCase{.name = "HitByABoostingCar",
                      .otherBoosting = true,
                      .handled = true,
                      .lateral = 2.0f,
                      .state = eVehicleStateID::COLLISION_SPIN_OUT,
                      .speedDrop = "spin"},
        CollisionCase{.name = "CrushedByABoostingMonsterTruck",
                      .other = Kind::MONSTER_TRUCK,
                      .otherBoosting = true,
                      .state = eVehicleStateID::MT_CRUSHED_COLLISION},
        CollisionCase{.name = "AMonsterTruckHitByABoostingOneSpins",
                      .me = Kind::MONSTER_TRUCK,
                      .other = Kind::MONSTER_TRUCK,
                      .otherBoosting = true,
                      .handled = true,
                      .lateral = 2.0f,
                      .state = eVehicleStateID::COLLISION_SPIN_OUT,
                      .speedDrop = "spin"},
        CollisionCase{.name = "AtTheGuardrailAlone", .myWidth = 1.0f, .speedDrop = "edge"},
        CollisionCase{.name = "AtTheGuardrailPressedFromBehindOnOnePiece",
                      .myWidth = 1.0f,
                      .otherWidth = 1.0f,
                      .myRatio = 0.6f,
                      .otherRatio = 0.4f,
                      .handled = true,
                      .lateral = 2.0f},
        CollisionCase{.name = "AtTheGuardrailWithTheOtherAheadOnOnePiece",
                      .myWidth = -1.0f,
                      .otherWidth = -1.0f,
                      .myRatio = 0.4f,
                      .otherRatio = 0.6f,
                      .speedDrop = "edge"},
        CollisionCase{.name = "AtTheGuardrailPressedFromBehindAcrossPieces",
                      .myWidth = 1.0f,
                      .otherWidth = 1.2f,
                      .samePiece = false,
                      .myRatio = 0.1f,
                      .otherRatio = 0.9f,
                      .handled = true,
                      .lateral = 2.0f},
        CollisionCase{.name = "AtTheGuardrailWithTheOtherInside",
                      .myWidth = 1.0f,
                      .otherWidth = 0.5f,
                      .myRatio = 0.6f,
                      .otherRatio = 0.4f,
                      .speedDrop = "edge"}),
    [](const ::testing::TestParamInfo<CollisionCase>& info) { return info.param.name; });

// Works on the plain scene fixture, with no second car and no collision properties, because no
// contact is handled: the modifier is put into the stats by hand.
TEST_F(VehicleSceneTest, TheCollisionModifiersLeaveTheCarsStatsBeforeTheyAreDestroyed) {
    MadeCar made = MakeCar("Car");
    auto* handler = made.car->gameObject()->AddComponent<VehicleCollisionHandler>();
    handler->SetBaseModifierAsset(std::make_shared<StatsModifiers>());
    made.car->SetVehicleCollisionHandler(handler);
    manager->RegisterVehicle(made.gridObject, made.car, false);
    ASSERT_NE(handler->OutOfBoundsStatsModifier(), nullptr) << "the car's initialisation made the copies";
    made.car->GetVehicleStatsHandler().AddModifier(handler->OutOfBoundsStatsModifier(), true);
    // Calls the car's own clean-up and not the manager's, then reads both the stats and the
    // handler: the copy has to leave the stats, and the handler has to let go of its pointer.
    made.car->CleanUp();
    EXPECT_TRUE(made.car->GetVehicleStatsHandler().Modifiers().empty()) << "no stats keep a destroyed copy";
    EXPECT_EQ(handler->OutOfBoundsStatsModifier(), nullptr);
}

}  // namespace
