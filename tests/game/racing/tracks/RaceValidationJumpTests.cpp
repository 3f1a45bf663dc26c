// Race path validation around jumps: ramps in the middle of a road fly over
// what follows them, a do-not-land piece after a ramp cuts the road there,
// a jump back to the start piece's road against the start direction does
// not loop, and two jumps facing each other keep the candidates that jump on.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/tracks/events/StatModifierTrackAttachedEventComponent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "tests/game/racing/tracks/RaceValidationTestScene.h"

namespace {

using namespace RoadTesting;
using Pieces = std::vector<TrackPieceComponent*>;

// A kicker ramp on row 1 stitches the road after it, yet the car flies: what it flies over
// leaves the race, and the race goes on from where it lands, on its own road or by a jump link.
TEST_F(RaceConfigurationTest, ARampInTheMiddleOfARoadFliesOverThePiecesAfterIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> after;  // item and row, beyond the ramp
        std::vector<int> raceRows;                       // rows of the race path after the ramp
        std::size_t jumpLinks;
    } const cases[] = {
        {"lands further along its own road",
         {{"1x1_Straight", 2}, {"1x1_Straight", 3}, {"1x1_Straight", 4}, {"1x1_Straight", 5}},
         {4, 5},
         0},
        {"lands on a road of its own",
         {{"1x1_Straight", 2}, {"1x1_Straight", 3}, {"1x1_JumpLanding", 5}, {"1x1_Straight", 6}},
         {5, 6},
         1},
        {"nothing in reach", {{"1x1_Straight", 2}, {"1x1_Straight", 3}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene(1, 8);
        TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
        TrackPieceComponent* ramp = Place("1x1_JumpKicker", 0, 1);
        for (const auto& [item, row] : c.after) ASSERT_NE(Place(item, 0, row), nullptr);
        ASSERT_EQ(ramp->GetTrackPieceConnection(false), PieceAt(0, 2)) << "the kicker stitches its high end";

        race.ValidateRaceConfiguration();
        Pieces expected{start, ramp};
        for (int row : c.raceRows) expected.push_back(PieceAt(0, row));
        EXPECT_EQ(RaceOrder(), expected);
        ASSERT_NE(race.ValidRacePath(), nullptr);
        EXPECT_EQ(race.ValidRacePath()->CachedConnections().size(), c.jumpLinks);
        EXPECT_FALSE(PieceAt(0, 2)->IsLastTrackInPath()) << "a piece flown over is never the race's end";
        NextScene();
    }
}

// A ramp whose next piece may not be landed on (another ramp) ends its road there: everything
// after it goes, and the ramp's landings are explored as jump links.
TEST_F(RaceConfigurationTest, ADoNotLandPieceAfterARampCutsTheRoadAtTheRamp) {
    for (const char* next : {"1x1_Jump", "1x1_Straight"}) {
        SCOPED_TRACE(next);
        MakeScene(1, 8);
        TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
        TrackPieceComponent* ramp = Place("1x1_JumpKicker", 0, 1);
        TrackPieceComponent* second = Place(next, 0, 2);
        const Pieces road{Place("1x1_Straight", 0, 3), Place("1x1_Straight", 0, 4), Place("1x1_Straight", 0, 5)};
        ASSERT_EQ(ramp->GetTrackPieceConnection(false), second);

        race.ValidateRaceConfiguration();
        // Either way the car lands on row 4; only the cut makes that landing a jump link.
        EXPECT_EQ(RaceOrder(), (Pieces{start, ramp, road[1], road[2]}));
        ASSERT_NE(race.ValidRacePath(), nullptr);
        const bool cut = second->DoNotLand();
        ASSERT_EQ(race.ValidRacePath()->CachedConnections().size(), cut ? 1u : 0u);
        if (cut) {
            EXPECT_EQ(race.ValidRacePath()->CachedConnections()[0]->EndTrack(), road[1]);
        }
        EXPECT_EQ(race.GetJumpTrackPieceData({ramp}) != nullptr, cut) << "a jump's data comes with its road's end";
        NextScene();
    }
}

// The road leaves the start piece, turns round and comes back down the next column, then down
// column 0 to a ramp on row 4 facing the start piece: its first landing is the start piece's
// neighbour (row 1), or the start piece itself (row 0) when the neighbour turns away.
TEST_F(RaceConfigurationTest, ComingBackAgainstTheStartDirectionDoesNotLoop) {
    for (const char* neighbour : {"1x1_Straight", "1x1_Curve"}) {
        SCOPED_TRACE(neighbour);
        MakeScene(3, 7);
        const bool straight = std::string(neighbour) == "1x1_Straight";
        const std::vector<TrackPieceComponent*> road = straight ? PlaceAll({{"RaceStartX1_5", 0, 0, 0},
                                                                            {"1x1_Straight", 0, 1, 0},
                                                                            {"1x1_Curve", 0, 2, 0},
                                                                            {"1x1_Straight", 1, 2, 90},
                                                                            {"1x1_Curve", 2, 2, 180},
                                                                            {"1x1_Straight", 2, 3, 0},
                                                                            {"1x1_Straight", 2, 4, 0},
                                                                            {"1x1_Straight", 2, 5, 0},
                                                                            {"1x1_Curve", 2, 6, 90},
                                                                            {"1x1_Straight", 1, 6, 90},
                                                                            {"1x1_Curve", 0, 6, 0},
                                                                            {"1x1_Straight", 0, 5, 0},
                                                                            {"1x1_Jump", 0, 4, 180}})
                                                                : PlaceAll({{"RaceStartX1_5", 0, 0, 0},
                                                                            {"1x1_Curve", 0, 1, 0},
                                                                            {"1x1_Straight", 1, 1, 90},
                                                                            {"1x1_Curve", 2, 1, 180},
                                                                            {"1x1_Straight", 2, 2, 0},
                                                                            {"1x1_Straight", 2, 3, 0},
                                                                            {"1x1_Straight", 2, 4, 0},
                                                                            {"1x1_Curve", 2, 5, 90},
                                                                            {"1x1_Straight", 1, 5, 90},
                                                                            {"1x1_Curve", 0, 5, 0},
                                                                            {"1x1_Jump", 0, 4, 180}});
        TrackPieceComponent* ramp = road.back();
        race.ValidateRaceConfiguration();
        EXPECT_FALSE(race.IsTrackLooping());
        EXPECT_TRUE(race.IsRaceValid());
        EXPECT_EQ(RaceOrder(), road) << "the road up to the ramp, and no further";
        EXPECT_TRUE(ramp->IsLastTrackInPath());
        // The ramp lands where it lands, yet that road runs back to the start piece.
        JumpTrackPieceData* jump = race.GetJumpTrackPieceData({ramp});
        ASSERT_NE(jump, nullptr);
        ASSERT_FALSE(jump->LandingPieces().empty());
        EXPECT_EQ(jump->LandingPieces().front(), straight ? road[1] : road[0]);
        NextScene();
    }
}

// A ramp on row 1 reaches a jump on row 4 (a straight given a jump's range, turned to face
// the ramp) and a longer road from row 6. Facing jumps keep only the candidates that go on
// jumping; a plain straight in its place leaves the longer road the winner.
TEST_F(RaceConfigurationTest, TwoJumpsFacingEachOtherDropTheCandidatesThatStopJumping) {
    for (bool facingJump : {true, false}) {
        SCOPED_TRACE(facingJump ? "a jump faces the ramp" : "a plain straight");
        MakeScene(1, 9);
        TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
        TrackPieceComponent* ramp = Place("1x1_Jump", 0, 1);
        TrackPieceComponent* facing = MakeRoadPiece("1x1_Straight", 180.0f);
        if (facingJump) facing->GetTrackJumpData() = TrackJumpData(2, 4, 4);
        facing->OwnerGridObject()->AttachToTile(handler->GetTileFromWorldPosition(TileAtCell(0, 4)), false);
        gridObjects->RegisterGridObject(facing->OwnerGridObject());
        const Pieces longer{Place("1x1_Straight", 0, 6), Place("1x1_Straight", 0, 7), Place("1x1_Straight", 0, 8)};

        race.ValidateRaceConfiguration();
        ASSERT_NE(race.ValidRacePath(), nullptr);
        const Pieces expected =
            facingJump ? Pieces{start, ramp, facing} : Pieces{start, ramp, longer[0], longer[1], longer[2]};
        EXPECT_EQ(RaceOrder(), expected);
        EXPECT_EQ(race.CandidatePaths().size(), facingJump ? 1u : 2u);
        if (facingJump) {
            EXPECT_TRUE(facing->IsConnectedBackwards()) << "landed on at its end";
        }
        NextScene();
    }
}

/// A zone on the piece whose first event is a stat modifier with the jump modifier and a
/// timed exit modifier lasting `distance`.
void AddJumpModifierZone(TrackPieceComponent* piece, const char* jumpModifier, float distance, bool timed,
                         std::vector<std::unique_ptr<Engine::GameObject>>& templates) {
    const nlohmann::json document = {{"name", "JumpModifierEvent"},
                                     {"components",
                                      {{{"type", "Tamsel.Racing.StatModifierTrackAttachedEventComponent"},
                                        {"fields", {{"m_JumpModifier", jumpModifier}}}}}}};
    templates.push_back(Engine::Content::BuildTemplate(document, "JumpModifierEvent"));
    Engine::GameObject* event = Engine::Instantiate(templates.back().get());
    auto* stat = event->GetComponent<StatModifierTrackAttachedEventComponent>();
    auto exit = std::make_shared<StatsModifiers>();
    exit->m_Distance = distance;
    exit->m_AutoHandleDuration = timed;
    stat->SetOnExitModifier(exit);
    auto* zone = piece->gameObject()->AddComponent<TrackEventRatioComponent>();
    zone->SetTrackPiece(piece);
    zone->TrackAttachedEventComponents().emplace_back(stat);
    piece->OwnerGridObject()->AddGridObjectComponent(zone, false, false);
}

// A zone on the road before a ramp (range 2..4) whose timed exit modifier still lasts at the
// ramp widens or narrows its range; one that has run out, or is not timed, changes nothing,
// and a constant jump keeps its own.
TEST_F(RaceConfigurationTest, AModifierOnTheRoadBeforeAJumpChangesItsRangeWhileItLasts) {
    struct Case {
        const char* name;
        const char* ramp;
        bool onRamp;  // the zone is on the ramp itself, else on the piece before it
        const char* modifier;
        float distance;
        bool timed;
        int min, max, maxWithExtension;
    } const cases[] = {
        {"one tile further", "1x1_Jump", false, "PLUS_ONE_TILE", 20.0f, true, 4, 5, 5},
        {"at most one tile", "1x1_Jump", false, "ONE_TILE_MAX", 20.0f, true, 0, 1, 1},
        {"run out before the ramp", "1x1_Jump", false, "PLUS_ONE_TILE", 5.0f, true, 2, 4, 4},
        {"on the ramp itself", "1x1_Jump", true, "PLUS_ONE_TILE", 5.0f, true, 4, 5, 5},
        {"not timed", "1x1_Jump", false, "PLUS_ONE_TILE", 20.0f, false, 2, 4, 4},
        {"no jump modifier", "1x1_Jump", false, "NONE", 20.0f, true, 2, 4, 4},
        {"a constant jump", "1x1_ConstantJump", false, "PLUS_ONE_TILE", 20.0f, true, 3, 3, 3},
    };
    std::vector<std::unique_ptr<Engine::GameObject>> templates;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene(1, 10);
        TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
        TrackPieceComponent* approach = Place("1x1_Straight", 0, 1);
        TrackPieceComponent* ramp = Place(c.ramp, 0, 2);
        AddJumpModifierZone(c.onRamp ? ramp : approach, c.modifier, c.distance, c.timed, templates);
        int min = -1, max = -1, maxWithExtension = -1;
        RaceConfigurationManager::GetJumpDistances(min, max, maxWithExtension, ramp, {start, approach, ramp});
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(maxWithExtension, c.maxWithExtension);
        templates.clear();
        NextScene();
    }

    // The validation asks the same of the road that leads to the ramp: a pad five tiles out is
    // reached only with the modifier.
    for (bool boosted : {true, false}) {
        SCOPED_TRACE(boosted ? "boosted" : "plain");
        MakeScene(1, 10);
        TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
        TrackPieceComponent* approach = Place("1x1_Straight", 0, 1);
        TrackPieceComponent* ramp = Place("1x1_Jump", 0, 2);
        TrackPieceComponent* pad = Place("1x1_JumpLanding", 0, 8);
        if (boosted) AddJumpModifierZone(approach, "PLUS_ONE_TILE", 20.0f, true, templates);
        race.ValidateRaceConfiguration();
        const Pieces expected = boosted ? Pieces{start, approach, ramp, pad} : Pieces{start, approach, ramp};
        EXPECT_EQ(RaceOrder(), expected);
        templates.clear();
        NextScene();
    }
}

}  // namespace
