// The touch handler of grid objects: registration at the lowest priority,
// taps told from drags on the reference screen, the lock, forced taps, the
// builder's painting state, forwarding to the stage's router, and the
// per-cell colliders of overpass pieces after a race validation, and the
// extra touch areas that forward to the handler.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/states/MachineState.h"
#include "game/grid/AuxiliaryTouchable.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Input::TouchEvent;
using Tamsel::Racing::Grids::GridObjectTouchHandler;

class GridObjectTouchTest : public GridTest {
protected:
    // Builds the surroundings a touch handler looks up: the touch router, and a builder context
    // reached through the wrapper service. Both must be in place before a touch begins, as without
    // the builder no touch is claimed.
    void SetUp() override {
        GridTest::SetUp();
        // At this resolution one screen pixel equals one reference pixel, so the distances in the
        // tests can be read directly.
        Engine::Screen::SetResolution(1024, 768);
        auto* services = Engine::GameObject::Create("Services");
        router = services->AddComponent<StageTouchManager>();
        router->SetIsEnabled(true);  // as the builder's play state does
        builder = services->AddComponent<BuilderModeContext>();
        auto* wrapper = services->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(builder);
        RacingServices::Set<IStageTouchRouter>(router);  // as the grid finds it
        RacingServices::Set(wrapper);
        // Makes a delegate that writes down a fixed word. The word is captured by value as a
        // pointer to a string literal, which stays valid for as long as the delegate does.
        const auto note = [this](const char* what) {
            return Tamsel::Delegate<void(GridObject*, const TouchEvent&)>(
                this, [this, what](GridObject*, const TouchEvent&) { routed.emplace_back(what); });
        };
        router->OnStageTouchBegan().Add(note("began"));
        router->OnStageTouchMoved().Add(note("moved"));
        router->OnStageTouchEnded().Add(note("ended"));
    }

    /// A 1 x 1 piece with a touch handler, initialized.
    GridObjectTouchHandler* MakeTouchablePiece(int sizeX = 1, int sizeZ = 1, std::vector<Flag> flags = {},
                                               Tamsel::Racing::AuxiliaryTouchable* area = nullptr) {
        GridObject* piece = MakePiece("Piece", sizeX, sizeZ, std::move(flags));
        auto* touch = piece->gameObject()->AddComponent<GridObjectTouchHandler>();
        // Extra areas are added before Initialize so that they are set up together with the
        // handler.
        if (area != nullptr) touch->AddAuxiliaryTouchable(area);
        piece->SetTouchHandler(touch);
        piece->Initialize(nullptr, false);
        return touch;
    }

    // The phase defaults to Began; moves and ends have to name theirs, since a cancelled end is
    // judged differently from a normal one.
    static TouchEvent At(float x, float y, Engine::TouchPhase phase = Engine::TouchPhase::Began) {
        TouchEvent touch;
        touch.Position = {x, y};
        touch.Phase = phase;
        return touch;
    }

    StageTouchManager* router = nullptr;
    BuilderModeContext* builder = nullptr;
    // The words arrive in the order the router reported them, which shows both what was forwarded
    // and what was withheld.
    std::vector<std::string> routed;
};

// Lowers the priority from outside, switches handling on again and expects High back, then follows
// the handler into and out of the touch manager's list.
TEST_F(GridObjectTouchTest, RegistersAtTheHighPriorityWhateverWasSetBefore) {
    GridObjectTouchHandler* touch = MakeTouchablePiece();
    ASSERT_NE(touch->TouchHandler(), nullptr);
    EXPECT_EQ(touch->TouchHandler()->Priority(), Tamsel::Input::TouchPriority::High);
    touch->TouchHandler()->SetPriority(Tamsel::Input::TouchPriority::Lowest);
    touch->SetIsHandlingTouch(true, true);
    EXPECT_EQ(touch->TouchHandler()->Priority(), Tamsel::Input::TouchPriority::High);
    // Bound by reference, so the second search further down sees the list after the handler has
    // left it.
    const auto& handlers = Tamsel::Input::TouchManager::Instance()->TouchHandlers();
    EXPECT_NE(std::find(handlers.begin(), handlers.end(), touch->TouchHandler()), handlers.end());
    touch->SetIsHandlingTouch(false, false);
    EXPECT_EQ(std::find(handlers.begin(), handlers.end(), touch->TouchHandler()), handlers.end());
    EXPECT_FALSE(touch->OnTouchBegan(At(10.0f, 10.0f))) << "not handling touches";
}

// Each case starts at (100, 100), moves away and ends at the start again, so the result depends on
// the furthest move and not on the last position.
TEST_F(GridObjectTouchTest, ATapStaysWithinSevenAndAHalfReferencePixels) {
    struct Case {
        float dx, dy;
        Engine::TouchPhase phase;
        bool tap;
    };
    // The limit holds for each axis on its own: (7, 5) is about 8.6 pixels long yet still a tap,
    // while 8 along either axis is too much. A cancelled touch is no tap even without movement.
    for (const Case& c : {Case{7.0f, 0.0f, Engine::TouchPhase::Ended, true},
                          {8.0f, 0.0f, Engine::TouchPhase::Ended, false},
                          {7.0f, 5.0f, Engine::TouchPhase::Ended, true},
                          {0.0f, 8.0f, Engine::TouchPhase::Ended, false},
                          {0.0f, 0.0f, Engine::TouchPhase::Canceled, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy
                                        << (c.phase == Engine::TouchPhase::Canceled ? " cancelled" : ""));
        // A new piece per case, because a handler keeps its state from the touch before. The
        // router is shared, so its record is cleared as well.
        GridObjectTouchHandler* touch = MakeTouchablePiece();
        routed.clear();
        EXPECT_TRUE(touch->OnTouchBegan(At(100.0f, 100.0f)));
        EXPECT_TRUE(touch->IsTouched());
        touch->OnTouchMoved(At(100.0f + c.dx, 100.0f + c.dy, Engine::TouchPhase::Moved));
        touch->OnTouchEnded(At(100.0f, 100.0f, c.phase));  // back home: the move away stays sticky
        EXPECT_EQ(touch->IsTapped(), c.tap);
        EXPECT_FALSE(touch->IsTouched());
        EXPECT_EQ(routed, (std::vector<std::string>{"began", "moved", "ended"}));
    }
    // Twice the reference size doubles the limit to 15 pixels. The 14 used below would be a drag
    // at 1024 x 768.
    Engine::Screen::SetResolution(2048, 1536);  // the tolerance scales with the screen
    GridObjectTouchHandler* touch = MakeTouchablePiece();
    touch->OnTouchBegan(At(100.0f, 100.0f));
    // No move is sent, so the end position itself must be measured against the start.
    touch->OnTouchEnded(At(114.0f, 100.0f, Engine::TouchPhase::Ended));
    EXPECT_TRUE(touch->IsTapped());
}

// With the forced tap set, neither a move of 200 pixels nor a cancelled end turns the touch into a
// drag.
TEST_F(GridObjectTouchTest, AForcedTapIgnoresMovesAndEveryReleaseIsATap) {
    GridObjectTouchHandler* touch = MakeTouchablePiece();
    touch->SetForceTap(true);
    touch->OnTouchBegan(At(100.0f, 100.0f));
    touch->OnTouchMoved(At(300.0f, 100.0f, Engine::TouchPhase::Moved));
    touch->OnTouchEnded(At(300.0f, 100.0f, Engine::TouchPhase::Canceled));
    EXPECT_TRUE(touch->IsTapped());
    EXPECT_EQ(routed, (std::vector<std::string>{"began", "ended"})) << "the move is not reported";
}

// Goes through the reasons for refusing a touch one at a time, undoing each before the next, so
// that a refusal can be put down to one cause.
TEST_F(GridObjectTouchTest, NoTouchIsClaimedWhenLockedPaintingOrOutsideTheBuilder) {
    GridObjectTouchHandler* touch = MakeTouchablePiece();
    GridObject* piece = touch->gameObject()->GetComponent<GridObject>();
    piece->SetLockTouches(true);
    EXPECT_FALSE(touch->OnTouchBegan(At(10.0f, 10.0f))) << "locked";
    piece->SetLockTouches(false);
    // Rotating is tried both unlocked and locked, since a turn that simply unlocked the piece at
    // its end would pass the first check and fail the second.
    piece->Rotate(90.0f, false);
    EXPECT_FALSE(piece->LockTouches()) << "a turn gives the lock back as it found it";
    piece->SetLockTouches(true);
    piece->Rotate(90.0f, false);
    EXPECT_TRUE(piece->LockTouches());
    piece->SetLockTouches(false);

    // IsPainting goes by the state's ID, so a plain MachineState with the painting ID is enough.
    // The context is initialized before the state is set.
    auto* painting = builder->gameObject()->AddComponent<Tamsel::Racing::MachineState>();
    painting->SetStateID(BuilderModeContext::PAINTING_STATE_ID);
    builder->Initialize();
    builder->SetState(painting);
    ASSERT_TRUE(builder->IsPainting());
    EXPECT_FALSE(touch->OnTouchBegan(At(10.0f, 10.0f))) << "the builder paints";
    // Leaving the painting state gives touches back. The cast gives the null pointer a type, so it
    // is clear which SetState is meant.
    builder->SetState(static_cast<Tamsel::Racing::MachineState*>(nullptr));
    EXPECT_TRUE(touch->OnTouchBegan(At(10.0f, 10.0f)));

    RacingServices::Remove<GameSceneContextWrapperService>();
    EXPECT_FALSE(touch->OnTouchBegan(At(10.0f, 10.0f))) << "no builder: a race scene";
    // A refused touch sends nothing to the router: of all the attempts above, the one accepted
    // touch is recorded.
    EXPECT_EQ(routed, (std::vector<std::string>{"began"}));
}

// The first touch passes because its end has not been handled yet; after that end, the FROM_TRAY
// style blocks the next one until the piece is deselected.
TEST_F(GridObjectTouchTest, ATrayDraggedObjectRefusesTouchesOnceItsTouchEndWasHandled) {
    GridObjectTouchHandler* touch = MakeTouchablePiece();
    GridObject* piece = touch->gameObject()->GetComponent<GridObject>();
    piece->SetDragStyle(GridObject::eDragStyle::FROM_TRAY);
    EXPECT_TRUE(touch->OnTouchBegan(At(10.0f, 10.0f)));
    touch->OnTouchEnded(At(10.0f, 10.0f, Engine::TouchPhase::Ended));
    EXPECT_FALSE(touch->OnTouchBegan(At(10.0f, 10.0f)));
    piece->OnDeselected();  // back to the default drag style, flags cleared
    EXPECT_TRUE(touch->OnTouchBegan(At(10.0f, 10.0f)));
}

// Puts a piece with three kinds of cell over the grid and validates the race three times: with
// nothing below, with a road below, and with the road gone again.
TEST_F(GridObjectTouchTest, OverpassCellsAreTouchableOnlyOverEmptyTiles) {
    MakeGrid(4, 3);
    // 3 x 1: an overpass cell, a solid cell, an optional cell.
    GridObjectTouchHandler* touch = MakeTouchablePiece(3, 1, {Flag::OVERPASS, Flag::NONE, Flag::OPTIONAL});
    GridObject* bridge = touch->gameObject()->GetComponent<GridObject>();
    ASSERT_EQ(touch->CollidersPerTile().size(), 3u);
    // One box per cell, as wide and deep as a 10-unit tile. The piece is centred on its middle
    // cell, so the first box sits at x = -10, and a centre height of 0.5 puts its bottom at ground
    // level.
    EXPECT_EQ(touch->CollidersPerTile()[0]->size(), Engine::Vector3(10.0f, 1.0f, 10.0f));
    EXPECT_EQ(touch->CollidersPerTile()[0]->center(), Engine::Vector3(-10.0f, 0.5f, 0.0f));
    bridge->AttachToTile(TileAt(6), false);  // cells on tiles 5, 6 and 7

    bridge->OnRaceValidated();
    EXPECT_TRUE(touch->CollidersPerTile()[0]->enabled()) << "nothing under the overpass";
    EXPECT_TRUE(touch->CollidersPerTile()[1]->enabled()) << "solid cells keep theirs";
    EXPECT_FALSE(touch->CollidersPerTile()[2]->enabled()) << "optional cells are never touchable";

    GridObject* road = MakePiece("Road", 1, 1);
    road->AttachToTile(TileAt(5), false);
    // The colliders are brought up to date by the validation, not by attaching or detaching a
    // piece, so it is called again after each change.
    bridge->OnRaceValidated();
    EXPECT_FALSE(touch->CollidersPerTile()[0]->enabled()) << "a piece stands under the overpass";
    road->DetachFromGrid();
    bridge->OnRaceValidated();
    EXPECT_TRUE(touch->CollidersPerTile()[0]->enabled());
}

// Sends touches to an extra area instead of the piece, then checks that switching the handler or
// its collider off and on takes the area along.
TEST_F(GridObjectTouchTest, ExtraTouchAreasForwardToTheHandlerAndFollowItsHandlingAndColliders) {
    auto* area = Engine::GameObject::Create("TailArea")->AddComponent<Tamsel::Racing::AuxiliaryTouchable>();
    GridObjectTouchHandler* touch = MakeTouchablePiece(1, 1, {}, area);
    ASSERT_NE(area->TouchComponent(), nullptr) << "initialised with the handler";
    const auto& handlers = Tamsel::Input::TouchManager::Instance()->TouchHandlers();
    // Searches anew at each call, as the area joins and leaves the list during the test. It
    // compares handler addresses, so another handler in the list cannot be mistaken for this one.
    const auto registered = [&] {
        return std::find(handlers.begin(), handlers.end(), &area->TouchComponent()->GetTouchHandler()) !=
               handlers.end();
    };
    EXPECT_TRUE(area->IsEnabled());
    EXPECT_TRUE(registered());
    EXPECT_TRUE(area->OnTouchBegan(At(10.0f, 10.0f)));
    area->OnTouchEnded(At(10.0f, 10.0f, Engine::TouchPhase::Ended));
    EXPECT_EQ(routed, (std::vector<std::string>{"began", "ended"})) << "the area's touches are the object's";

    touch->SetIsHandlingTouch(false, false);
    EXPECT_FALSE(area->IsEnabled());
    EXPECT_FALSE(registered());
    // Activating the collider switches the area on again even though handling was turned off just
    // before.
    touch->ActivateCollider(true);
    EXPECT_TRUE(area->IsEnabled());
    touch->ActivateCollider(false);
    EXPECT_FALSE(area->IsEnabled());

    // Cleaning up the handler also takes the touch component away from its areas, so pointers to
    // that component must not be used afterwards.
    touch->CleanUp();
    EXPECT_EQ(area->TouchComponent(), nullptr);
}

}  // namespace
