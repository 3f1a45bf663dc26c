// The piece tray's list in the shipped tray template: the items it lists,
// their order, the cells' sizes and paddings, the centred terrain list and
// the selector, and the scroll index kept across a switch.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayItemManager.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "tests/game/builder/TrayTestFixture.h"

namespace Tamsel::Racing {
namespace {

using Tray = GridTray::eGridTrayType;

// Opens trays through the controller and reads the outcome from the list behind them: its tray
// items, its scroll data and its cell containers. The controller, the progression and the frame
// stepping come from the base fixture, while list is a plain pointer into the tray that the
// controller holds. Opening a tray refills that same list, so a test must read what it wants to
// compare before it opens the next one. A second fixture further down sets up its own controller,
// since stocking has to be requested before Initialize.
class GridScrollItemControllerTest : public TrayTesting::ShippedTrayTest {
protected:
    void SetUp() override {
        TrayTesting::ShippedTrayTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the next line could go through a controller that was not set up.
        if (HasFatalFailure()) return;
        list = controller->GetGridTray()->ScrollItemController();
        ASSERT_NE(list, nullptr);
    }

    // Copies the ids in list order, so the result stays valid when a later OpenTray refills the
    // list.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const auto& item : list->TrayItems()) ids.push_back(item->ItemId());
        return ids;
    }
    // The index is not checked and must lie within ComponentList. An entry of another type comes
    // back as null.
    GridScrollDataItem* Entry(int index) const {
        return dynamic_cast<GridScrollDataItem*>(
            list->GetScrollData()->ComponentList[static_cast<std::size_t>(index)].get());
    }

    GridScrollItemController* list = nullptr;
};

TEST_F(GridScrollItemControllerTest, ATrayListsItsItemsInReverseWithCellsSizedByFootprint) {
    Engine::ScopedLogCapture log;
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    const TrayData* basic = controller->GetTrayData(Tray::BASIC_GRID_OBJECTS);
    // TrayData keeps the ids in their own order and the list shows them back to front, so ids a,
    // b, c are expected as c, b, a.
    std::vector<std::string> reversed(basic->ItemIds().rbegin(), basic->ItemIds().rend());
    EXPECT_EQ(ListedIds(), reversed);
    ASSERT_EQ(list->GetScrollData()->ComponentList.size(), reversed.size());
    EXPECT_FLOAT_EQ(list->FixedPadding(), GridScrollItemController::DEFAULT_FIXED_PADDING);
    EXPECT_GT(list->ItemContainerCount(), 0);

    for (int i = 0; i < static_cast<int>(reversed.size()); ++i) {
        GridScrollDataItem* entry = Entry(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->ItemID(), reversed[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(entry->AlignmentPadding, GridScrollDataItem::DEFAULT_ALIGNMENT_PADDING);
        const Engine::Vector3 size = entry->CellCollider()->size();
        const std::string& id = entry->ItemID();
        // The width comes from the footprint table where it has an entry and from the item's own
        // collider otherwise. A 1x1 piece takes 100 from the table, while 1x2 has no entry and
        // keeps its 90. The height is 80 in both cases, although the table gives 75 for 1x1, so
        // only the width is taken from there.
        const float width = id == "2x2_Curve" ? 142.5f : id == "1x2_Straight" ? 90.0f : 100.0f;
        EXPECT_FLOAT_EQ(size.x, width * basic->Scale()) << id << ": the footprint table, or the item's collider off it";
        EXPECT_FLOAT_EQ(size.y, 80.0f * basic->Scale()) << id << ": the item's own collider height";
        EXPECT_EQ(entry->GetTrayItem()->transform()->parent()->gameObject()->name(),
                  GridScrollDataItem::TRAY_ITEM_CONTAINER_NAME);
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // The car tray spaces its cells wider and aligns them lower.
    controller->OpenTray(Tray::CARS, true, false);
    EXPECT_FLOAT_EQ(list->FixedPadding(), GridScrollItemController::CAR_FIXED_PADDING);
    EXPECT_FLOAT_EQ(Entry(0)->AlignmentPadding, GridScrollDataItem::CAR_ALIGNMENT_PADDING);
    EXPECT_TRUE(list->IsLoopable);
}

TEST_F(GridScrollItemControllerTest, AShortTerrainListIsCentredWithItsSelectorAndOtherTraysResetTheLimits) {
    // Both limits are copied before the terrain tray opens, because opening it moves the clipping
    // points themselves.
    const Engine::Vector3 begin = list->BeginClippingPoint->localPosition();
    const Engine::Vector3 end = list->EndClippingPoint->localPosition();
    controller->OpenTray(Tray::TERRAINS, true, false);
    const int count = static_cast<int>(list->TrayItems().size());
    ASSERT_GT(count, 1);
    // Every item but the last with its padding, and one padding more.
    const float total = (count - 1) * (90.0f + GridScrollItemController::DEFAULT_FIXED_PADDING) +
                        GridScrollItemController::DEFAULT_FIXED_PADDING;
    // The room left over is split evenly between the two ends. With four items and padding p the
    // total is 3 * (90 + p) + p = 270 + 4p; if that leaves 100 free, begin moves right by 50 and
    // end moves left by 50.
    const float shift = ((end.x - begin.x) - total) / 2.0f;
    EXPECT_NEAR(list->BeginClippingPoint->localPosition().x, begin.x + shift, 1e-3f);
    EXPECT_NEAR(list->EndClippingPoint->localPosition().x, end.x - shift, 1e-3f);
    // The selector is a sibling of the list, so it is looked up from their common parent.
    const Engine::Transform* selector = list->transform()->parent()->Find("Selector");
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->gameObject()->activeSelf());
    EXPECT_TRUE(list->SnapItems);

    // The limits must return to the exact starting values. If the shift stayed in place, the next
    // terrain opening would centre within an already narrowed range.
    controller->OpenTray(Tray::DECORATIONS, true, false);
    EXPECT_FLOAT_EQ(list->BeginClippingPoint->localPosition().x, begin.x);
    EXPECT_FLOAT_EQ(list->EndClippingPoint->localPosition().x, end.x);
    EXPECT_FALSE(selector->gameObject()->activeSelf());
}

TEST_F(GridScrollItemControllerTest, TerrainCellsNearTheCentreRiseAndGrowAndOtherTraysStayFlat) {
    GridTrayItemManager* manager = list->GetGridTrayItemManager();
    ASSERT_NE(manager, nullptr);
    const bool phone = DeviceInfo::DeviceType() == DeviceInfo::eDeviceType::IPHONE;
    EXPECT_FLOAT_EQ(manager->TerrainResizeMaxHeight(), phone ? GridTrayItemManager::IPHONE_TERRAIN_RESIZE_MAX_HEIGHT
                                                             : GridTrayItemManager::IPAD_TERRAIN_RESIZE_MAX_HEIGHT);
    controller->OpenTray(Tray::TERRAINS, true, false);
    ASSERT_GT(list->ItemContainerCount(), 1);
    // Resizing overwrites the cells' heights, so the resting ones are saved first.
    std::vector<float> rest;
    for (int i = 0; i < list->ItemContainerCount(); ++i)
        rest.push_back(list->GetItemContainer(i)->transform()->localPosition().y);
    manager->ResizeTerrainObjects(false);
    const float centre = list->CenterPoint()->position().x;
    // The manager's maximum is given before scaling; the tray's scale turns it into the lift the
    // cells really get.
    const float maxLift = manager->TerrainResizeMaxHeight() * controller->GetTrayData(Tray::TERRAINS)->Scale();
    int lifted = 0;
    for (int i = 0; i < list->ItemContainerCount(); ++i) {
        const Engine::Transform* cell = list->GetItemContainer(i)->transform();
        const float distance = std::abs(cell->position().x - centre);
        // The expected values come from the same static function that the manager offers, so this
        // loop checks that they reach the right cells. The curve itself is checked with fixed
        // numbers in TheLiftFallsWithTheDistanceToTheCentre.
        const auto [lift, scale] =
            GridTrayItemManager::TerrainLiftAndScale(distance, maxLift, manager->TerrainResizeMaxScale());
        if (distance <= GridTrayItemManager::RESIZE_START_DISTANCE) {
            ++lifted;
            EXPECT_NEAR(cell->localPosition().y, lift, 1e-3f) << i;
            EXPECT_NEAR(cell->localScale().x, scale, 1e-4f) << i;
        } else {
            EXPECT_FLOAT_EQ(cell->localPosition().y, rest[static_cast<std::size_t>(i)]) << i;
        }
    }
    // Without this the loop could pass with no cell in range and no lift compared at all.
    EXPECT_GT(lifted, 0) << "a cell stands near the centre";
    manager->ResetTerrainObjectHeight();
    for (int i = 0; i < list->ItemContainerCount(); ++i) {
        // Comparing with the first resting height also demands that the cells share one height at
        // rest.
        EXPECT_FLOAT_EQ(list->GetItemContainer(i)->transform()->localPosition().y, rest.front()) << i;
        EXPECT_EQ(list->GetItemContainer(i)->transform()->localScale(), Engine::Vector3::one) << i;
    }

    // A piece tray is never lifted.
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    const Engine::Vector3 before = list->GetItemContainer(0)->transform()->localPosition();
    manager->ResizeTerrainObjects(false);
    EXPECT_EQ(list->GetItemContainer(0)->transform()->localPosition(), before);
}

TEST_F(GridScrollItemControllerTest, ALoopableTrayLoopsAfterItsWaitUntilTouchedAndNeverWhileCollapsed) {
    list->SetUseAutoScrolling(true);
    list->SetAutoScrollTime(1.0f);
    list->SetAutoScrollSpeed(200.0f);
    // The flag is set before OpenTray because the list takes its own IsLoopable from the tray's
    // data when the tray opens.
    controller->GetTrayData(Tray::BASIC_GRID_OBJECTS)->m_IsLoopable = true;  // a long tray that loops
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    ASSERT_TRUE(list->IsLoopable);
    ASSERT_TRUE(list->IsScrollable()) << "the basic tray is longer than the list";
    // Asks the list for its current behaviour at each call instead of keeping a pointer from
    // before a touch or a scroll.
    const auto looping = [this] { return list->CurrentScrollBehaviour()->IsScrollLooping; };

    list->StartAutoScrollTimer();
    EXPECT_TRUE(list->IsAutoScrollTimerRunning());
    // The wait is one second and 30 frames are half of it, so 60 frames make up the whole. The 40
    // frames that follow bring the count to 70, past the end of the wait.
    Frames(30);  // half the wait
    EXPECT_FALSE(looping());
    Frames(40);
    EXPECT_TRUE(looping()) << "the wait is over";
    EXPECT_FALSE(list->IsAutoScrollTimerRunning());

    // A touch stops the loop; lifting the finger starts the wait again.
    auto* surface = controller->GetGridTray()->ScrollItemController()->transform()->parent()->Find("Surface");
    ASSERT_NE(surface, nullptr);
    auto* touch = surface->GetComponent<UI::Scrollers::ScrollTouchController>();
    list->OnTouchStart(touch);
    EXPECT_FALSE(looping());
    EXPECT_FALSE(list->IsAutoScrollTimerRunning());
    list->OnTouchEnd(touch);
    // The timer is looked at two frames after the finger is lifted, not directly after the call.
    Frames(2);
    EXPECT_TRUE(list->IsAutoScrollTimerRunning());

    // Collapsed, or with an item out of the tray: no wait starts.
    list->OnTouchStart(touch);
    controller->GetGridTray()->Collapse();
    list->StartAutoScrollTimer();
    EXPECT_FALSE(list->IsAutoScrollTimerRunning());
    // The tray is opened up again first, so that the clone flag alone is left to hold the wait
    // back.
    controller->GetGridTray()->Uncollapse();
    auto* cells = dynamic_cast<GridTrayItemContainerManager*>(list->ItemContainersManager.get());
    ASSERT_NE(cells, nullptr);
    cells->SetCanCloneNewItem(false);
    list->StartAutoScrollTimer();
    EXPECT_FALSE(list->IsAutoScrollTimerRunning());
    cells->SetCanCloneNewItem(true);
}

TEST_F(GridScrollItemControllerTest, ATrackPieceStandsOnOneTileAPieceOfItsFootprintAndADragHidesThem) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    // Gives null both for an id that is not listed and for an item whose visual is not a track
    // visual, and the assertions below catch either.
    const auto trackVisual = [this](const std::string& id) {
        const TrayItem* item = list->GetTrayItem(id);
        return item != nullptr ? dynamic_cast<TrackTrayItemContainerVisual*>(item->ContainerVisual()) : nullptr;
    };
    TrackTrayItemContainerVisual* curve = trackVisual("2x2_Curve");
    TrackTrayItemContainerVisual* straight = trackVisual("1x1_Straight");
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(straight, nullptr);

    // 2 x 2: four tiles 10 apart, centred under the piece; the cell at least as wide as they are.
    ASSERT_TRUE(curve->TilesMade());
    const Engine::Transform* tiles = curve->TileParent();
    ASSERT_EQ(tiles->childCount(), 4);
    Engine::Vector3 middle;
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 at = tiles->GetChild(i)->localPosition();
        EXPECT_TRUE((at.x == 0.0f || at.x == 10.0f) && at.y == 0.0f && (at.z == 0.0f || at.z == 10.0f)) << i;
        // Adds a quarter of each tile's world position, which gives the mean of the four. With a
        // tile on each corner the local mean is (5, 0, 5), so the parent node has to be offset for
        // the group to sit centred under the piece.
        middle += tiles->GetChild(i)->position() / 4.0f;
    }
    EXPECT_NEAR(middle.x, curve->transform()->position().x, 1e-3f) << "centred under the piece";
    const Engine::Vector3 bounds = curve->BoundsCollider()->size();
    EXPECT_GT(bounds.x, 0.0f);
    EXPECT_FLOAT_EQ(bounds.z, 1.0f);
    const auto* entry = dynamic_cast<const GridScrollDataItem*>(list->GetTrayItem("2x2_Curve")->GridScrollDataItem());
    ASSERT_NE(entry, nullptr);
    // The visual's bounds are unscaled, so they are multiplied by the tray's scale before being
    // compared with the cell. The small allowance absorbs float rounding.
    EXPECT_GE(entry->CellCollider()->size().x,
              bounds.x * controller->GetTrayData(Tray::BASIC_GRID_OBJECTS)->Scale() - 1e-3f);
    const Engine::Bounds box = curve->BoundsCollider()->bounds();
    // Extents are half sizes, so centre plus extent in x and centre minus extent in y give the
    // lower right corner of the box in world space.
    EXPECT_NEAR(curve->ItemCountCornerAnchor()->position().x, box.center.x + box.extents.x, 1e-3f);
    EXPECT_NEAR(curve->ItemCountCornerAnchor()->position().y, box.center.y - box.extents.y, 1e-3f);

    // 1 x 1: the one-tile collider and no tiles.
    EXPECT_FALSE(straight->TilesMade());
    // The tile parent exists for a one-tile piece too, and is merely switched off.
    EXPECT_FALSE(straight->TileParent()->gameObject()->activeSelf());

    // A drag hides the tiles, letting go shows the same ones again.
    const Engine::Transform* first = tiles->GetChild(0);
    curve->OnTrayItemDragStarted();
    EXPECT_FALSE(tiles->gameObject()->activeSelf());
    curve->OnTrayItemDragStopped();
    EXPECT_TRUE(tiles->gameObject()->activeSelf());
    EXPECT_EQ(tiles->childCount(), 4);
    EXPECT_EQ(tiles->GetChild(0), first) << "made once";
}

TEST(GridTrayItemManagerLift, TheLiftFallsWithTheDistanceToTheCentre) {
    struct Case {
        float distance, lift, scale;
    };
    // Maximum lift 55 and scale 1.25: half way out, half of each.
    for (const Case c : {Case{0, 55, 1.25f}, Case{75, 27.5f, 1.125f}, Case{150, 0, 1}, Case{151, 0, 1}}) {
        const auto [lift, scale] = GridTrayItemManager::TerrainLiftAndScale(c.distance, 55.0f, 1.25f);
        EXPECT_NEAR(lift, c.lift, 1e-4f) << c.distance;
        EXPECT_NEAR(scale, c.scale, 1e-5f) << c.distance;
    }
}

// The fixture's player has won the first car only.
TEST_F(GridScrollItemControllerTest, TraysListWhatThePlayerHasWonUnlessTheyIgnoreIt) {
    // Opens the tray anew at each call, so a change to a lock or a flag made between two calls
    // shows up in the ids.
    const auto listed = [&](Tray type, const std::string& id) {
        controller->OpenTray(type, true, false);
        const std::vector<std::string> ids = ListedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    const auto quintrel = progression->GetVehicleDefinition(GameEnums::eVehicleID::Quintrel);
    const auto jump = progression->GetRewardDefinition("1x1_Jump");
    ASSERT_NE(quintrel, nullptr);
    ASSERT_NE(jump, nullptr);
    // The landing piece stands for items without a reward definition, which are listed although
    // nothing was won.
    ASSERT_EQ(progression->GetRewardDefinition("1x1_JumpLanding"), nullptr) << "a piece that is never a reward";

    EXPECT_TRUE(listed(Tray::CARS, "Pelmaro"));
    EXPECT_FALSE(listed(Tray::CARS, "Quintrel")) << "not won yet";
    EXPECT_FALSE(listed(Tray::EPIC_GRID_OBJECTS, "1x1_Jump")) << "a reward not won yet";
    EXPECT_TRUE(listed(Tray::EPIC_GRID_OBJECTS, "1x1_JumpLanding"));

    // An always-unlocked car is offered even while force-locked.
    quintrel->m_AlwaysUnlocked = true;
    quintrel->SetForceLocked(true);
    EXPECT_TRUE(listed(Tray::CARS, "Quintrel"));
    // Both flags go back before the next step, so that ignoring availability is the only reason
    // left for the car to be listed.
    quintrel->m_AlwaysUnlocked = false;
    quintrel->SetForceLocked(false);

    // A tray that ignores availability offers everything.
    controller->GetTrayData(Tray::CARS)->m_IgnoreItemAvailability = true;
    EXPECT_TRUE(listed(Tray::CARS, "Quintrel"));

    // Each call unlocks one reward, in the progression's order, so it takes two calls to reach the
    // jump.
    progression->UnlockCurrentReward();  // Quintrel, then the jump
    progression->UnlockCurrentReward();
    // Switched off again after the unlocks; with it on, the car would be listed whether it was won
    // or not.
    controller->GetTrayData(Tray::CARS)->m_IgnoreItemAvailability = false;
    EXPECT_TRUE(listed(Tray::CARS, "Quintrel"));
    EXPECT_TRUE(listed(Tray::EPIC_GRID_OBJECTS, "1x1_Jump"));
}

// Without the car progression the tray lists everything and says why once,
// not at every fill.
TEST_F(GridScrollItemControllerTest, WithoutTheCarProgressionTheTrayListsEverythingAndSaysSoOnce) {
    // Both members are cleared before the first fill, so each of the three fills runs without a
    // progression.
    cars.reset();
    progression = nullptr;
    Engine::ScopedLogCapture log;
    for (int fill = 0; fill < 3; ++fill) {
        controller->OpenTray(Tray::CARS, true, false);
        const std::vector<std::string> ids = ListedIds();
        EXPECT_NE(std::find(ids.begin(), ids.end(), "Quintrel"), ids.end()) << "fill " << fill;
    }
    // Three fills and a single error: the message must not be repeated when the tray is opened
    // again.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No vehicle progression"));
}

TEST_F(GridScrollItemControllerTest, ClosingTheTrayEmptiesTheListAndItsItems) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    ASSERT_FALSE(list->TrayItems().empty());
    // Taken while the list is still filled, since front() may not be called on the empty list that
    // ClearTray leaves.
    Engine::Ref<TrayItem> first = list->TrayItems().front();
    EXPECT_EQ(list->GetTrayItem(first->ItemId()), first.get());
    controller->DisableAllTrays(true);
    controller->GetGridTray()->ClearTray();
    // A frame passes before the checks, so the items' destruction need not be complete when
    // ClearTray returns.
    Frame();
    EXPECT_TRUE(list->TrayItems().empty());
    EXPECT_TRUE(list->GetScrollData()->ComponentList.empty());
    EXPECT_EQ(list->ItemContainerCount(), 0);
    EXPECT_FALSE(Engine::IsAlive(first.get())) << "the items die with their entries";
    EXPECT_EQ(list->GetTrayItem("1x1_Straight"), nullptr);
}

/// The shipped tray with its list told to stock every tray's items.
class PreloadedTrayTest : public TrayTesting::TrayTest {
protected:
    // The order matters: the preload flag and the listener have to be in place before Initialize,
    // or the stocking would not be requested and its completions would go uncounted.
    void SetUp() override {
        TrayTesting::TrayTest::SetUp();
        const Engine::GameObject* original =
            Engine::Content::LoadTemplate("Templates/Builder/Tray/GridTrayController_Tablet");
        ASSERT_NE(original, nullptr);
        controller = Engine::Instantiate(original)->GetComponent<GridTrayController>();
        ASSERT_NE(controller.get(), nullptr);
        Frame();
        list = controller->GetGridTray()->ScrollItemController();
        list->SetWillPreloadTrayItems(true);
        list->OnPreloadComplete().Add({this, &PreloadedTrayTest::Completed});
        controller->Initialize(context.get());
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the controller may
        // still be null here. It is cleaned up before the base fixture takes its context down. The
        // test below also calls CleanUp itself, so a second call must do no harm.
        if (controller.get() != nullptr) controller->CleanUp();
        TrayTesting::TrayTest::TearDown();
    }
    void Completed() { ++completions; }
    // Compares addresses, not ids, so a fresh copy of the same piece does not count as held.
    static bool Holds(const std::vector<Engine::Ref<TrayItem>>& items, const TrayItem* item) {
        for (const auto& held : items)
            if (held.get() == item) return true;
        return false;
    }

    Engine::Ref<GridTrayController> controller;
    GridScrollItemController* list = nullptr;
    int completions = 0;
};

TEST_F(PreloadedTrayTest, EveryTraysItemsAreStockedOnceAndMoveBetweenTheListAndTheParkingNode) {
    EXPECT_TRUE(list->HasPreloadedTrayItems());
    EXPECT_TRUE(list->IsTrayReady()) << "each stocked item is set up as its picture is initialised";
    EXPECT_EQ(completions, 5) << "once at the end of each tray type";
    for (Tray type : {Tray::BASIC_GRID_OBJECTS, Tray::EPIC_GRID_OBJECTS, Tray::DECORATIONS, Tray::TERRAINS, Tray::CARS})
        ASSERT_NE(list->GetPreloadedTrayItems(type), nullptr) << static_cast<int>(type);
    // This is a reference into the list's own stock, not a copy, so it may only be read while the
    // stock exists, before CleanUp.
    const auto& basic = *list->GetPreloadedTrayItems(Tray::BASIC_GRID_OBJECTS);
    ASSERT_FALSE(basic.empty());
    const Engine::Transform* parking = list->transform()->parent()->Find("Unused");
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(basic.front()->transform()->parent(), parking);

    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    ASSERT_FALSE(list->TrayItems().empty());
    for (const auto& item : list->TrayItems()) EXPECT_TRUE(Holds(basic, item.get())) << item->ItemId();
    const std::size_t shown = list->TrayItems().size();
    Engine::Ref<TrayItem> first = list->TrayItems().front();
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), GridScrollDataItem::TRAY_ITEM_CONTAINER_NAME);

    // Another tray: the items wait on the parking node, alive, and come back as they were.
    controller->OpenTray(Tray::CARS, true, false);
    // Lets a frame go by, so that an item marked for destruction by the switch would be gone
    // before it is checked.
    Frame();
    ASSERT_TRUE(Engine::IsAlive(first.get()));
    EXPECT_EQ(first->transform()->parent(), parking);
    EXPECT_FALSE(Holds(list->TrayItems(), first.get()));
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    // The same number of items and the same first object show that the tray was filled from the
    // stock and not with new copies.
    EXPECT_EQ(list->TrayItems().size(), shown);
    EXPECT_TRUE(Holds(list->TrayItems(), first.get()));

    // Cleaning up ends the stock's life as well: the item that survived the tray switches is
    // destroyed now.
    controller->CleanUp();
    Frame();
    EXPECT_FALSE(list->HasPreloadedTrayItems());
    EXPECT_FALSE(Engine::IsAlive(first.get()));
}

TEST(GridScrollDataItemSizes, TheFootprintTableAndTheTraysWithInstanceLimits) {
    EXPECT_EQ(GridScrollDataItem::ColliderSizeForFootprint({3, 3}), Engine::Vector3(212, 100, 0));
    // The footprint is given with its width first: 5 across and 2 deep makes the cell 350 wide.
    EXPECT_EQ(GridScrollDataItem::ColliderSizeForFootprint({5, 2}), Engine::Vector3(350, 100, 0));
    EXPECT_EQ(GridScrollDataItem::ColliderSizeForFootprint({1, 1}), Engine::Vector3(100, 75, 0));
    // A footprint outside the table yields no value rather than a zero size, which lets the caller
    // fall back on the item's own collider.
    EXPECT_FALSE(GridScrollDataItem::ColliderSizeForFootprint({1, 2}).has_value());
    for (Tray type : {Tray::BASIC_GRID_OBJECTS, Tray::EPIC_GRID_OBJECTS, Tray::DECORATIONS})
        EXPECT_TRUE(GridScrollItemController::TrayHasInstanceLimits(type));
    for (Tray type : {Tray::NONE, Tray::TERRAINS, Tray::CARS})
        EXPECT_FALSE(GridScrollItemController::TrayHasInstanceLimits(type));
}

}  // namespace
}  // namespace Tamsel::Racing
