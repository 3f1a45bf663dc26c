// The builder's game events are new objects for every dispatch: a handler
// that raises the same event again (an undo that repaints, a replacement
// that replaces again) leaves the outer event's fields as they were.
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/GridPainterEvents.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// The tests raise events through the static dispatcher and read them back in handlers that hold
// the test's locals by reference. Such a handler must be removed before those locals go out of
// scope.
class BuilderEventsTest : public EngineTesting::EngineTest {};

TEST_F(BuilderEventsTest, ANestedDispatchLeavesTheOuterEventAlone) {
    std::vector<int> seen;
    int depth = 0;
    // Only the first call dispatches again, which ends the recursion. The inner event is noted
    // first, as 7, and the outer one is read after it, as 3; a shared event object would give 7
    // twice.
    auto onPainted = [&](TilePaintedEvent& e) {
        if (depth++ == 0) TilePaintedEvent::Dispatch(7, eTerrainType::GRASS, eTerrainType::LAVA);
        seen.push_back(e.TileIndex());
    };
    GameEventDispatcher::AddEventHandler<TilePaintedEvent>({&seen, onPainted});
    TilePaintedEvent::Dispatch(3, eTerrainType::ASPHALT, eTerrainType::GRASS);
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({&seen, onPainted});
    EXPECT_EQ(seen, (std::vector<int>{7, 3})) << "the outer event still names its own tile";

    // Made-up addresses, good only for comparing: the events carry them, and nothing may look
    // behind them.
    auto* a = reinterpret_cast<GridObject*>(0x10);
    auto* b = reinterpret_cast<GridObject*>(0x20);
    std::vector<GridObject*> news;
    depth = 0;
    auto onReplaced = [&](GridObjectReplacedGameEvent& e) {
        if (depth++ == 0) GridObjectReplacedGameEvent::Dispatch(a, b);
        news.push_back(e.NewGridObject());
    };
    GameEventDispatcher::AddEventHandler<GridObjectReplacedGameEvent>({&news, onReplaced});
    // The second argument is the new piece. The outer event brings a, the inner one b, and the
    // inner one is noted first.
    GridObjectReplacedGameEvent::Dispatch(b, a);
    GameEventDispatcher::RemoveEventHandler<GridObjectReplacedGameEvent>({&news, onReplaced});
    EXPECT_EQ(news, (std::vector<GridObject*>{b, a}));
}

TEST_F(BuilderEventsTest, TheEventsCarryTheirFieldsAndDropReferencesOnCleanUp) {
    auto* piece = reinterpret_cast<GridObject*>(0x30);
    GridObjectRotatedGameEvent rotated(piece);
    EXPECT_EQ(rotated.GetGridObject(), piece);
    // Clean-up clears the event's reference and leaves the piece alone, which here is not a real
    // object.
    rotated.CleanUp();
    EXPECT_EQ(rotated.GetGridObject(), nullptr);
    GridObjectPreDeletionEvent deletion(piece, true, false);
    EXPECT_TRUE(deletion.IsDestructionImminent());
    EXPECT_FALSE(deletion.IsInDeleteCache());
    deletion.CleanUp();
    EXPECT_EQ(deletion.GetGridObject(), nullptr);
    CinematicCameraStatusChangedGameEvent cinematic(true);
    EXPECT_TRUE(cinematic.IsCinematicCameraEnabled());
    TilePaintedEvent painted(1, eTerrainType::ASPHALT, eTerrainType::SAND);
    painted.SetTileIndex(5);
    EXPECT_EQ(painted.TileIndex(), 5);
}

}  // namespace
