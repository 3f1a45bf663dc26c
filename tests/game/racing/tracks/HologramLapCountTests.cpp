// The lap-count holograms on the start piece of a looping road: the cars are
// tracked only on a loop; each player's hologram shows its laps when the car
// leaves the start piece and again, with its show effect, when it crosses the
// line across the middle of the piece. A piece with neither a start nor a
// finish line has no line, so nothing ever crosses it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/driving/VehicleCollision.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceLapCompleteEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/LapNumberSprites.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/HologramVisualHandler.h"
#include "game/tracks/finish/FinishLineIntersection.h"
#include "game/tracks/finish/HologramLapCountComponent.h"
#include "game/tracks/finish/IVortexTriggerLine.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Racing::Grids::HologramLapCountComponent;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using HologramPlayer = GameEnums::ePlayerID;

/// A follower whose last move's path the test sets.
class HologramTestFollower : public TRVehicleBase {
public:
    // Writes the base class's record of the last move directly, so a test can stage a car leaving
    // a piece without driving it there.
    void SetPreviousMovePath(TrackPath* path) { m_PreviousMoveByTrackPath = path; }
};

/// A finish line that answers the crossing the test sets.
class HologramTestFinishLine : public GridObjectComponent, public IVortexTriggerLine {
public:
    // Handed out by address, so a test can tell whether the hologram uses this very line or a
    // copy.
    IntersectionLineData line;
    bool crossing = false;
    IntersectionLineData* VortexTriggerLine() override { return &line; }
    // Gives the same answer for whichever vehicle is asked about.
    bool IsVehicleCrossingVortexTrigger(const VehicleComponent*) const override { return crossing; }
};

// Sets up a grid with the object, race and vehicle managers the hologram works with, and offers
// helpers to build a closed road, mark its start, fit holograms and add cars. Tests call these in
// a fixed order: road, start marker, hologram and cars, and only then race mode, which is when the
// hologram picks up its cars.
class HologramLapCountTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        Engine::TypeRegistry::Register<SimulationProperties, Engine::DataAsset>("Tamsel.Racing.SimulationProperties");
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
        MakeGrid(8, 7);
        // The object manager comes before the race manager, since the race is worked out from the
        // pieces registered with it.
        objects = MakeObjectManager();
        race = std::make_shared<RaceConfigurationManager>();
        RacingServices::Set<RaceConfigurationManager>(race);
        race->Initialize();
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(vehicles);
    }
    void TearDown() override {
        // The race cleans up while the services are still in place; they are removed next, and the
        // base fixture's scene goes last. Handlers are cleared so that none is left pointing at a
        // hologram of a finished test.
        race->CleanUp();
        GameEventDispatcher::ClearAllHandlers();
        RacingServices::Remove<VehicleManager>();
        RacingServices::Remove<RaceConfigurationManager>();
        RacingServices::Set<GridObjectManager>(nullptr);
        RoadPieceTest::TearDown();
    }

    // A failed placement comes back as null and is not registered, so the caller has to check
    // where it matters.
    TrackPieceComponent* PlaceRegistered(const std::string& item, int column, int row, float yaw) {
        TrackPieceComponent* piece = Place(item, column, row, yaw);
        if (piece != nullptr) objects->RegisterGridObject(piece->OwnerGridObject());
        return piece;
    }
    /// The loop of the closed-lap tests, the start piece first.
    void BuildLoop() {
        struct Spot {
            const char* item;
            int column, row;
            float yaw;
        };
        // Runs up column 1 from the start, along row 5, down column 6 and back along row 1 to the
        // tile behind the start. Tests pick pieces by index, so the order counts: loop[0] is the
        // start, loop[1] the straight it leads into and loop[3] a plain one-tile straight.
        for (const Spot& spot :
             {Spot{"RaceStartX1_5", 1, 2, 0}, Spot{"1x2_Straight", 1, 3, 0}, Spot{"1x1_Curve", 1, 5, 0},
              Spot{"1x1_Straight", 2, 5, 90}, Spot{"1x1_RampUp", 3, 5, 90}, Spot{"1x1_RampDown", 4, 5, 90},
              Spot{"2x2_Curve", 5, 5, 90}, Spot{"1x1_Straight", 6, 3, 0}, Spot{"1x1_Curve", 6, 2, 180},
              Spot{"1x1_Curve", 5, 2, 0}, Spot{"1x1_Curve", 5, 1, 180}, Spot{"1x2_Straight", 4, 1, 270},
              Spot{"1x1_Straight", 2, 1, 270}, Spot{"1x1_Curve", 1, 1, 270}})
            loop.push_back(PlaceRegistered(spot.item, spot.column, spot.row, spot.yaw));
        // Validated once, after the last curve has closed the ring; before that the road would
        // count as open.
        race->ValidateRaceConfiguration();
    }
    /// The start piece's race-start component over the placed start's own path and lanes, as the
    /// start template carries it.
    RaceStartTrackPieceComponent* MarkStart(TrackPieceComponent* start) {
        // The marker shares the path and lanes of the placed piece and makes none of its own. The
        // left lane is then pointed at the marker, so that going from that lane to its track piece
        // leads to the race-start component.
        auto* marker = start->gameObject()->AddComponent<RaceStartTrackPieceComponent>();
        marker->SetOriginalTrackPath(start->OriginalTrackPath());
        marker->SetPathGenerator(start->PathGenerator());
        start->OwnerGridObject()->AddGridObjectComponent(marker, false, false);
        start->PathGenerator()->LeftPath()->SetTrackPieceComponent(marker);
        return marker;
    }
    /// The piece's hologram: the one its template carries (the start piece's), else a new one.
    HologramLapCountComponent* AddHologram(GridObject* owner) {
        // A second hologram on the same piece would split the counts between two sets of handlers,
        // so one that is already there is used.
        if (auto* carried = owner->GetGridObjectComponent<HologramLapCountComponent>()) return carried;
        auto* hologram = owner->gameObject()->AddComponent<HologramLapCountComponent>();
        // One handler per player. Each gets only the container for its number; the other visuals
        // stay null.
        for (HologramPlayer player : {HologramPlayer::PLAYER_ONE, HologramPlayer::PLAYER_TWO}) {
            auto* handler =
                Engine::GameObject::Create("Hologram", owner->transform())->AddComponent<HologramVisualHandler>();
            handler->SetPlayerID(player);
            Engine::Transform* number = Engine::GameObject::Create("GameSpace", handler->transform())->transform();
            handler->SetVisuals(nullptr, number, nullptr, nullptr, nullptr);
            hologram->HologramVisualHandlers().emplace_back(handler);
        }
        // Added once both handlers are in its list, so the component joins the piece complete.
        owner->AddGridObjectComponent(hologram, true, false);
        return hologram;
    }
    // Returns null when the hologram has no handler for that player.
    HologramVisualHandler* HandlerOf(HologramLapCountComponent* hologram, HologramPlayer player) {
        for (const auto& handler : hologram->HologramVisualHandlers())
            if (handler->PlayerID() == player) return handler.get();
        return nullptr;
    }
    // Both pointers are borrowed: the components belong to the car's game object.
    struct Car {
        VehicleComponent* vehicle;
        HologramTestFollower* follower;
    };
    // Builds a car that is a grid object of its own. The player and the follower are set before
    // the car is registered, so the vehicle manager receives it ready for use.
    Car AddPlayerCar(HologramPlayer player) {
        GridObject* owner = MakePiece("Car", 1, 1);
        made.emplace_back(owner);
        auto* vehicle = owner->gameObject()->AddComponent<VehicleComponent>();
        vehicle->SetPlayer(player, true);
        auto* follower = owner->gameObject()->AddComponent<HologramTestFollower>();
        vehicle->SetVehicleBase(follower);
        owner->AddGridObjectComponent(vehicle, true, false);
        vehicles->RegisterVehicle(vehicle->OwnerGridObject(), vehicle, true);
        return {vehicle, follower};
    }
    /// One step of the car's grid anchor from `from` to `to`.
    static void Step(const Car& car, Vector3 from, Vector3 to) {
        // The start point is set before the move and the end point inside it, so MoveOnTrack sees
        // one step from `from` to `to`. Crossing the line is judged on that step, not on the lane
        // the follower reports.
        car.vehicle->OwnerGridObject()->GridAnchor()->setPosition(from);
        VehicleCollision::MoveOnTrack(*car.vehicle,
                                      [&] { car.vehicle->OwnerGridObject()->GridAnchor()->setPosition(to); });
    }

    GridObjectManager* objects = nullptr;
    std::shared_ptr<RaceConfigurationManager> race;
    std::shared_ptr<VehicleManager> vehicles;
    // Filled by BuildLoop and empty in tests that lay their own road.
    std::vector<TrackPieceComponent*> loop;
};

// A car is registered and the start piece has its line, so the empty list at the end can only come
// from the road being open.
TEST_F(HologramLapCountTest, AStartPieceOfAnOpenRoadTracksNoCars) {
    TrackPieceComponent* start = PlaceRegistered("RaceStartX1_5", 1, 2, 0);
    PlaceRegistered("1x1_Straight", 1, 3, 0);
    race->ValidateRaceConfiguration();
    // Without this the final check would prove nothing about open roads.
    ASSERT_FALSE(race->IsTrackLooping());
    MarkStart(start);
    AddPlayerCar(HologramPlayer::PLAYER_ONE);
    HologramLapCountComponent* hologram = AddHologram(start->OwnerGridObject());
    EXPECT_TRUE(hologram->IsStartPiece());
    ASSERT_NE(hologram->NewLapLine(), nullptr);
    const IntersectionLineData& line = *hologram->NewLapLine();
    EXPECT_NEAR((line.m_LeftPoint - line.m_RightPoint).magnitude(), 10.0f, 1e-3f) << "one tile wide";
    EXPECT_LT(line.m_HeightThreshold, 0.0f);

    // Race mode is the moment at which the hologram collects its cars, so the car has to be
    // registered by now.
    start->OwnerGridObject()->OnRaceModeInitialized();
    EXPECT_TRUE(hologram->TrackingVehicles().empty());
}

// Takes one car through the order the hologram expects: over the line without having left the
// start, off the start piece, over the line, and on past it. The second car stays put throughout,
// so each change on its hologram would be a mix-up between players.
TEST_F(HologramLapCountTest, OnALoopEachCarsHologramShowsItsLapsWhenItLeavesTheStartAndCrossesTheLine) {
    BuildLoop();
    ASSERT_TRUE(race->IsTrackLooping());
    TrackPieceComponent* start = loop[0];
    MarkStart(start);
    HologramLapCountComponent* hologram = AddHologram(start->OwnerGridObject());
    const Car first = AddPlayerCar(HologramPlayer::PLAYER_ONE);
    const Car second = AddPlayerCar(HologramPlayer::PLAYER_TWO);
    // Comes after both cars have been added, or they would be missing from the tracked list.
    start->OwnerGridObject()->OnRaceModeInitialized();
    ASSERT_EQ(hologram->TrackingVehicles().size(), 2u);
    HologramVisualHandler* one = HandlerOf(hologram, HologramPlayer::PLAYER_ONE);
    HologramVisualHandler* two = HandlerOf(hologram, HologramPlayer::PLAYER_TWO);
    EXPECT_TRUE(one->IsInitialized());

    // Halfway along the start piece's path, which is where the new-lap line lies. The steps below
    // are given as distances before and after it.
    const Vector3 middle = start->OriginalTrackPath()->GetPointOnPath(0.5f);
    // Goes straight over the line, from 2 before to 2 after. It must not count, because at the
    // beginning of a race a car crosses here without having driven a lap.
    Step(first, middle - Vector3(0, 0, 2), middle + Vector3(0, 0, 2));
    hologram->UpdateComponent(0.016f);
    // Neither counter goes below 0, so a sum of 0 means that both are 0.
    EXPECT_EQ(one->LapCountUpdates() + one->ShowEffectsPlayed(), 0) << "a car that never left the start piece";

    TrackPath* startLane = LaneA(start);
    // Leaving is staged as a last move on the start piece with a current path on the next one.
    first.follower->SetPreviousMovePath(startLane);
    first.follower->SetCurrentTrackPath(LaneA(loop[1]));
    // Stays beyond the line, from 3 to 4 past it, so that this update can count the leaving and
    // nothing else.
    Step(first, middle + Vector3(0, 0, 3), middle + Vector3(0, 0, 4));
    hologram->UpdateComponent(0.016f);
    EXPECT_EQ(hologram->VehiclesLeftStartPiece().size(), 1u);
    EXPECT_EQ(one->LapCountUpdates(), 1) << "leaving the start piece";
    ASSERT_NE(one->GameSpaceLapSprite(), nullptr) << "the start piece's hologram carries its number";
    // The expected sprite rests on this: with 2 laps in the race, a car in lap 1 is shown the
    // number of the lap to come.
    ASSERT_EQ(race->RaceMaxLaps(), 2);
    EXPECT_TRUE(one->GameSpaceVisualContainer()->gameObject()->activeSelf()) << "during lap 1 of 2 it shows 2";
    EXPECT_EQ(one->GameSpaceLapSprite()->CurrentSprite(), "UI_2_GS");
    EXPECT_EQ(two->LapCountUpdates(), 0) << "each hologram shows its own player";
    EXPECT_EQ(one->ShowEffectsPlayed(), 0);

    // With the last move now on the next piece, the car no longer counts as leaving, so a further
    // update of the lap number can only come from the line.
    first.follower->SetPreviousMovePath(LaneA(loop[1]));
    // Now the same kind of step does count, because the car is on the list of those that have left
    // the start.
    Step(first, middle - Vector3(0, 0, 1), middle + Vector3(0, 0, 1));
    hologram->UpdateComponent(0.016f);
    EXPECT_EQ(one->LapCountUpdates(), 2) << "crossing the line";
    EXPECT_EQ(one->ShowEffectsPlayed(), 1);
    EXPECT_EQ(one->NewLapAnimationsCompleted(), 0) << "while the number flies to the interface";
    // The completed count rises only when the show sequence has stopped, so it needs frames to
    // run; updating the hologram alone does not bring it about.
    Frames(40);
    EXPECT_EQ(one->NewLapAnimationsCompleted(), 1) << "once its sequence has stopped";
    EXPECT_EQ(two->ShowEffectsPlayed(), 0);

    // Begins where the last step ended, 1 past the line, so the line is not touched and the effect
    // must not play again.
    Step(first, middle + Vector3(0, 0, 1), middle + Vector3(0, 0, 2));
    hologram->UpdateComponent(0.016f);
    EXPECT_EQ(one->ShowEffectsPlayed(), 1) << "no crossing past the line";
    EXPECT_EQ(hologram->VehiclesLeftStartPiece().size(), 1u) << "a car joins the list once";

    // The event reaches the hologram through the dispatcher, with no update in between. It resets
    // only for a lap count of 0, and only the hologram of the player named in the event.
    RaceLapCompleteEvent::TriggerEvent(first.vehicle, 2, race->RaceMaxLaps(), HologramPlayer::PLAYER_ONE);
    EXPECT_EQ(one->Resets(), 0) << "a lap count above 0 resets nothing";
    RaceLapCompleteEvent::TriggerEvent(second.vehicle, 0, race->RaceMaxLaps(), HologramPlayer::PLAYER_TWO);
    EXPECT_EQ(two->Resets(), 1);
    EXPECT_EQ(one->Resets(), 0);

    // Has to drop the cars and also the lap event handler; a handler left behind would be called
    // on a hologram that is no longer in use.
    hologram->CleanUp();
    EXPECT_TRUE(hologram->TrackingVehicles().empty());
    EXPECT_EQ(GameEventDispatcher::HandlerCount<RaceLapCompleteEvent>(), 0u);
}

// The hologram sits on a plain piece of the loop. It still follows the cars and notices them
// leaving the start piece, but has no line until a finish line is added.
TEST_F(HologramLapCountTest, APieceWithoutAStartOrAFinishLineHasNoLineToCross) {
    BuildLoop();
    MarkStart(loop[0]);
    // The one-tile straight after the first curve, well away from the start piece.
    GridObject* plain = loop[3]->OwnerGridObject();
    HologramLapCountComponent* hologram = AddHologram(plain);
    EXPECT_FALSE(hologram->IsStartPiece());
    EXPECT_EQ(hologram->NewLapLine(), nullptr);
    const Car car = AddPlayerCar(HologramPlayer::PLAYER_ONE);
    plain->OnRaceModeInitialized();
    // Leaves the start piece, which is not the piece the hologram is on; that alone gives the one
    // update of the lap number.
    car.follower->SetPreviousMovePath(LaneA(loop[0]));
    car.follower->SetCurrentTrackPath(LaneA(loop[1]));
    HologramVisualHandler* one = HandlerOf(hologram, HologramPlayer::PLAYER_ONE);
    hologram->UpdateComponent(0.016f);
    car.follower->SetPreviousMovePath(LaneA(loop[1]));
    // Several updates with the car already on the list: with a null line, none of them may count
    // as a crossing.
    for (int frame = 0; frame < 5; ++frame) hologram->UpdateComponent(0.016f);
    EXPECT_EQ(one->LapCountUpdates(), 1) << "only when the car left the start piece";
    EXPECT_EQ(one->ShowEffectsPlayed(), 0);

    // With a finish line on the piece, its vortex trigger decides.
    auto* finish = plain->gameObject()->AddComponent<HologramTestFinishLine>();
    plain->AddGridObjectComponent(finish, true, false);
    // The line was looked up before the finish line existed, so it has to be looked up again after
    // the component has been added.
    hologram->UpdateNewLapTriggerPoints();
    EXPECT_EQ(hologram->NewLapLine(), &finish->line) << "the finish line's own line, shared";
    // The finish line is there but reports no crossing yet, so having a line is not enough to play
    // the effect.
    hologram->UpdateComponent(0.016f);
    EXPECT_EQ(one->ShowEffectsPlayed(), 0);
    // The car has not moved since; only the answer of the finish line changes, so the effect that
    // follows comes from its trigger.
    finish->crossing = true;
    hologram->UpdateComponent(0.016f);
    EXPECT_EQ(one->ShowEffectsPlayed(), 1);
}

// The hologram's numbers as the atlas draws them: each its digit, with the picture behind it showing around
// its strokes, not a flat square of colour.
TEST_F(HologramLapCountTest, EachLapNumberSpriteIsDrawnAsItsDigit) {
    const auto atlas = Engine::Resources::LoadJson("UI/Atlases/LapNumbers");
    ASSERT_TRUE(atlas.has_value());
    const auto texture = Engine::Resources::Load<Engine::Texture2D>("UI/Atlases/Textures/LapNumbers_1x");
    ASSERT_NE(texture, nullptr);
    // Points into the loaded atlas, as `sprites` does further down, so the atlas has to stay alive
    // for the whole test.
    const nlohmann::json* lowest = nullptr;
    // The atlas lists its sprites once per resolution. Scale 1 is the one that belongs to the 1x
    // texture loaded above; rectangles of another scale would be read from the wrong picture.
    for (const nlohmann::json& resolution : (*atlas)["fields"]["_resolutions"])
        if (resolution["_scale"] == 1) lowest = &resolution;
    ASSERT_NE(lowest, nullptr);
    const nlohmann::json& sprites = (*lowest)["_spriteDataList"]["_values"];
    for (int number = 0; number <= 5; ++number) {
        const std::string name = Tamsel::Racing::LapNumberSprites::GetLargeNumberSpriteName(number);
        SCOPED_TRACE(name);
        const auto sprite =
            std::find_if(sprites.begin(), sprites.end(), [&](const nlohmann::json& s) { return s["Name"] == name; });
        ASSERT_NE(sprite, sprites.end());
        const nlohmann::json& uvs = (*sprite)["Uvs"];
        // Texture coordinates run from 0 to 1, so they are multiplied by the texture size and
        // rounded to the nearest pixel: 0.25 on a width of 256 is pixel 64. Corners 0 and 1 give
        // the left and right edges, corners 2 and 0 the lower and upper ends in y.
        const int x0 = static_cast<int>(std::lround(uvs[0][0].get<float>() * texture->width()));
        const int x1 = static_cast<int>(std::lround(uvs[1][0].get<float>() * texture->width()));
        const int y0 = static_cast<int>(std::lround(uvs[2][1].get<float>() * texture->height()));
        const int y1 = static_cast<int>(std::lround(uvs[0][1].get<float>() * texture->height()));
        int clear = 0, solid = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                // Only the alpha is looked at. Values from 0.1 to 0.9, such as the soft edges of a
                // stroke, count towards the total but as neither clear nor solid.
                const float a = texture->GetPixel(x, y).a;
                clear += a < 0.1f ? 1 : 0;
                solid += a > 0.9f ? 1 : 0;
            }
        // An empty or reversed rectangle leaves the loops without a pixel; it is stopped here,
        // before the shares below are worked out from nothing.
        ASSERT_GT(all, 0);
        // A digit needs both open space and strokes. For a sprite of 64 by 64, which is 4096
        // pixels, more than 1024 must be clear and more than 512 solid; a filled square fails the
        // first check and a blank one the second.
        EXPECT_GT(clear, all / 4) << "a flat square, not a digit";
        EXPECT_GT(solid, all / 8) << "too little of the digit drawn";
    }
}

}  // namespace
