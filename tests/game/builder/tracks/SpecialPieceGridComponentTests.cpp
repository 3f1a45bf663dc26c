// Special pieces' grid components: the decoration frozen while paused and the
// yeti's builder animation, the crossroad arrows per player camera, the
// turnkicker arrow on the race path, and the zipper's zones.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/tracks/machines/CrossroadWallComponent.h"
#include "game/tracks/machines/RotateObjectGridObjectComponent.h"
#include "game/tracks/machines/TurnkickerBoostComponent.h"
#include "game/tracks/machines/YetiJumpGridObjectComponent.h"
#include "game/tracks/machines/ZipperBoostComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/racing/tracks/RaceStatesTestScene.h"
#include "tests/game/tracks/GridCar.h"

namespace {

using namespace RoadTesting;
using Layers = GameConstants::LayerInfo::Layers;

// Fixture for components tested on their own. They are added to a plain straight piece, so no real
// special piece is needed, and each test sets up its component and calls Initialize itself.
class SpecialPieceGridTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(4, 3);
        piece = Place("1x1_Straight", 1, 1, 90.0f);
        wrapper = InstallSceneWrapper();
        RacingServices::Set<MaterialDuplicator>(std::make_shared<MaterialDuplicator>());
    }
    void TearDown() override {
        // Runs for the cars still on the list, so a test that destroys a car has to take it off
        // the list first.
        for (VehicleComponent* car : cars) car->CleanUp();
        Engine::Tweening::Tweens::KillAll();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }
    template <typename T>
    T* SceneContext() {
        return MakeSceneContext<T>(*wrapper);
    }
    template <typename T>
    T* Component() {
        return piece->gameObject()->AddComponent<T>();
    }
    // Builds a bare car with its follower on the same object. Both links are set by hand, because
    // Drive goes from the car to the follower and the follower needs its way back to the car.
    VehicleComponent* Car(GameEnums::ePlayerID player, bool human) {
        auto* root = Engine::GameObject::Create("Car");
        auto* car = root->AddComponent<VehicleComponent>();
        car->SetPlayer(player, human);
        auto* follower = root->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        cars.push_back(car);
        return car;
    }
    // Validity and membership are set independently, so a test can have a valid race that misses
    // the piece, or an invalid one that contains it. Without the piece the path is empty.
    void SetRacePath(bool valid, bool containsPiece) {
        SetValidRacePath(containsPiece ? std::vector<TrackPieceComponent*>{piece} : std::vector<TrackPieceComponent*>{})
            ->SetRaceValid(valid);
    }

    TrackPieceComponent* piece = nullptr;
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::vector<VehicleComponent*> cars;
};

// --- Decorations

TEST_F(SpecialPieceGridTest, ADecorationFollowsTheDirectionAndItsAnimatorStopsWhileThePauseIsOn) {
    auto* race = SceneContext<RacingModeContext>();
    const auto [play, pause] = AddPlayAndPauseStates(race);

    auto* decoration = Component<RotateObjectGridObjectComponent>();
    // The animator and the turned object are two separate objects, so the pause and the placement
    // can be checked without one affecting the other.
    auto* animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    auto* turned = Engine::GameObject::Create("Turned");
    decoration->SetPiece(piece, animator, turned);
    // The last two vectors are the rotation and position for a backwards piece, which is what the
    // checks after the validation expect: 180 degrees about y, and x at -1.
    decoration->SetPlacements({0, 0, 0}, {1, 0, 0}, {0, 180, 0}, {-1, 0, 0});
    decoration->Initialize(piece->OwnerGridObject());
    EXPECT_TRUE(decoration->IsInRacingMode());

    piece->SetIsConnectedBackwards(true);
    decoration->OnRaceValidated();
    ExpectNear(turned->transform()->localEulerAngles(), {0, 180, 0});
    ExpectNear(turned->transform()->localPosition(), {-1, 0, 0});

    race->SetState(pause);
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
    race->SetState(play);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    // The cleanup comes while the race is playing and the speed is 1, so a decoration still
    // listening would show by dropping to 0 at the next pause.
    decoration->CleanUp();
    race->SetState(pause);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f) << "no longer listening";
}

TEST_F(SpecialPieceGridTest, TheYetiJumpFiresItsAnimationInTheBuilderButNotInARace) {
    // The controller has the trigger but no transition that could consume it, so once fired it
    // stays set and GetBool can read it afterwards.
    const auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "name": "Yeti", "parameters": [ { "name": "Jump", "type": "Trigger" } ],
      "clips": [ { "name": "Idle", "length": 1, "isLooping": true } ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "Idle",
                    "states": [ { "name": "Idle", "motion": "Idle" } ] } } ] })"),
                                                                 "test");
    for (bool racing : {false, true}) {
        SCOPED_TRACE(racing ? "race" : "builder");
        // The builder case runs first, with no scene context set at all. A racing context stays on
        // the wrapper once it is made, so the order of the two cases can't be swapped.
        if (racing) SceneContext<RacingModeContext>();
        auto* yeti = Component<YetiJumpGridObjectComponent>();
        auto* animator = Engine::GameObject::Create("Yeti")->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(controller);
        yeti->SetPiece(piece, animator, nullptr);
        yeti->SetTrigger(true, "Jump");
        yeti->Initialize(piece->OwnerGridObject());
        EXPECT_EQ(animator->GetBool("Jump"), !racing);
        // Cleaned up in each round because the next one adds another component to the same piece.
        yeti->CleanUp();
    }
}

// --- Crossroad arrows

class CrossroadTest : public SpecialPieceGridTest {
protected:
    void SetUp() override {
        SpecialPieceGridTest::SetUp();
        // The camera layers are found by name. Registering the names here is what lets
        // RACE_CAM_2_LAYER give 15, as the arrow test asserts before relying on it.
        Engine::LayerMask::SetLayerName(14, "RaceCam");
        Engine::LayerMask::SetLayerName(15, "RaceCam2");
        race = SceneContext<RacingModeContext>();
        parent = Engine::GameObject::Create("Arrows")->transform();
        auto* leftArrow = Engine::GameObject::Create("Left", parent)->AddComponent<Engine::MeshFilter>();
        auto* rightArrow = Engine::GameObject::Create("Right", parent)->AddComponent<Engine::MeshFilter>();
        // Two distinct meshes, though both are empty: the swap test compares pointers and couldn't
        // tell a swap from no swap if they were shared.
        leftMesh = std::make_shared<Engine::Mesh>();
        rightMesh = std::make_shared<Engine::Mesh>();
        leftArrow->setSharedMesh(leftMesh);
        rightArrow->setSharedMesh(rightMesh);
        left = leftArrow;
        right = rightArrow;
        crossroad = Component<CrossroadWallComponent>();
        crossroad->SetArrows(piece, parent, {leftArrow}, {rightArrow});
        crossroad->Initialize(piece->OwnerGridObject());
    }
    void TearDown() override {
        // The component is cleaned up while the piece, the cars and the services are still there,
        // before the base fixture removes them.
        crossroad->CleanUp();
        SpecialPieceGridTest::TearDown();
    }
    // Advances the tweens alone by 30 updates of 0.05 s, 1.5 s in all, which is enough for the
    // arrows to end their rise or fall. No engine frame runs, so nothing else moves on.
    static void Finish() {
        for (int i = 0; i < 30; ++i)
            Engine::Tweening::Tweens::Update(Engine::Tweening::UpdateType::Normal, 0.05f, 0.05f);
    }

    RacingModeContext* race = nullptr;
    Engine::Transform* parent = nullptr;
    Engine::MeshFilter *left = nullptr, *right = nullptr;
    std::shared_ptr<Engine::Mesh> leftMesh, rightMesh;
    CrossroadWallComponent* crossroad = nullptr;
};

TEST_F(CrossroadTest, ArrowsRiseForTheFirstHumanInThatPlayersCameraAndHideAfterTheLast) {
    // Before a validation and before a car arrives, the walls stand and the arrows are hidden.
    EXPECT_TRUE(crossroad->WallsActive());
    EXPECT_FALSE(parent->gameObject()->activeSelf());
    race->SetIsMultiplayer(true);
    crossroad->OnRaceValidated();
    crossroad->OnRaceValidated();  // subscribed once however often validated

    VehicleComponent* computer = Car(GameEnums::ePlayerID::PLAYER_ONE, false);
    piece->TriggerVehicleAttachedEvents(computer);
    // A computer-driven car isn't counted, even though it holds the first player's id.
    EXPECT_EQ(crossroad->AttachedVehicleCount(), 0u);

    VehicleComponent* second = Car(GameEnums::ePlayerID::PLAYER_TWO, true);
    piece->TriggerVehicleAttachedEvents(second);
    // Attaching the same car again must not count it twice; otherwise one detach would leave the
    // arrows up for a car that has gone.
    piece->TriggerVehicleAttachedEvents(second);
    EXPECT_EQ(crossroad->AttachedVehicleCount(), 1u);
    EXPECT_TRUE(parent->gameObject()->activeSelf());
    ASSERT_EQ(Layers::RACE_CAM_2_LAYER(), 15);
    EXPECT_EQ(parent->gameObject()->layer(), Layers::RACE_CAM_2_LAYER());
    // The layer is set on the arrow objects as well as on their parent, since a camera picks what
    // it draws by each object's own layer.
    EXPECT_EQ(left->gameObject()->layer(), Layers::RACE_CAM_2_LAYER());
    Finish();
    EXPECT_NEAR(parent->localPosition().y, 0.0f, 1e-4);

    VehicleComponent* first = Car(GameEnums::ePlayerID::PLAYER_ONE, true);
    piece->TriggerVehicleAttachedEvents(first);
    EXPECT_EQ(parent->gameObject()->layer(), Layers::DEFAULT_LAYER()) << "two cars on it: both cameras see them";

    piece->TriggerVehicleDetachedEvents(second);
    // One human is still on the piece, so the arrows stay up until the second detach.
    EXPECT_TRUE(parent->gameObject()->activeSelf());
    piece->TriggerVehicleDetachedEvents(first);
    // The arrows travel down by a tween, so it has to run out before their depth and visibility
    // are read.
    Finish();
    EXPECT_NEAR(parent->localPosition().y, -2.0f, 1e-4);
    EXPECT_FALSE(parent->gameObject()->activeSelf());
}

TEST_F(CrossroadTest, ABackwardsCrossroadSwapsItsArrowMeshesFromTheAuthoredOnesAtEveryValidation) {
    piece->SetIsConnectedBackwards(true);
    crossroad->OnRaceValidated();
    // Swapping whatever meshes are there now would undo itself on this second call. The result has
    // to be derived from the meshes the arrows had at the start.
    crossroad->OnRaceValidated();
    EXPECT_EQ(left->sharedMesh(), rightMesh) << "validated twice, still swapped";
    EXPECT_EQ(right->sharedMesh(), leftMesh);
    piece->SetIsConnectedBackwards(false);
    crossroad->OnRaceValidated();
    EXPECT_EQ(left->sharedMesh(), leftMesh) << "forwards again restores them";
    EXPECT_EQ(right->sharedMesh(), rightMesh);
}

// --- Turnkicker arrow

TEST_F(SpecialPieceGridTest, TheTurnkickerArrowShowsOnlyOnAValidRacePathAndPointsTheRacesWay) {
    auto* builder = SceneContext<FreePlayBuilderModeContext>();
    auto* arrow = Engine::GameObject::Create("Arrow")->AddComponent<Engine::MeshRenderer>();
    auto material = std::make_shared<Engine::Material>("Standard");
    material->setName("Arrow");
    arrow->setSharedMaterial(material);
    auto* turnkicker = Component<TurnkickerBoostComponent>();
    turnkicker->SetArrow(piece, arrow);
    turnkicker->Initialize(piece->OwnerGridObject());
    // Hidden from Initialize on, until a validation finds the piece on a valid race path.
    EXPECT_FALSE(arrow->enabled());
    EXPECT_NE(arrow->sharedMaterial(), material) << "a duplicate of its own";
    // The arrow is exempted from the builder's disconnected-track effect for as long as the
    // component is active; CleanUp below withdraws the exemption.
    EXPECT_TRUE(builder->m_DisconnectedTrackEffect.IsIgnored(arrow));

    // The arrow needs both a valid race and the piece on its path, so the first two rows, with one
    // of them each, keep it hidden. The flag runs against its name: 1 for a forwards piece and 0
    // for a backwards one, whether the arrow is shown or not.
    const struct {
        bool valid, onPath, backwards, shown;
        float flag;
    } cases[] = {
        {true, false, false, false, 1.0f},
        {false, true, false, false, 1.0f},
        {true, true, false, true, 1.0f},
        {true, true, true, true, 0.0f},
    };
    for (const auto& c : cases) {
        // Path and direction are both in place before the validation, as that is the call that
        // applies them to the arrow.
        SetRacePath(c.valid, c.onPath);
        piece->SetIsConnectedBackwards(c.backwards);
        turnkicker->OnRaceValidated();
        EXPECT_EQ(arrow->enabled(), c.shown) << c.valid << c.onPath;
        EXPECT_FLOAT_EQ(arrow->sharedMaterial()->GetFloat("_IsConnectedBackwards"), c.flag);
    }
    turnkicker->CleanUp();
    EXPECT_FALSE(builder->m_DisconnectedTrackEffect.IsIgnored(arrow));
}

// --- Zipper

TEST_F(SpecialPieceGridTest, ZipperZonesFormACheckerboardOfRowsAndNoneWithoutRoomForThem) {
    auto* zipper = Component<ZipperBoostComponent>();
    // With a length of 10, a zone of 1.5 takes 0.15 of the ratio: along 0.05 is 0.5 into the first
    // zone, and along 0.90 is 9.0, inside the last one, which begins at 8.5.
    const float L = 10.0f;
    struct Case {
        int rows, columns;
        float end, zone, across, along;
        // The expected result: the index of the zone row hit, or -1 when the point lies in no
        // zone. A free end of 1.0 moves the first zone to 1.0 to 2.5, so along 0.05 misses it and
        // along 0.15 hits it.
        int row;
    } const cases[] =
        {
            // Defaults: row 0 in the first column, row 1 in the second, zones of 1.5 at each end.
            {2, 2, 0.0f, 1.5f, 0.25f, 0.05f, 0},
            {2, 2, 0.0f, 1.5f, 0.75f, 0.05f, -1},
            {2, 2, 0.0f, 1.5f, 0.75f, 0.90f, 1},
            {2, 2, 0.0f, 1.5f, 0.25f, 0.90f, -1},
            {2, 2, 0.0f, 1.5f, 0.25f, 0.50f, -1},  // between the zones
            {2, 2, 1.0f, 1.5f, 0.25f, 0.05f, -1},  // inside the zone-free end
            {2, 2, 1.0f, 1.5f, 0.25f, 0.15f, 0},
            {3, 2, 0.0f, 1.5f, 0.25f, 0.50f, -1},  // the middle row is odd: the second column
            {3, 2, 0.0f, 1.5f, 0.75f, 0.50f, 1},
            {1, 2, 0.0f, 1.5f, 0.25f, 0.05f, -1},  // a single row makes no zones
            {2, 2, 0.0f, 0.0f, 0.25f, 0.00f, -1},  // nor does a zone of no length
        };
    for (const Case& c : cases) {
        // Each case lays the same component out afresh, without Initialize, so the lookup depends
        // on the layout and the arguments alone.
        zipper->SetLayout(piece, c.rows, c.columns, c.end, c.zone, false);
        EXPECT_EQ(zipper->GetInZoneRow(c.across, c.along, L), c.row)
            << c.rows << " rows, end " << c.end << " at " << c.across << ", " << c.along;
    }
}

// Fixture for cars driving over an initialized zipper with two rows and two columns. The zones are
// 1.5 long with no free ends, so their centres lie 0.75 from either end of the piece.
class ZipperTest : public SpecialPieceGridTest {
protected:
    void SetUp() override {
        SpecialPieceGridTest::SetUp();
        zipper = Component<ZipperBoostComponent>();
        zipper->SetLayout(piece, 2, 2, 0.0f, 1.5f, false);
        zipper->Initialize(piece->OwnerGridObject());
        // Turns distances into ratios of the piece and back, so the tests don't depend on how long
        // the straight is.
        length = piece->OriginalTrackPath()->Length();
    }
    void TearDown() override {
        zipper->CleanUp();
        SpecialPieceGridTest::TearDown();
    }
    /// A car whose visual is a box `width` wide and `carLength` long, centred on its follower.
    VehicleComponent* CarWithVisual(float width, float carLength) {
        VehicleComponent* car = Car(GameEnums::ePlayerID::PLAYER_ONE, true);
        GiveBoxVisual(car, width, carLength);
        return car;
    }
    /// Puts the car at a ratio of the piece and a width ratio, facing along the piece.
    void Drive(VehicleComponent* car, float ratio, float widthRatio) {
        TRVehicleBase* follower = car->VehicleBase();
        Vector3 position, up, forward;
        piece->GetTrackPlacement(ratio, widthRatio, position, up, forward, true);
        follower->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward, up));
        // The follower keeps its distance and width ratio apart from its transform, so they are
        // set along with the pose to describe the same spot. The distance is in track units, hence
        // the ratio times the length.
        follower->SetCurrentDistance(ratio * length);
        follower->SetWidthRatio(widthRatio);
    }
    // Counts the boost requests the car has received so far. The count runs on across visits, so
    // the tests compare totals: 1, 2, then 3.
    static std::size_t Boosts(const VehicleComponent* car) {
        std::size_t count = 0;
        for (eVehicleStateID state : car->GetVehicleContext()->RequestedStates())
            if (state == eVehicleStateID::ZIPPER_BOOST) ++count;
        return count;
    }

    ZipperBoostComponent* zipper = nullptr;
    float length = 0.0f;
};

TEST_F(ZipperTest, EachRowBoostsACarOncePerVisitAndOnlyRowsBeyondTheLastOne) {
    VehicleComponent* car = CarWithVisual(0.4f, 0.4f);
    piece->TriggerVehicleAttachedEvents(car);
    // -1 stands for a car that is on the piece but hasn't been boosted yet, as opposed to -2 for
    // one that isn't on it.
    EXPECT_EQ(zipper->BoostedRow(car), -1);
    const float firstZone = 0.75f / length;  // the first row's zone centre
    Drive(car, firstZone, -0.5f);
    zipper->UpdateComponent(0.016f);
    // The car is still in the same zone at this second update; the row it has already used must
    // not boost it again.
    zipper->UpdateComponent(0.016f);
    EXPECT_EQ(Boosts(car), 1u);
    EXPECT_EQ(zipper->BoostedRow(car), 0);

    // The mirrored spot: the centre of the last zone, in the other column, where row 1 of the
    // checkerboard lies.
    Drive(car, 1.0f - firstZone, 0.5f);
    zipper->UpdateComponent(0.016f);
    EXPECT_EQ(zipper->BoostedRow(car), 1);
    // Row 0 isn't beyond row 1, the last one used, so the total stays at 2.
    Drive(car, firstZone, -0.5f);  // back over row 0 in the same visit
    zipper->UpdateComponent(0.016f);
    EXPECT_EQ(Boosts(car), 2u);

    piece->TriggerVehicleAttachedEvents(car);  // a new visit
    EXPECT_EQ(zipper->BoostedRow(car), -1);
    // The car hasn't moved and still stands in row 0. Only the reset visit allows the third boost.
    zipper->UpdateComponent(0.016f);
    EXPECT_EQ(Boosts(car), 3u);
    piece->TriggerVehicleDetachedEvents(car);
    EXPECT_EQ(zipper->BoostedRow(car), -2);
}

TEST_F(ZipperTest, ACarStraddlingTwoZonesOfARowIsBoostedOnceAndADestroyedCarLeavesItsVisit) {
    VehicleComponent* wide = CarWithVisual(3.0f, 0.4f);  // its corners reach both columns
    piece->TriggerVehicleAttachedEvents(wide);
    // A width ratio of 0 is the middle of the road, so the box reaches over both columns. One of
    // them holds row 0's zone, and the row is what counts for the boost.
    Drive(wide, 0.75f / length, 0.0f);
    zipper->UpdateComponent(0.016f);
    EXPECT_EQ(Boosts(wide), 1u);

    VehicleComponent* doomed = CarWithVisual(0.4f, 0.4f);
    piece->TriggerVehicleAttachedEvents(doomed);
    // Takes the car off the fixture's list before it is destroyed, or TearDown would call CleanUp
    // on a dead object. It is still attached to the piece at that point, which is the case being
    // tested.
    cars.pop_back();
    Engine::Object::DestroyImmediate(doomed->gameObject());
    zipper->UpdateComponent(0.016f);  // no read through the destroyed car
    // The wide car has been in row 0 all along, so the extra update adds nothing to its total.
    EXPECT_EQ(Boosts(wide), 1u);
}

TEST_F(SpecialPieceGridTest, TheZipperShadesOnlyFitMeshesWithOneDuplicatePerMaterial) {
    auto material = std::make_shared<Engine::Material>("Standard");
    material->setName("Zipper");
    material->SetFloat("_ZipperArrowTex", 0.0f);
    auto fit = std::make_shared<Engine::Mesh>();
    fit->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    fit->setUv2({{0, 0}, {1, 0}, {0, 1}});
    auto noUv2 = std::make_shared<Engine::Mesh>();
    noUv2->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    std::vector<Engine::MeshRenderer*> renderers;
    // The fit mesh comes twice, with the same material, to show that two renderers share one
    // duplicate instead of getting one each.
    for (const auto& mesh : {fit, fit, noUv2}) {
        // The roads hang under the piece's grid object and exist before Initialize, which is when
        // their materials are duplicated.
        auto* go = Engine::GameObject::Create("Road", piece->OwnerGridObject()->transform());
        go->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(material);
        renderers.push_back(renderer);
    }
    auto* zipper = Component<ZipperBoostComponent>();
    // The last argument is the reversed-coordinates switch. It is on here and off in the other
    // zipper tests, and it decides the direction flag checked below.
    zipper->SetLayout(piece, 2, 2, 0.0f, 1.5f, true);
    zipper->Initialize(piece->OwnerGridObject());
    ASSERT_EQ(zipper->DuplicatedMaterials().size(), 1u);
    const auto duplicate = zipper->DuplicatedMaterials().front();
    EXPECT_EQ(renderers[0]->sharedMaterial(), duplicate);
    EXPECT_EQ(renderers[1]->sharedMaterial(), duplicate);
    EXPECT_EQ(renderers[2]->sharedMaterial(), material) << "no second coordinates: left as it was";
    EXPECT_TRUE(duplicate->IsKeywordEnabled("ZIPPER_BOOST"));
    EXPECT_FLOAT_EQ(duplicate->GetFloat("_IsConnectedBackwards"), 1.0f) << "reversed coordinates";
    // The divisor 1.5 is the zone length passed to SetLayout; the whole works out as 1.925 / 1.5,
    // about 1.283.
    EXPECT_FLOAT_EQ(duplicate->GetFloat("_ArrowAspect"), 3.85f / 2.0f / 1.5f);
    piece->SetIsConnectedBackwards(true);
    // Turning the piece round flips the flag on the existing duplicate, so the pointer taken
    // before the validation still shows the change.
    zipper->OnRaceValidated();
    EXPECT_FLOAT_EQ(duplicate->GetFloat("_IsConnectedBackwards"), 0.0f);
    zipper->CleanUp();
    EXPECT_TRUE(zipper->DuplicatedMaterials().empty());
}

}  // namespace
