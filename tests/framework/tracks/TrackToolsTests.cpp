/*
 * Tests the helpers around track paths: an object that rides a path, buttons that switch paths on
 * and off, zoom event ids, car test controls and editor visibility flags. Paths come from the
 * fixture's MakeStraight and name their successors by id, so a successor may be built later than
 * the path leading to it. Components that depend on others are wired while their object is
 * inactive and then activated, because activation is where they begin to use those references.
 * Time passes only through Frames, which keeps distances predictable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/patterns/gameevents/GameEvent.h"
#include "framework/tracks/track/BezierPathObject.h"
#include "framework/tracks/track/TrackPathEditorProperties.h"
#include "framework/tracks/utilities/GameEvent.h"
#include "framework/tracks/utilities/tools/TestControls.h"
#include "framework/tracks/utilities/tools/TrackHandlerButton.h"
#include "framework/tracks/utilities/tools/TrackPieceConfigurationHandler.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::BezierPathObject;
using Tamsel::Gameplay::Tracks::Track::TrackPathEditorProperties;
using Tamsel::Gameplay::Tracks::Utilities::Tools::TestControls;
using Tamsel::Gameplay::Tracks::Utilities::Tools::TrackHandlerButton;
using Tamsel::Gameplay::Tracks::Utilities::Tools::TrackHandlerLinker;
using Tamsel::Gameplay::Tracks::Utilities::Tools::TrackPieceConfigurationHandler;
using Tamsel::Gameplay::Tracks::Vehicle::Player;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;
using TrackTesting::TrackController;

class TrackToolsTest : public TrackTesting::TrackTest {};

TEST_F(TrackToolsTest, PathRiderReachesTheEndAtItsVelocityAndStaysThere) {
    TrackTesting::TrackPath* path = MakeStraight("P", {0, 0, 0}, {0, 0, 2}, 2.0f, {});
    Engine::GameObject* go = Engine::GameObject::Create("Rider");
    go->SetActive(false);
    auto* rider = go->AddComponent<BezierPathObject>();
    rider->Path = path;
    rider->LookAtDistance = 0.5f;
    go->SetActive(true);
    Frames(120, 1.0f / 60.0f);  // 2 s at 0.5 units per second: half way
    EXPECT_NEAR(go->transform()->position().z, 1.0f, 0.02f);
    EXPECT_NEAR(go->transform()->forward().z, 1.0f, 1e-3f);
    // These 125 frames last about 2.08 s, worth 1.04 units at 0.5 per second. From z = 1 that
    // would reach 2.04, so the tight tolerance around 2 shows that the rider is held at the end.
    Frames(125, 1.0f / 60.0f);
    EXPECT_NEAR(go->transform()->position().z, 2.0f, 1e-4f);
    const Vector3 facing = go->transform()->forward();
    // Another second would be worth half a unit. Neither the position nor the facing may change,
    // although no path is left ahead to look along.
    Frames(60, 1.0f / 60.0f);
    EXPECT_NEAR(go->transform()->position().z, 2.0f, 1e-4f);
    EXPECT_EQ(go->transform()->forward(), facing);
}

TEST_F(TrackToolsTest, ConfigurationButtonsSwitchTheirPathAndTheSearchSkipsInactivePaths) {
    // A fork at the end of P: A first, then B.
    TrackTesting::TrackAnchor* fork = nullptr;
    TrackTesting::TrackPath* p = MakeStraight("P", {0, 0, 0}, {0, 0, 5}, 5.0f, {"A", "B"}, nullptr, &fork);
    // The length 5.8 is the rounded distance from (0, 0, 5) to (-3, 0, 10): the square root of 9 +
    // 25 is about 5.83.
    TrackTesting::TrackPath* a = MakeStraight("A", {0, 0, 5}, {-3, 0, 10}, 5.8f, {});
    TrackTesting::TrackPath* b = MakeStraight("B", {0, 0, 5}, {3, 0, 10}, 5.8f, {});
    (void)b;
    Engine::GameObject* buttonObject = Engine::GameObject::Create("ButtonA");
    auto* button = buttonObject->AddComponent<TrackHandlerButton>();
    auto* other = Engine::GameObject::Create("ButtonB")->AddComponent<TrackHandlerButton>();
    ASSERT_NE(button->TouchComponent(), nullptr);
    EXPECT_EQ(button->TouchComponent()->GetTouchHandler().Priority(), Tamsel::Input::TouchPriority::Medium);

    Engine::GameObject* handlerObject = Engine::GameObject::Create("Config");
    handlerObject->SetActive(false);
    auto* handler = handlerObject->AddComponent<TrackPieceConfigurationHandler>();
    // The first button is linked twice, to A and then to P, so the touch below can show which of
    // its links is obeyed. B belongs to the other button, which is never touched.
    handler->SetLinks({TrackHandlerLinker{button, a}, TrackHandlerLinker{button, p}, TrackHandlerLinker{other, b}});
    handlerObject->SetActive(true);

    TrackController* controller = TrackController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetNextTrackPath(p->GetPointOnPath(1.0f), p)->ID, "A");
    EXPECT_TRUE(button->OnTouchBegan({}));
    // Only the first link of the button switches.
    EXPECT_FALSE(a->IsPathActive());
    EXPECT_TRUE(p->IsPathActive());
    // P still lists A before B. The answer changes only because A is now inactive and the search
    // passes over it.
    EXPECT_EQ(controller->GetNextTrackPath(p->GetPointOnPath(1.0f), p)->ID, "B");
    button->OnTouchBegan({});
    EXPECT_TRUE(a->IsPathActive());

    // Hiding the handler reaches its linked buttons: the button's own active flag goes off, though
    // the button is not a child of the handler here.
    handler->SetVisible(false);
    EXPECT_FALSE(buttonObject->activeSelf());
    Engine::Object::DestroyImmediate(buttonObject);
    EXPECT_TRUE(b->IsPathActive());
}

TEST_F(TrackToolsTest, ZoomEventsAreGameEventIdsNamedAfterThemselves) {
    using TrackEvents = Tamsel::Gameplay::Tracks::Utilities::GameEvent;
    EXPECT_EQ(TrackEvents::OnZoomOut.Value(), "OnZoomOut");
    EXPECT_EQ(TrackEvents::OnZoomIn.Value(), "OnZoomIn");
    EXPECT_FALSE(TrackEvents::OnZoomOut == TrackEvents::OnZoomIn);
    // Comparing addresses requires Cast to hand back the one existing event object; an equal copy
    // would fail.
    EXPECT_EQ(&Tamsel::Patterns::GameEvents::GameEvent::Cast("OnZoomIn"), &TrackEvents::OnZoomIn);
}

TEST_F(TrackToolsTest, TestControlsPlaceTheCarAndAccelerateIt) {
    TrackTesting::TrackPath* path = MakeStraight("P", {0, 0, 0}, {0, 0, 20}, 20.0f, {});
    Engine::GameObject* car = Engine::GameObject::Create("Car");
    car->SetActive(false);
    auto* vehicle = car->AddComponent<VehicleBase>();
    auto* player = car->AddComponent<Player>();
    player->SetVehicle(vehicle);
    car->SetActive(true);
    Engine::GameObject* go = Engine::GameObject::Create("Controls");
    go->SetActive(false);
    auto* controls = go->AddComponent<TestControls>();
    controls->Player = player;
    controls->InitialTrackPath = path;
    go->SetActive(true);
    // No frame has run and InitPosition was not called here, so activating the controls must
    // itself have put the vehicle on InitialTrackPath, reached through the player.
    EXPECT_EQ(vehicle->CurrentTrackPath(), path);
    controls->Accelerate();
    EXPECT_EQ(player->Acceleration, 90.0f);
    EXPECT_EQ(player->TargetVelocityRatio(), 1.0f);
    // A ratio of 1 asks for the full forward speed, so the target equals MaxForwardVelocity
    // whatever that is set to.
    EXPECT_EQ(player->TargetVelocity(), player->MaxForwardVelocity);
}

TEST(TrackPathEditorPropertiesTest, EverythingIsVisibleUntilHidden) {
    TrackPathEditorProperties properties;
    EXPECT_EQ(properties.BezierControlGroupsVisiblity(), nullptr);
    // The visibility map is null until Initialize creates it, so it must not be dereferenced
    // earlier. Group 1 is never set here and still reads as visible; only the explicit false hides
    // group 2.
    properties.Initialize();
    (*properties.BezierControlGroupsVisiblity())[2] = false;
    EXPECT_TRUE(properties.IsBezierControlGroupVisible(1));
    EXPECT_FALSE(properties.IsBezierControlGroupVisible(2));
    EXPECT_TRUE(properties.IsNormalVisible(nullptr));
}

}  // namespace
