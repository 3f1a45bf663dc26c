// The solution records without a scene: whole-number caching, placement
// equality and its hash, the bookkeeping that fits gap solutions together,
// and the stored form read back field by field.
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/puzzles/PathfindingBehaviours.h"
#include "game/puzzles/SolvedPuzzle.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using Flag = Tile::ePlacementFlag;

// Both anchors are fixed here, so tests built on this helper can vary the id, position, rotation,
// tiles and multiple-tracks flag but see the same track ends. The last constructor argument stays
// false.
GridObjectPlacement Placement(const std::string& id, Vector3 position, Vector3 rotation = {},
                              std::vector<TilePlacement> tiles = {}, bool multiple = false) {
    GridObjectPlacement placement(id, position, rotation, PathfinderAnchor({1, 0, 2}, {0, 0, 1}),
                                  PathfinderAnchor({3, 0, 4}, {1, 0, 0}), multiple, false);
    // The constructor takes no tiles, so they are filled in afterwards. The parameter is taken by
    // value, which lets the list be moved in without a second copy.
    placement.TilePlacements = std::move(tiles);
    return placement;
}

// Each call makes a new shared object, so two gaps built from the same placements are equal in
// content but not the same pointer. The sample below relies on this difference when it checks what
// a read creates.
PuzzleSegmentSolutionPtr Gap(std::vector<GridObjectPlacement> placements) {
    auto gap = std::make_shared<PuzzleSegmentSolution>();
    gap->GridObjectPlacements = std::move(placements);
    return gap;
}

TEST(PuzzleRecords, WholeNumbersRoundHalvesToEven) {
    // All three inputs are exact ties that a float holds without error. Rounding away from zero
    // would give 3, 4 and -3, so the first and last values tell the two rules apart, while 3.5
    // goes to 4 under both.
    const Vector3 rounded = RoundToWholeNumbers({2.5f, 3.5f, -2.5f});
    EXPECT_EQ(rounded.x, 2.0f);
    EXPECT_EQ(rounded.y, 4.0f);
    EXPECT_EQ(rounded.z, -2.0f);
}

// Anchors and tiles are not compared, and records equal within the tolerance hash alike.
TEST(PuzzleRecords, PlacementsAreEqualByIdPositionAndRotationAndHashAlike) {
    // The two records differ in their tiles, in both anchors and in the two trailing flags, yet
    // they must compare equal. Equal records must also hash alike, or a hash set would keep both.
    GridObjectPlacement a = Placement("1x1_Straight", {60, 0, 30}, {0, 90, 0}, {{7, Flag::NONE}});
    GridObjectPlacement b("1x1_Straight", {60.000001f, 0, 30}, {0, 90, 0}, PathfinderAnchor(), PathfinderAnchor(), true,
                          true);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // The next three comparisons change one compared field at a time: first the id, then the
    // rotation, then the position. A failure therefore names the field that equality has stopped
    // looking at.
    EXPECT_FALSE(a == Placement("1x1_Curve", {60, 0, 30}, {0, 90, 0}));
    EXPECT_FALSE(a == Placement("1x1_Straight", {60, 0, 30}, {0, 180, 0}));
    EXPECT_FALSE(a == Placement("1x1_Straight", {60, 0, 40}, {0, 90, 0}));
    // Two separate objects are compared here, so this goes by content and not by address.
    EXPECT_TRUE(PuzzleSegmentSolution() == PuzzleSegmentSolution()) << "two empty fillings are equal";
}

TEST(PuzzleRecords, AnchorsJoinWithinFiveUnitsFacingEachOtherAtAnyHeight) {
    const PathfinderAnchor a({0, 0, 0}, {0, 0, 1});
    // The offset (3, 7, 4) has a flat distance of sqrt(9 + 16) = 5, exactly on the limit, so the
    // limit itself still joins. With the height counted it would be sqrt(74), about 8.6, and the
    // anchors would be refused.
    EXPECT_TRUE(BasePathfindingBehaviour::AreAnchorsCompatible(a, PathfinderAnchor({3, 7, 4}, {0, 0, -1})));
    // Just past the limit, with the directions still opposed, so distance alone refuses the pair.
    EXPECT_FALSE(BasePathfindingBehaviour::AreAnchorsCompatible(a, PathfinderAnchor({0, 0, 5.01f}, {0, 0, -1})));
    // From here the distance is 1, well within reach, and the direction decides: the same heading
    // is refused, and so is one at a right angle. Being near is not enough without facing each
    // other.
    EXPECT_FALSE(BasePathfindingBehaviour::AreAnchorsCompatible(a, PathfinderAnchor({0, 0, 1}, {0, 0, 1})));
    EXPECT_FALSE(BasePathfindingBehaviour::AreAnchorsCompatible(a, PathfinderAnchor({0, 0, 1}, {1, 0, 0})));
}

// The bookkeeping of a complete solution, gap by gap.
TEST(PuzzleSolutionValidation, CountsPiecesCrossroadsAndSharedTiles) {
    // One row of the table. The expected list runs in step with the gaps and is read by the same
    // index, so a new row needs exactly one entry in it for each gap.
    struct Case {
        const char* name;
        std::vector<std::string> tray;
        std::vector<std::vector<GridObjectPlacement>> gaps;
        std::vector<bool> expected;  // after each gap
    };
    // This one record goes into both gaps of the first case. Its id, position and rotation match
    // both times, so it is the same piece crossed twice. The tray there holds a single crossroad,
    // and counting it twice would fail the second gap.
    const GridObjectPlacement crossroad = Placement("2x2_Crossroad", {50, 0, 50}, {}, {{12, Flag::NONE}}, true);
    // Counts and tile use build up over the gaps of a case. In the third case tile 5 first takes a
    // plain cell, then an overpass above it, and the tall decoration is what breaks it, hence
    // true, true, false. In each row a false result comes last, so nothing is added after a gap
    // that failed.
    const Case cases[] = {
        {"a crossroad in two gaps counts once",
         {"2x2_Crossroad", "1x1_Straight"},
         {{crossroad}, {Placement("1x1_Straight", {10, 0, 0}, {}, {{2, Flag::NONE}}), crossroad}},
         {true, true}},
        {"a third piece of an id held twice",
         {"1x1_Straight", "1x1_Straight"},
         {{Placement("1x1_Straight", {0, 0, 0}), Placement("1x1_Straight", {0, 0, 10})},
          {Placement("1x1_Straight", {0, 0, 20})}},
         {true, false}},
        {"an overpass over a plain cell, then a tall decoration under both",
         {"A", "B", "C"},
         {{Placement("A", {0, 0, 0}, {}, {{5, Flag::NONE}})},
          {Placement("B", {0, 0, 10}, {}, {{5, Flag::OVERPASS}})},
          {Placement("C", {0, 0, 20}, {}, {{5, Flag::TALL_DECORATION}})}},
         {true, true, false}},
        {"two plain cells on one tile",
         {"A", "B"},
         {{Placement("A", {}, {}, {{5, Flag::NONE}})}, {Placement("B", {}, {}, {{5, Flag::NONE}})}},
         {true, false}},
        {"an id the tray does not hold", {"A"}, {{Placement("Z", {})}}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new solution for each case, because pieces and tiles used by an earlier case would
        // otherwise count against this one.
        PuzzleSolution solution(c.tray);
        for (std::size_t i = 0; i < c.gaps.size(); ++i) {
            // Validation looks at the gap added last, so it has to run after every addition.
            // Adding all gaps first and validating once would lose the results for the earlier
            // ones.
            solution.AddPuzzleSegmentSolution(Gap(c.gaps[i]));
            EXPECT_EQ(solution.ValidateLastAddedPuzzleSegmentSolution(), c.expected[i]) << "gap " << i;
        }
    }
}

// The solution and the solved segments hold the same two gap pointers. That sharing is deliberate
// input for the round trip, where the stored form is expected to come back as separate objects.
SolvedPuzzle Sample() {
    auto first = Gap({Placement("1x1_Curve", {10, 0, 20}, {0, 270, 0}, {{3, Flag::NONE}, {4, Flag::OVERPASS}})});
    // Neither 0.1 nor one third has an exact binary form, so text written with too few digits
    // would read back as a different float.
    auto second = Gap({Placement("1x1_Straight", {0.1f, 0, 1.0f / 3.0f}, {0, 90, 0})});
    PuzzleSolution solution;
    solution.AddPuzzleSegmentSolution(first);
    solution.AddPuzzleSegmentSolution(second);
    return SolvedPuzzle({solution}, {SolvedSegment({first}, PathfinderAnchor({1, 0, 2}, {0, 0, 1}),
                                                   PathfinderAnchor({5, 0, 6}, {-1, 0, 0})),
                                     SolvedSegment({second}, PathfinderAnchor(), PathfinderAnchor())});
}

// A failed ASSERT returns from this helper and not from the calling test. The sizes are asserted
// before the loops because the indexes run over both objects together. The puzzle solutions are
// compared by count, the segments down to their placements.
void ExpectSame(const SolvedPuzzle& read, const SolvedPuzzle& written) {
    ASSERT_EQ(read.PuzzleSolutions().size(), written.PuzzleSolutions().size());
    ASSERT_EQ(read.SolvedSegments().size(), written.SolvedSegments().size());
    for (std::size_t s = 0; s < read.SolvedSegments().size(); ++s) {
        const SolvedSegment& a = read.SolvedSegments()[s];
        const SolvedSegment& b = written.SolvedSegments()[s];
        EXPECT_EQ(a.StartSegmentAnchor.m_AnchorPosition, b.StartSegmentAnchor.m_AnchorPosition);
        EXPECT_EQ(a.EndSegmentAnchor.m_AnchorForward, b.EndSegmentAnchor.m_AnchorForward);
        ASSERT_EQ(a.SegmentSolutions().size(), b.SegmentSolutions().size());
        for (std::size_t k = 0; k < a.SegmentSolutions().size(); ++k) {
            const auto& pa = a.SegmentSolutions()[k]->GridObjectPlacements;
            const auto& pb = b.SegmentSolutions()[k]->GridObjectPlacements;
            ASSERT_EQ(pa.size(), pb.size());
            for (std::size_t i = 0; i < pa.size(); ++i) {
                EXPECT_EQ(pa[i].Position(), pb[i].Position()) << "floats read back exactly";
                // Equality leaves out tiles, anchors and the multiple-tracks flag, so the lines
                // after this one compare them separately. Without those lines a reader that
                // dropped the tiles would still pass.
                EXPECT_TRUE(pa[i] == pb[i]);
                EXPECT_EQ(pa[i].TilePlacements, pb[i].TilePlacements);
                EXPECT_EQ(pa[i].PlacementToAnchor.m_AnchorForward, pb[i].PlacementToAnchor.m_AnchorForward);
                EXPECT_EQ(pa[i].HasMultipleTracks, pb[i].HasMultipleTracks);
            }
        }
    }
}

TEST(SolvedPuzzleStoredForm, ReadsBackWhatItWrites) {
    const SolvedPuzzle written = Sample();
    const std::string text = written.ToJson();
    const auto read = SolvedPuzzle::FromJson(text, "Test");
    ASSERT_TRUE(read.has_value());
    ExpectSame(*read, written);
    // This compares shared pointers, that is, addresses. In the written sample the two places hold
    // one and the same object.
    EXPECT_NE(read->PuzzleSolutions()[0].PuzzleSegmentSolutions()[0], read->SolvedSegments()[0].SegmentSolutions()[0])
        << "every gap solution read is an object of its own";
    const auto document = nlohmann::json::parse(text);
    // Index 1 is the second tile of the curve in the sample, tile 4 with the overpass flag, which
    // is expected in the text as the number 2.
    EXPECT_EQ(document["SolvedSegments"][0]["SegmentSolutions"][0]["GridObjectPlacements"][0]["TilePlacements"][1]
                      ["PlacementFlag"],
              2)
        << "flags are written as integers";
}

// Names without case, any order, unknown members (a vector's length) ignored, flags by name.
TEST(SolvedPuzzleStoredForm, ReadsLenientlyWhatOtherWritersWrite) {
    // The text has no end anchor and no multiple-tracks member, so it also shows that absent
    // members do not make the read fail. The tile id is written as 4.0 and must still arrive as
    // the whole number 4.
    const std::string text = R"({"solvedsegments": [{"STARTSEGMENTANCHOR": {"m_anchorforward": {"z": 1, "x": 0, "y": 0,
        "magnitude": 1}, "m_AnchorPosition": {"x": 1.5, "y": 0, "z": 2, "normalized": {"x": 1}}},
        "SegmentSolutions": [{"gridObjectPlacements": [{"rotation": {"x": 0, "y": 90, "z": 0}, "GRIDOBJECTID": "A",
        "position": {"x": 10, "y": 0, "z": 20, "sqrMagnitude": 500}, "TilePlacements": [{"tileid": 4.0,
        "placementflag": "overpass"}], "Extra": [1, 2]}]}]}], "PuzzleSolutions": []})";
    const auto read = SolvedPuzzle::FromJson(text, "Test");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->PuzzleSolutions().empty()) << "an empty array: no complete solution";
    // Asserted before the segment is indexed, since an empty list would make the following lines
    // read out of bounds.
    ASSERT_EQ(read->SolvedSegments().size(), 1u);
    EXPECT_EQ(read->SolvedSegments()[0].StartSegmentAnchor.m_AnchorPosition, Vector3(1.5f, 0, 2));
    const GridObjectPlacement& placement = read->SolvedSegments()[0].SegmentSolutions()[0]->GridObjectPlacements[0];
    EXPECT_TRUE(placement.IsPlacementEquals("A", {10, 0, 20}, {0, 90, 0}));
    EXPECT_EQ(placement.TilePlacements, (std::vector<TilePlacement>{{4, Flag::OVERPASS}}));
}

// What does not read is logged (in a release build too: the map loses its
// solutions) and read as no solved puzzle; members it does not know are ignored.
TEST(SolvedPuzzleStoredForm, UnreadableTextIsNone) {
    // The build flag is set through static calls and outlives this test, so its value is kept here
    // and put back on the last line.
    const bool development = Engine::Application::isDevelopmentBuild();
    Engine::Application::setIsDevelopmentBuild(false);
    // An object whose sole member is unknown is valid text with nothing in it. It gives a value
    // holding no solutions, which differs from the empty optional expected for the texts below.
    const auto placeholder = SolvedPuzzle::FromJson(R"({"Solutions":[["1x1_Straight",67]]})", "Test");
    ASSERT_TRUE(placeholder.has_value());
    EXPECT_TRUE(placeholder->PuzzleSolutions().empty());
    // The texts fail at different depths: broken syntax, an array at the top, an object where a
    // list belongs, a number given as a string, and a flag name that does not exist. One bad value
    // deep inside is enough to lose the whole record.
    for (
        const char* text :
        {"{not json", "[]", R"({"PuzzleSolutions": {}})",
         R"({"SolvedSegments": [{"SegmentSolutions": [{"GridObjectPlacements": [{"Position": {"x": "10"}}]}]}]})",
         R"({"SolvedSegments": [{"SegmentSolutions": [{"GridObjectPlacements": [{"TilePlacements": [{"PlacementFlag": "WIDE"}]}]}]}]})"}) {
        SCOPED_TRACE(text);
        // A new capture for each text, opened before the read, so an error logged for an earlier
        // text cannot satisfy the check for this one.
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(SolvedPuzzle::FromJson(text, "Test").has_value());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "the map is read without solutions"));
    }
    Engine::Application::setIsDevelopmentBuild(development);
}

}  // namespace
