// The special pieces as authored: each template loads through the content
// system and goes onto the grid, and the behaviours run from the templates'
// own data: the switching road's routes and delay, the snake tower's tail,
// the grind rail's anchor sets, the zipper's zones and shader values, the
// billboard's rest, and the parts that follow the race direction.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/AuxiliaryTouchable.h"
#include "game/grid/GridObjectReplacementComponent.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/collision/BillboardCollider.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/machines/CrossroadWallComponent.h"
#include "game/tracks/machines/RotateObjectGridObjectComponent.h"
#include "game/tracks/machines/TurnkickerBoostComponent.h"
#include "game/tracks/machines/YetiJumpGridObjectComponent.h"
#include "game/tracks/machines/ZipperBoostComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/switching/GrindingTrackPieceComponent.h"
#include "game/tracks/switching/SwitchingTrackPiece.h"
#include "game/tracks/utility/AccessibilityComponent.h"
#include "game/tracks/utility/BoosterVisualComponent.h"
#include "game/tracks/utility/DirectionObjectEnablerComponent.h"
#include "game/tracks/utility/ForceDirectionRotateComponent.h"
#include "game/tracks/utility/IdleLoopingAudioComponent.h"
#include "game/tracks/utility/IgnoreDisconnectedRenderersComponent.h"
#include "game/tracks/utility/RotationComponent.h"
#include "game/tracks/utility/VirtualCameraComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using TrackAnchor = TrackPieceComponent::TrackAnchor;
using Stadium = Audio::StadiumAudioEvents::eEventType;

// Each test starts from the same state: an empty 8 by 8 grid, a scene wrapper with no race scene
// made yet, a material duplicator among the racing services, and a list that records stadium audio
// events as they are dispatched. Time does not pass by itself here. A test moves it on by calling
// the component, grid object, tween or animator updates with the seconds it wants, so a delay can
// be checked just before and just after it runs out.
class SpecialPieceContentTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(8, 8);
        wrapper = InstallSceneWrapper();
        RacingServices::Set<MaterialDuplicator>(std::make_shared<MaterialDuplicator>());
        // The handler holds a pointer to this fixture, so it must be gone before the fixture is.
        // TearDown clears the handlers for that reason, and a later test's events then cannot
        // reach a dead list.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::StadiumAudioEvents>(
            {this, [this](Audio::StadiumAudioEvents& e) { sounds.push_back(e.EventType()); }});
    }
    // The order matters: the cars are cleaned up first, while the services, the handlers and the
    // grid from the base fixture still exist. Tweens are killed next, because their state is
    // global and one left half run would carry on in the next test. The base TearDown comes last,
    // as the reverse of SetUp.
    void TearDown() override {
        for (GridObject* car : carObjects) car->CleanUp();
        Engine::Tweening::Tweens::KillAll();
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    // Until this is called a test runs as in the builder. Pieces that behave differently in a race
    // need it at the right moment: the yeti test places one piece before the call and one after
    // it.
    void MakeRaceScene() { MakeSceneContext<RacingModeContext>(*wrapper, "Race"); }

    /// A car on a grid object of its own, its follower on `lane` when given.
    VehicleComponent* Car(bool human, TrackPath* lane = nullptr) {
        const GridCar made = MakeGridCar({.human = human, .initialize = true});
        // The follower begins at the lane's start anchor, so later MoveBy distances count from the
        // start of the piece. This sets the position only; the piece is not told about the car
        // until the test calls TriggerVehicleAttachedEvents.
        if (lane != nullptr) made.follower->InitPosition(lane, lane->StartAnchor->transform()->position());
        // Remembered so that TearDown can clean the car up even when an ASSERT ends the test
        // early.
        carObjects.push_back(made.gridObject);
        return made.car;
    }

    static TrackAnchor* StartAnchorOf(const TrackPath* lane) { return lane->StartAnchor.get(); }
    // The total since SetUp. Nothing resets the list between steps, so a test that expects 0 and
    // later 1 is checking that the second step alone added the sound.
    int Count(Stadium type) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), type)); }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::vector<GridObject*> carObjects;
    std::vector<Stadium> sounds;
};

TEST_F(SpecialPieceContentTest, EverySpecialPieceLoadsFromItsTemplateAndGoesOnTheGrid) {
    using Check = bool (*)(TrackPieceComponent*);
    // A row pairs a template name with a check of what that template must carry. The lambdas
    // capture nothing, which is what lets them convert to the plain function pointer type. To
    // cover another piece, add a row; the loop below does the placing and removing.
    const struct {
        const char* item;
        Check check;
    } cases[] = {
        {"1x1_SwitchingRoad",
         [](TrackPieceComponent* p) {
             // The cast gives null if the template built another kind of piece, and the && chain
             // then stops before s is used. The result is a failed check and not a crash. The
             // other rows rely on the same order.
             auto* s = dynamic_cast<SwitchingTrackPiece*>(p);
             return s != nullptr && s->AlternateTrackPaths().size() == 1 &&
                    s->LeftRightBehaviour() == SwitchingTrackPiece::eLeftRightBehaviour::EXCLUSIVE &&
                    p->OwnerGridObject()->GetGridObjectComponent<DirectionObjectEnablerComponent>() != nullptr &&
                    p->OwnerGridObject()->GetGridObjectComponent<RXN::ForceDirectionRotateComponent>() != nullptr;
         }},
        {"2x4_SnakeRamp",
         [](TrackPieceComponent* p) {
             auto* s = dynamic_cast<SnakeTowerTrackPiece*>(p);
             const auto* cameras = p->OwnerGridObject()->GetGridObjectComponent<VirtualCameraComponent>();
             return s != nullptr && s->TailTimeline() != nullptr && cameras != nullptr &&
                    cameras->Cameras().size() == 2;
         }},
        {"1x1_GrindRail",
         [](TrackPieceComponent* p) {
             auto* g = dynamic_cast<GrindingTrackPieceComponent*>(p);
             // The two ends differ on purpose: the start joins the road outside the object, the
             // end joins a piece inside it. The removal test further down depends on this split.
             return g != nullptr && !g->StartAnchorsAreInternal() && g->EndAnchorsAreInternal();
         }},
        {"1x1_Zipper",
         [](TrackPieceComponent* p) {
             const auto* z = p->OwnerGridObject()->GetGridObjectComponent<ZipperBoostComponent>();
             return z != nullptr && z->DuplicatedMaterials().size() == 1;
         }},
        {"1x1_Crossroad",
         [](TrackPieceComponent* p) {
             return p->OwnerGridObject()->GetGridObjectComponent<CrossroadWallComponent>() != nullptr;
         }},
        {"1x1_Turnkicker",
         [](TrackPieceComponent* p) {
             const auto* t = p->OwnerGridObject()->GetGridObjectComponent<TurnkickerBoostComponent>();
             return t != nullptr && !t->GroupID().empty();
         }},
        {"1x1_YetiJump",
         [](TrackPieceComponent* p) {
             const auto* y = p->OwnerGridObject()->GetGridObjectComponent<YetiJumpGridObjectComponent>();
             return y != nullptr && y->Animator() != nullptr;
         }},
        {"1x1_Windmill",
         [](TrackPieceComponent* p) {
             const GridObject* g = p->OwnerGridObject();
             return g->GetGridObjectComponent<RotateObjectGridObjectComponent>() != nullptr &&
                    g->GetGridObjectComponent<RotationComponent>() != nullptr &&
                    g->GetGridObjectComponent<IdleLoopingAudioComponent>() != nullptr &&
                    g->GetGridObjectComponent<GridObjectReplacementComponent>() != nullptr;
         }},
        {"1x1_Billboard",
         [](TrackPieceComponent* p) {
             return p->GetComponentInChildren<BillboardCollider>() != nullptr &&
                    p->OwnerGridObject()->GetGridObjectComponent<AccessibilityComponent>() != nullptr;
         }},
        {"1x1_TurboBooster",
         [](TrackPieceComponent* p) {
             const GridObject* g = p->OwnerGridObject();
             return g->GetGridObjectComponent<BoosterVisualComponent>() != nullptr &&
                    g->GetGridObjectComponent<RXN::IgnoreDisconnectedRenderersComponent>() != nullptr;
         }},
    };
    const std::vector<std::string> catalogued = TrackPieceTemplates::CataloguedItems();
    for (const auto& c : cases) {
        // Adds the item's name to failures inside the loop, which would otherwise all point at the
        // same lines.
        SCOPED_TRACE(c.item);
        EXPECT_NE(std::find(catalogued.begin(), catalogued.end(), c.item), catalogued.end());
        // Opened before Place so that messages logged while the template loads are caught as well.
        // It is made anew for each item, so one piece's messages are not blamed on the next.
        Engine::ScopedLogCapture capture;
        TrackPieceComponent* piece = Place(c.item, 3, 3);
        // A null piece ends the whole test, not just this row, so the items after it go unchecked
        // until it loads.
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->OwnerGridObject()->IsAttachedToGrid());
        EXPECT_NE(piece->PathGenerator()->LeftPath(), nullptr);
        EXPECT_TRUE(c.check(piece));
        // Anything above a plain log entry, such as a warning or an error, fails the item, even
        // when the piece itself came out right.
        for (const auto& entry : capture.log().Entries()) EXPECT_EQ(entry.type, Engine::LogType::Log) << entry.message;
        // Frees the cells again, since the next item is placed at the same cell (3, 3).
        Remove(piece);
    }
}

// --- Routes

TEST_F(SpecialPieceContentTest, TheSwitchingRoadOffersTwoRoutesPerLaneAndSwitchesThreeSecondsAfterTheLastCar) {
    auto* road = dynamic_cast<SwitchingTrackPiece*>(Place("1x1_SwitchingRoad", 3, 3));
    ASSERT_NE(road, nullptr);
    TrackPieceComponent* after = Place("1x1_Straight", 3, 4);
    TrackAnchor* left = StartAnchorOf(LaneA(road));
    TrackAnchor* right = StartAnchorOf(LaneB(road));
    ASSERT_EQ(left->Paths.size(), 2u);
    ASSERT_EQ(right->Paths.size(), 2u);
    // A start anchor lists the routes that leave it, and CurrentPathIndex says which is in use.
    // Entry 1 is the left lane's other route. It shares both end points with the lane, so
    // switching changes the way across the piece but not where cars enter or leave.
    TrackPath* alternative = left->Paths[1].get();
    EXPECT_EQ(alternative->EndAnchor.get(), LaneA(road)->EndAnchor.get()) << "the routes meet at both ends";
    EXPECT_GT(alternative->Length(), LaneA(road)->Length()) << "the bowed route";
    ExpectNear(alternative->GetPointOnPath(0.0f), LaneA(road)->GetPointOnPath(0.0f));
    ExpectNear(alternative->GetPointOnPath(1.0f), LaneA(road)->GetPointOnPath(1.0f));
    EXPECT_EQ(left->CurrentPathIndex(), 0);
    EXPECT_EQ(right->CurrentPathIndex(), 1) << "exclusive: the right lane starts on the other route";
    EXPECT_TRUE(road->AutoSwitchTimer().IsStarted()) << "placed on the grid";

    // A car on the piece holds the switch; the full delay counts from its leaving.
    VehicleComponent* car = Car(true, LaneA(road));
    // Car only sets the follower's position, so the piece has to be told of the car here. The 5
    // second update that follows is longer than the 3 second delay; an index still at 0 therefore
    // shows that the car is holding the switch.
    road->TriggerVehicleAttachedEvents(car);
    road->UpdateComponent(5.0f);
    EXPECT_EQ(left->CurrentPathIndex(), 0) << "never under a car";
    // Putting the car on the next piece's lane is what counts as leaving. The road finds out in
    // its next update, which is why a short 0.1 s step comes before the 2.9 s one. The delay has
    // then not quite run out, and the index must still be 0.
    car->VehicleBase()->SetCurrentTrackPath(LaneA(after));
    road->UpdateComponent(0.1f);  // it has left: the delay starts
    road->UpdateComponent(2.9f);
    EXPECT_EQ(left->CurrentPathIndex(), 0);

    ASSERT_TRUE(Linked(LaneA(road), LaneA(after))) << "stitched when placed";
    // Copied by value before the switch, because the switch empties the old route's list. The copy
    // is what the new route's list is compared with afterwards.
    const std::vector<std::string> before = LaneA(road)->ConnectingPaths;
    // 2.9 s plus 0.2 s makes 3.1 s, past the delay, so this update performs the switch.
    road->UpdateComponent(0.2f);
    EXPECT_EQ(left->CurrentPathIndex(), 1);
    EXPECT_EQ(right->CurrentPathIndex(), 0) << "the lanes stay on different routes";
    EXPECT_TRUE(LaneA(road)->ConnectingPaths.empty());
    EXPECT_EQ(alternative->ConnectingPaths, before);
    EXPECT_TRUE(Linked(alternative, LaneA(after))) << "the neighbour now joins the new route both ways";
    // Asked from the neighbour's side: it must have dropped the old route as well, or a car coming
    // from there could still be led onto it.
    EXPECT_FALSE(Links(LaneA(after), LaneA(road)));
}

TEST_F(SpecialPieceContentTest, TheSnakeTowersTailFollowsTheRouteInAFifthOfASecond) {
    auto* tower = dynamic_cast<SnakeTowerTrackPiece*>(Place("2x4_SnakeRamp", 3, 3));
    ASSERT_NE(tower, nullptr);
    TrackAnchor* left = StartAnchorOf(LaneA(tower));
    ASSERT_EQ(left->Paths.size(), 2u);
    EXPECT_EQ(tower->TimelineZeroPath(), LaneA(tower)) << "the base route stands for its left lane";
    EXPECT_EQ(tower->TimelineOnePath(), left->Paths[1].get());
    // Both lanes start on index 0, unlike the exclusive switching road, where the right lane
    // starts on 1. One tail can then stand for the route of both lanes.
    EXPECT_EQ(StartAnchorOf(LaneB(tower))->CurrentPathIndex(), 0) << "in sync";
    // The tail's touch area takes touches as the tower does.
    auto* tailArea = tower->gameObject()->GetComponentInChildren<AuxiliaryTouchable>();
    ASSERT_NE(tailArea, nullptr);
    ASSERT_NE(tailArea->TouchComponent(), nullptr);
    const auto& touchHandlers = Tamsel::Input::TouchManager::Instance()->TouchHandlers();
    EXPECT_NE(std::find(touchHandlers.begin(), touchHandlers.end(), &tailArea->TouchComponent()->GetTouchHandler()),
              touchHandlers.end());

    // The tail's timeline runs from 0 for the base route to 1 for the other, and a switch moves
    // its time there with a tween. The tween advances only when Tweens::Update is called, and 0.25
    // s is more than the 0.2 s it takes, so one call finishes it.
    Engine::Director* tail = tower->TailTimeline();
    tower->AutoSwitchTrack();
    Engine::Tweening::Tweens::Update(Engine::Tweening::UpdateType::Normal, 0.25f, 0.25f);
    EXPECT_NEAR(tail->time(), 1.0, 1e-4);
    EXPECT_NEAR(tail->transform()->localEulerAngles().y, 70.0f, 0.1f) << "the tail's sequence is evaluated";
    // A second switch runs the same tween the other way, from 1 back to 0.
    tower->AutoSwitchTrack();
    Engine::Tweening::Tweens::Update(Engine::Tweening::UpdateType::Normal, 0.25f, 0.25f);
    EXPECT_NEAR(tail->time(), 0.0, 1e-4);
}

TEST_F(SpecialPieceContentTest, TheGrindRailKeepsItsInternalEndWhenRemovedAndDropsItsExternalStart) {
    TrackPieceComponent* before = Place("1x1_Straight", 3, 2);
    // Made without Place, so that the test can attach the rail and stitch its two ends itself, one
    // as internal and one as external.
    auto* rail = dynamic_cast<GrindingTrackPieceComponent*>(MakeRoadPiece("1x1_GrindRail"));
    ASSERT_NE(rail, nullptr);
    ASSERT_EQ(rail->StartConnectingAnchors().size(), 3u) << "one per lane, from the generated lanes";
    ASSERT_EQ(rail->EndConnectingAnchors().size(), 3u);
    for (const auto& anchor : rail->StartConnectingAnchors())
        EXPECT_TRUE(TrackPieceComponent::IsStartAnchor(anchor->GetTrackAnchor()));
    EXPECT_EQ(rail->InternalTrackAnchors().size(), 3u) << "the end set's track anchors";
    ASSERT_NE(rail->ExternalConnectingAnchors(), nullptr);
    EXPECT_EQ(rail->ExternalConnectingAnchors()->size(), 3u);

    // Inside its object the rail's end meets a middle piece; outside, its start meets the road before it.
    rail->OwnerGridObject()->AttachToTile(handler->GetTileFromWorldPosition(TileAtCell(3, 3)), false);
    // The middle piece is only moved into position at the cell after the rail and is not attached
    // to a tile, as it stands for a part inside the rail's own object. Its start then lies where
    // the rail's end is.
    TrackPieceComponent* middle = MakeRoadPiece("1x1_Straight");
    middle->transform()->setPosition(TileAtCell(3, 4));
    // The anchors of both ends are handed over as plain pointers; the middle piece keeps owning
    // them.
    std::vector<TrackAnchor*> middleAnchors;
    for (const auto& anchor : middle->GetTrackPiece()->AnchorPoints) middleAnchors.push_back(anchor.get());
    rail->StitchInternalConnectingAnchors(middleAnchors);
    ASSERT_TRUE(rail->IsConnected());
    ASSERT_TRUE(Linked(LaneA(rail), LaneA(middle)));
    TrackPieceComponent::StitchTrackPaths(StartAnchorOf(LaneA(rail)), LaneA(before)->EndAnchor.get());
    ASSERT_TRUE(Linked(LaneA(rail), LaneA(before)));

    // Both links were asserted just above, so a missing link after this call is the work of the
    // removal. The lost link is checked from both sides, because a reference left on the road
    // before would still lead to the rail.
    rail->RemoveAllTrackPathsFromTrackPiece();
    EXPECT_TRUE(Linked(LaneA(rail), LaneA(middle))) << "the internal connection survives";
    EXPECT_FALSE(Links(LaneA(rail), LaneA(before)));
    EXPECT_FALSE(Links(LaneA(before), LaneA(rail)));
}

// --- Boosts and knocks

TEST_F(SpecialPieceContentTest, TheZipperShadesItsSurfaceWithItsLayoutAndBoostsACarOverItsFirstRow) {
    TrackPieceComponent* piece = Place("1x1_Zipper", 3, 3);
    auto* zipper = piece->OwnerGridObject()->GetGridObjectComponent<ZipperBoostComponent>();
    ASSERT_NE(zipper, nullptr);
    ASSERT_EQ(zipper->DuplicatedMaterials().size(), 1u) << "only the strip's material fits the shader";
    const Engine::Material& shaded = *zipper->DuplicatedMaterials().front();
    // The shader and GetInZoneRow work in fractions of the path's length, so distances along the
    // road are divided by it: the end distance of 0.5 becomes 0.5 / length.
    const float length = piece->OriginalTrackPath()->Length();
    EXPECT_TRUE(shaded.IsKeywordEnabled("ZIPPER_BOOST"));
    EXPECT_EQ(shaded.GetInt("_NumRows"), 4);
    EXPECT_EQ(shaded.GetInt("_NumColumns"), 2);
    EXPECT_NEAR(shaded.GetFloat("_EndOffset"), 0.5f / length, 1e-5f);
    EXPECT_NEAR(shaded.GetFloat("_ZoneLength"), 1.5f / length, 1e-5f);
    EXPECT_NEAR(shaded.GetFloat("_ArrowAspect"), 3.85f / 2.0f / 1.5f, 1e-5f);
    EXPECT_EQ(shaded.GetFloat("_IsConnectedBackwards"), 0.0f);

    // Row 0's zone: centred half a zone after the end distance, in column 0; row 1's in column 1.
    const float firstCentre = (0.5f + 0.75f) / length;
    // Row 0 runs from 0.5 to 2.0 along the road, so its centre is at 1.25. The first argument is
    // the place across the road: 0.25 is the middle of column 0 and 0.75 the middle of column 1.
    // At the same distance column 1 has no zone, which gives -1.
    EXPECT_EQ(zipper->GetInZoneRow(0.25f, firstCentre, length), 0);
    EXPECT_EQ(zipper->GetInZoneRow(0.75f, firstCentre, length), -1);
    EXPECT_EQ(zipper->GetInZoneRow(0.25f, 0.2f / length, length), -1) << "inside the end distance";
    // Mirroring the first centre gives the centre of the last row. Row 3 is odd and so lies in
    // column 1.
    EXPECT_EQ(zipper->GetInZoneRow(0.75f, 1.0f - firstCentre, length), 3);

    // A car driving up the left lane, over the first column, through row 0's zone and on
    // towards row 2's: boosted once, by row 0, and only once it has driven onto the piece.
    VehicleComponent* car = Car(true, LaneA(piece));
    GiveBoxVisual(car, 0.4f, 0.4f);
    TRVehicleBase* follower = car->VehicleBase();
    follower->SetWidthRatio(-0.5f);  // where the left lane runs across the road
    // Counts the requests and does not look at the current state, so a second boost would show up
    // as 2.
    const auto boosts = [car] {
        const auto& states = car->GetVehicleContext()->RequestedStates();
        return std::count(states.begin(), states.end(), eVehicleStateID::ZIPPER_BOOST);
    };
    // Stands the car at the centre of row 0 before the piece knows of it. The update that follows
    // must not boost it, although its position alone would qualify.
    follower->MoveBy(0.5f + 0.75f);
    piece->OwnerGridObject()->UpdateGridObject(0.016f);
    EXPECT_EQ(boosts(), 0) << "not on the piece yet";
    piece->TriggerVehicleAttachedEvents(car);
    // Fifteen steps of 0.25 take the car from 1.25 to 5.0. The update comes before the move, so
    // the zone is first tested at 1.25, then at 1.5 and 1.75, which are all inside row 0. Several
    // updates in one zone must still give a single boost.
    for (float gone = 1.25f; gone < 5.0f; gone += 0.25f) {
        piece->OwnerGridObject()->UpdateGridObject(0.016f);
        follower->MoveBy(0.25f);
    }
    EXPECT_EQ(boosts(), 1);
    EXPECT_EQ(zipper->BoostedRow(car), 0);
}

TEST_F(SpecialPieceContentTest, TheBillboardFallsForAHumansCarWithItsSoundAndStandsAgainAfterItsRest) {
    MakeRaceScene();
    TrackPieceComponent* piece = Place("1x1_Billboard", 3, 3);
    auto* billboard = piece->GetComponentInChildren<BillboardCollider>();
    ASSERT_NE(billboard, nullptr);
    Engine::Collider* collider = billboard->AssociatedCollider();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled()) << "initialised with its piece";
    EXPECT_EQ(billboard->TriggerRange().Min, 0.0f);
    EXPECT_EQ(billboard->TriggerRange().Max, 1.0f) << "any car on its piece can hit it";

    VehicleComponent* ai = Car(false);
    CollisionCasterData aiHit(ai->OwnerGridObject());
    // The hit is handed over directly, so no collision cast has to be run. The collider switches
    // off while the billboard is down, which makes its enabled flag the sign of standing or
    // resting.
    billboard->ProcessCollsionCastReceived(&aiHit);
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(Count(Stadium::SIGN_CRASH), 0) << "no sound for a computer's car";
    // 2.4 s falls just short of the 2.5 s rest; the further 0.2 s below brings it to 2.6 s and
    // past it.
    piece->OwnerGridObject()->UpdateGridObject(2.4f);
    EXPECT_FALSE(collider->enabled()) << "resting";
    piece->OwnerGridObject()->UpdateGridObject(0.2f);
    EXPECT_TRUE(collider->enabled()) << "2.5 s later it stands again";

    VehicleComponent* human = Car(true);
    CollisionCasterData humanHit(human->OwnerGridObject());
    billboard->ProcessCollsionCastReceived(&humanHit);
    EXPECT_EQ(Count(Stadium::SIGN_CRASH), 1);
}

// --- Parts that follow the race direction

TEST_F(SpecialPieceContentTest, DirectionalPartsOfTheTemplatesFollowABackwardsPiece) {
    TrackPieceComponent* booster = Place("1x1_TurboBooster", 2, 2);
    TrackPieceComponent* windmill = Place("1x1_Windmill", 3, 2);
    TrackPieceComponent* crossroad = Place("1x1_Crossroad", 4, 2);
    for (TrackPieceComponent* piece : {booster, windmill, crossroad}) ASSERT_NE(piece, nullptr);
    auto child = [](TrackPieceComponent* piece, const char* path) { return piece->transform()->Find(path); };

    // The flag is set before OnRaceValidated, because that call is where the parts are put in line
    // with the direction. The windmill and the crossroad below follow the same order.
    booster->SetIsConnectedBackwards(true);
    booster->OwnerGridObject()->GetGridObjectComponent<BoosterVisualComponent>()->OnRaceValidated();
    EXPECT_FALSE(child(booster, "Booster/ForwardArrows")->gameObject()->activeSelf());
    EXPECT_TRUE(child(booster, "Booster/BackArrows")->gameObject()->activeSelf()) << "in the builder";
    ExpectNear(child(booster, "Booster/RightFan")->localEulerAngles(), {0, 180, 0});
    ExpectNear(child(booster, "Booster/LeftFan")->localEulerAngles(), {0, 0, 0});
    auto* loop = child(booster, "Booster/Loop")->GetComponent<Engine::Director>();
    ASSERT_NE(loop, nullptr);
    booster->OwnerGridObject()->GetGridObjectComponent<BoosterVisualComponent>()->UpdateComponent(0.25f);
    // A quarter of a second backwards from 0 wraps round to 0.75, while running forwards would
    // have given 0.25.
    EXPECT_NEAR(loop->time(), 0.75, 1e-4) << "the loop runs backwards";

    auto* idle = windmill->OwnerGridObject()->GetGridObjectComponent<IdleLoopingAudioComponent>();
    idle->OnRaceModeInitialized();
    EXPECT_EQ(Count(Stadium::START_WAVY_WOOD_LOOP), 1) << "the mill's idle loop for the race";
    windmill->SetIsConnectedBackwards(true);
    windmill->OwnerGridObject()->GetGridObjectComponent<RotateObjectGridObjectComponent>()->OnRaceValidated();
    ExpectNear(child(windmill, "Mill")->localPosition(), {-4, 0, 0});
    auto* spinner = windmill->OwnerGridObject()->GetGridObjectComponent<RotationComponent>();
    Engine::Transform* blades = child(windmill, "Mill/Blades");
    // Kept by value, so it can be compared after the update: a windmill outside the valid race
    // path must not turn at all.
    const Engine::Quaternion still = blades->localRotation();
    spinner->UpdateComponent(0.5f);
    EXPECT_EQ(blades->localRotation(), still) << "off the race path";
    SetValidRacePath({windmill});
    // Initialised again after the path is set, so that the spinner starts out with the windmill on
    // the race path.
    spinner->Initialize(windmill->OwnerGridObject());
    spinner->UpdateComponent(0.5f);
    // Half a second at 90 degrees a second is 45 degrees. Turned backwards that is -45, which
    // reads as 315 in Euler angles from 0 to 360.
    EXPECT_NEAR(blades->localEulerAngles().z, 360.0f - 45.0f, 0.1f) << "90 degrees a second, turned the other way";

    // The crossroad's arrows swap sides backwards from the authored meshes, at every validation.
    MakeRaceScene();
    auto* walls = crossroad->OwnerGridObject()->GetGridObjectComponent<CrossroadWallComponent>();
    // The crossroad was placed before there was a race scene, so its component is initialised
    // again now that there is one.
    walls->Initialize(crossroad->OwnerGridObject());
    auto mesh = [&](const char* path) {
        return child(crossroad, path)->GetComponent<Engine::MeshFilter>()->sharedMesh();
    };
    const auto authoredLeft = mesh("Arrows/Left0");
    const auto authoredRight = mesh("Arrows/Right0");
    // If both sides had the same mesh, the swap checks below would pass without any swap.
    ASSERT_NE(authoredLeft, authoredRight);
    crossroad->SetIsConnectedBackwards(true);
    walls->OnRaceValidated();
    // Validated twice on purpose. Swapping whatever meshes are in place would undo itself on the
    // second call; choosing from the authored pair gives the same result however often it runs.
    walls->OnRaceValidated();
    EXPECT_EQ(mesh("Arrows/Left1"), authoredRight);
    EXPECT_EQ(mesh("Arrows/Right1"), authoredLeft);
    // Back to forwards, the authored mesh must return, so the authored pair has to outlive the
    // swap.
    crossroad->SetIsConnectedBackwards(false);
    walls->OnRaceValidated();
    EXPECT_EQ(mesh("Arrows/Left1"), authoredLeft);
    walls->OnVehicleAttached(Car(true));
    EXPECT_TRUE(child(crossroad, "Arrows")->gameObject()->activeSelf()) << "raised for a human's car";
}

TEST_F(SpecialPieceContentTest, TheYetiJumpsOnlyInTheBuilderAndItsClipPlaysTheSnowBurst) {
    TrackPieceComponent* builderPiece = Place("1x1_YetiJump", 2, 2);
    Engine::Animator* animator =
        builderPiece->OwnerGridObject()->GetGridObjectComponent<YetiJumpGridObjectComponent>()->Animator();
    ASSERT_NE(animator, nullptr);
    auto* burst = builderPiece->transform()->Find("Yeti/SnowBurst")->GetComponent<Engine::ParticleSystem>();
    // Forty frames of 0.02 s make 0.8 s, which takes the animator past the clip's event at 0.55 s.
    for (int frame = 0; frame < 40; ++frame) animator->Update(0.02f);
    EXPECT_TRUE(burst->isPlaying()) << "the jump clip's event at 0.55 s";

    // Made between the two placings, so that the second piece is the one that starts in a race
    // while the first has already been checked in the builder.
    MakeRaceScene();
    TrackPieceComponent* racePiece = Place("1x1_YetiJump", 4, 2);
    Engine::Animator* raceAnimator =
        racePiece->OwnerGridObject()->GetGridObjectComponent<YetiJumpGridObjectComponent>()->Animator();
    // The same 0.8 s as above, so the snow burst would have started by now if the jump clip were
    // playing.
    for (int frame = 0; frame < 40; ++frame) raceAnimator->Update(0.02f);
    EXPECT_FALSE(racePiece->transform()->Find("Yeti/SnowBurst")->GetComponent<Engine::ParticleSystem>()->isPlaying());
}

}  // namespace
