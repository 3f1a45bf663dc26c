/*
 * Checks how the controller picks the path that follows the current one. Paths register under
 * their ids, and a lookup takes a point, finds the nearer end of the current path and goes through
 * the connections that touch it. Plain joints, switches that hold several branches and the choice
 * of the leftmost branch are covered in turn. A real lookup moves a cycling switch on, so in the
 * switch tests the order of calls decides the results.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/tracks/config/TrackConfig.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Config::TrackConfig;
using TrackTesting::ProbeTrackPath;
using TrackTesting::TrackAnchor;
using TrackTesting::TrackController;
using TrackTesting::TrackPath;

class TrackControllerTest : public TrackTesting::TrackTest {
protected:
    TrackController* Controller() { return TrackController::Instance(); }
};

TEST_F(TrackControllerTest, TheFirstUseMakesOneHiddenControllerObject) {
    EXPECT_TRUE(TrackController::IsInstanceNull());
    TrackController* controller = TrackController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject()->name(), "TrackController");
    EXPECT_EQ(controller->gameObject()->hideFlags(), Engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(TrackController::Instance(), controller);
    // The search by type also sees the hidden object, so this would expose a second controller
    // made by a later call.
    EXPECT_EQ(Engine::FindObjectsOfType<TrackController>().size(), 1u);
    // A destroyed controller empties its registry; the next use makes another.
    MakePath({"Kept"});
    Engine::Object::DestroyImmediate(controller->gameObject());
    EXPECT_TRUE(TrackController::IsInstanceNull());
    EXPECT_EQ(TrackController::Instance()->Count(), 0);
}

// The point at x = 9 is nearer the end at 10, where First and Second begin; x = 1 is nearer the
// start at 0, where Behind ends. The order of the connection list decides between paths that touch
// the same end. First and Second list no connections of their own and are returned all the same.
TEST_F(TrackControllerTest, TheNextPathIsTheFirstActiveRegisteredConnectionTouchingTheNearerEnd) {
    TrackAnchor* end = nullptr;
    ProbeTrackPath* current =
        MakeStraight("Current", {0, 0, 0}, {10, 0, 0}, 10, {"Missing", "First", "Second"}, nullptr, &end);
    ProbeTrackPath* first = MakeStraight("First", {10, 0, 0}, {20, 0, 0}, 10, {});
    ProbeTrackPath* second = MakeStraight("Second", {10, 0, 0}, {10, 0, 10}, 10, {});
    ProbeTrackPath* behind = MakeStraight("Behind", {-10, 0, 0}, {0, 0, 0}, 10, {});
    current->ConnectingPaths.push_back("Behind");

    EXPECT_EQ(Controller()->GetNextTrackPath({9, 0, 0}, current), first) << "the unregistered id is skipped";
    first->SetIsPathActive(false);
    EXPECT_EQ(Controller()->GetNextTrackPath({9, 0, 0}, current), second) << "an inactive path is passed over";
    EXPECT_EQ(Controller()->GetNextTrackPath({1, 0, 0}, current), behind) << "nearer the start: the start anchor";
    // The list form still contains First, which is inactive at this point; it leaves out the
    // unregistered id and Behind, which touches the other end.
    EXPECT_EQ(Controller()->GetNextTrackPaths({9, 0, 0}, current), (std::vector<TrackPath*>{first, second}));

    // A forced anchor gives its path whatever it holds.
    second->StartAnchor->SetForceTrackPath(behind);
    EXPECT_EQ(Controller()->GetNextTrackPath({9, 0, 0}, current), behind);
    second->StartAnchor->SetForceTrackPath(nullptr);

    // The snap distance is read afresh at every comparison.
    end->transform()->setPosition({10.5f, 0, 0});
    EXPECT_EQ(Controller()->GetNextTrackPath({9, 0, 0}, current, true, false), second) << "within 1.0";
    int reads = 0;
    // Kept in a variable so that the same delegate can be passed to Remove. It refers to a local
    // counter and must be taken off before the test returns.
    const Tamsel::Delegate<void()> tighten(&reads, [&reads] {
        ++reads;
        TrackConfig::SetMinTrackPieceSnapDistance(0.01f);
    });
    TrackConfig::OnSetMinTrackPieceSnapDistance().Add(tighten);
    // The gap is 0.5, inside the default distance of 1. The handler cuts that to 0.01 during the
    // lookup, so nothing touches any more.
    EXPECT_EQ(Controller()->GetNextTrackPath({9, 0, 0}, current, true, false), nullptr);
    EXPECT_GT(reads, 0);
    TrackConfig::OnSetMinTrackPieceSnapDistance().Remove(tighten);
}

// A fork: Current ends at a cycling switch holding X and Y; X's and Y's far
// ends lead on (or, where asked, X leads nowhere).
class TrackSwitchTest : public TrackControllerTest {
protected:
    // The branches are built first because the switch must hold them, and then both give up their
    // own start anchor for the shared one. "Nowhere" is an id that no path here registers, which
    // makes X a dead end.
    void Build(bool xIsDeadEnd) {
        current = MakeStraight("Current", {0, 0, 0}, {10, 0, 0}, 10, {"X", "Y"});
        x = MakeStraight("X", {10, 0, 0}, {20, 0, 5}, 10, {xIsDeadEnd ? "Nowhere" : "After"});
        y = MakeStraight("Y", {10, 0, 0}, {20, 0, -5}, 10, {"After2"});
        MakeStraight("After", {20, 0, 5}, {30, 0, 5}, 10, {});
        MakeStraight("After2", {20, 0, -5}, {30, 0, -5}, 10, {});
        // One switch at the fork, holding the two branches.
        switchAnchor = MakeAnchor("Switch", {10, 0, 0}, {-1, 0, 0}, {x, y}, true);
        x->StartAnchor = switchAnchor;
        y->StartAnchor = switchAnchor;
        // Without clearing, a path could go on using what it had cached for the start anchor it
        // was built with.
        x->ClearAnchorCache();
        y->ClearAnchorCache();
    }
    TrackPath* Real() { return Controller()->GetNextTrackPath({9, 0, 0}, current); }
    TrackPath* Preview() { return Controller()->PreviewNextTrackPath({9, 0, 0}, current); }

    ProbeTrackPath *current = nullptr, *x = nullptr, *y = nullptr;
    TrackAnchor* switchAnchor = nullptr;
};

// The real calls give X, Y, X, Y. The previews between them name the coming branch without using
// up a turn, so asking twice gives the same answer.
TEST_F(TrackSwitchTest, ACyclingSwitchAlternatesAndAPreviewForetellsTheNextWithoutTurningIt) {
    Build(false);
    EXPECT_EQ(Real(), x);
    EXPECT_EQ(Preview(), y);
    EXPECT_EQ(Preview(), y) << "a preview leaves the switch";
    EXPECT_EQ(Real(), y);
    EXPECT_EQ(Preview(), x);
    EXPECT_EQ(Real(), x);
    EXPECT_EQ(Real(), y);
}

TEST_F(TrackSwitchTest, ADeadEndBranchIsSkippedAndAPreviewOfItLeavesTheSwitch) {
    Build(true);
    const int before = switchAnchor->CurrentPathIndex();
    EXPECT_EQ(Preview(), y) << "X leads nowhere";
    EXPECT_EQ(switchAnchor->CurrentPathIndex(), before) << "found on the second try, yet not moved";
    EXPECT_EQ(Real(), y);
    // Index 2 is one past the last of the two branches. The next lookup wraps round to X, skips it
    // as a dead end and gives Y again.
    EXPECT_EQ(switchAnchor->CurrentPathIndex(), 2) << "just after Y";
    EXPECT_EQ(Real(), y) << "X is skipped again";
    // Without the dead-end check the switch gives its next position as it is.
    switchAnchor->SetCurrentPathIndex(0);
    EXPECT_EQ(Controller()->GetNextTrackPath({9, 0, 0}, current, true, false), x);
}

// The direction passed in defines which side is preferred. Along {-1, 0, 0} the unit direction of
// Left has about 0.45 and that of Dead about 0.98, so Dead would win if it were not left out. With
// {1, 0, 0} the same call returns Right.
TEST_F(TrackControllerTest, TheLeftmostTouchingBranchWins) {
    ProbeTrackPath* current = MakeStraight("Current", {0, 0, 0}, {0, 0, 10}, 10, {"Right", "Left", "Dead"});
    ProbeTrackPath* right = MakeStraight("Right", {0, 0, 10}, {5, 0, 20}, 10, {"Beyond"});
    ProbeTrackPath* left = MakeStraight("Left", {0, 0, 10}, {-5, 0, 20}, 10, {"Beyond2"});
    MakeStraight("Dead", {0, 0, 10}, {-9, 0, 12}, 10, {});
    MakeStraight("Beyond", {5, 0, 20}, {5, 0, 30}, 10, {});
    MakeStraight("Beyond2", {-5, 0, 20}, {-5, 0, 30}, 10, {});
    EXPECT_EQ(Controller()->GetNextLeftTrackPath({0, 0, 9}, current, {-1, 0, 0}), left)
        << "the dead end leans further left but leads nowhere";
    EXPECT_EQ(Controller()->GetNextLeftTrackPath({0, 0, 9}, current, {1, 0, 0}), right);
}

TEST_F(TrackControllerTest, IsPointOnPathSamplesThePath) {
    ProbeTrackPath* path = MakeStraight("Line", {0, 0, 0}, {10, 0, 0}, 10, {});
    // The two points lie 3.9 and 4.1 units beside the line, on either side of the default reach.
    EXPECT_TRUE(TrackController::IsPointOnPath(path, {5, 0, 3.9f}));
    EXPECT_FALSE(TrackController::IsPointOnPath(path, {5, 0, 4.1f}));
    // The point is 2 units past the end and within the given 2.5. A step of 0 would not advance
    // along the path, hence the fallback.
    EXPECT_TRUE(TrackController::IsPointOnPath(path, {12, 0, 0}, 2.5f, 0.0f)) << "a zero step falls back";
    EXPECT_EQ(Controller()->GetTrackPiece("Line"), nullptr);
    EXPECT_EQ(Controller()->TrackPaths().size(), 1u);
}

}  // namespace
