// The builder's car tray and camera states: the camera-mode button enabled
// exactly while a car is on the track, the car camera's arrows wrapping at
// both ends, a car camera with no car or whose car leaves, and the track
// camera's flat path around the start piece when the race is not valid,
// with the builder's panels, the tray and its tabs and touches given back on
// leaving; the car tab of the tray opens the car tray and the other building
// tabs leave it.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/BuilderModeCameraStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/TrayTabPanel.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Status = EliteUIPanel::ePanelStatus;

// Adds no behaviour to the base state. The fixture uses it for PLAY, the initial state, and tests
// switch back to it to see what the tray and camera states undo when they are left.
class PlainState : public BuilderModeState {};

/// The free-play context with its tray controller settable.
class CameraTestBuilderContext : public FreePlayBuilderModeContext {
public:
    using BuilderModeContext::m_GridTrayController;
};

// Builds a context by hand with four states: PLAY, CAR_TRAY, CAR_CAMERA and TRACK_CAMERA. The raw
// pointers refer to engine objects created in SetUp, so they are good for one test only. The
// context does not use the engine's update, and tests move it by direct calls, button fires and
// cars coming or going.
class CameraStateTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(6, 6);
        objects = MakeObjectManager();
        vehicles = std::make_shared<VehicleManager>();
        // The vehicle and onboarding services are registered before any state is created or the
        // context initialized, so both are in place for whatever the states look up when they
        // start.
        RacingServices::Set(vehicles);
        auto ftux = std::make_shared<FTUXController>();
        ftux->SkipToFtuxStep(Ftux::eFtuxStepsType::FTUX_COMPLETED);
        RacingServices::Set(ftux);

        Engine::GameObject* root = Engine::GameObject::Create("Builder");
        context = root->AddComponent<CameraTestBuilderContext>();
        context->SetUseEngineUpdate(false);
        Engine::GameObject* ui = Engine::GameObject::Create("UI", root->transform());
        manager = ui->AddComponent<FreePlayBuilderModeUIManager>();
        // The list holds the addresses of the manager's own panel fields, so the assignment
        // through the pointer fills those fields. Looping over the panel pointers by value would
        // leave the manager's fields unset.
        for (auto* panel : {&manager->m_RaceButtonPanel, &manager->m_BackButtonPanel, &manager->m_UndoPanel,
                            &manager->m_ExitCameraModePanel, &manager->m_RaceUnconnectedPanel})
            *panel = Engine::GameObject::Create("Panel", ui->transform())->AddComponent<EliteUIPanel>();
        context->m_BuilderModeUIManager = manager;

        play = Add<PlainState>(eBuilderModeStateID::PLAY);
        carTray = Add<BuilderModeCarTrayState>(eBuilderModeStateID::CAR_TRAY);
        carTray->m_CameraModePanel =
            Engine::GameObject::Create("CameraMode", ui->transform())->AddComponent<EliteUIPanel>();
        // The same button is kept by the fixture and given to the tray state, so a test can fire
        // it and read its enabled flag directly.
        button = Engine::GameObject::Create("CameraModeButton", ui->transform())->AddComponent<EliteUIButton>();
        carTray->m_CarCameraModeButton = button;
        carCamera = Add<BuilderModeCarCameraState>(eBuilderModeStateID::CAR_CAMERA);
        carCamera->m_LeftArrowButton = Engine::GameObject::Create("Left")->AddComponent<Tamsel::UI::UIButton>();
        carCamera->m_RightArrowButton = Engine::GameObject::Create("Right")->AddComponent<Tamsel::UI::UIButton>();
        carCamera->m_CameraRotationAnchor = Engine::GameObject::Create("CarAnchor")->transform();
        carCamera->m_VirtualCamera = Engine::GameObject::Create("CarCam")->AddComponent<Engine::Rig::VirtualCamera>();
        trackCamera = Add<BuilderModeTrackCameraState>(eBuilderModeStateID::TRACK_CAMERA);
        auto* pathNode = Engine::GameObject::Create("Path");
        // The height of 35 is the one the track camera test expects for its waypoints in world
        // space; change both together.
        pathNode->transform()->setPosition({0.0f, 35.0f, 0.0f});
        trackCamera->m_TrackSmoothPath = pathNode->AddComponent<Engine::Rig::SmoothPath>();
        trackCamera->m_CameraLookAtAnchor = Engine::GameObject::Create("LookAt")->transform();
        // Comes after the states are added and their parts assigned, so nothing starts half wired.
        // From here on there is a current state, which Current() relies on.
        context->SetInitialState(play);
        context->Initialize();
    }
    void TearDown() override {
        // The context is cleaned up first, while the grid objects and services its states use
        // still exist. The services go next to last and the base fixture's teardown runs at the
        // end.
        context->Cleanup();
        objects->DestroyAllRegisteredObjects();
        RacingServices::Remove<FTUXController>();
        RacingServices::Remove<VehicleManager>();
        GridTest::TearDown();
    }
    // Puts the state on its own child node, named after the id. The id is set before AddState, so
    // the context never receives a state without one, and the typed pointer lets SetUp assign the
    // state's own fields.
    template <typename S>
    S* Add(const eBuilderModeStateID& id) {
        auto* state = Engine::GameObject::Create(id.Value(), context->transform())->AddComponent<S>();
        state->SetBuilderModeStateID(id);
        context->AddState(state);
        return state;
    }
    // Gives each car a fresh definition, so setting the id on one never changes another, even when
    // two share a model. Registering with the vehicle manager is the step that makes the car count
    // for the tray and the camera.
    VehicleComponent* Car(GameEnums::eVehicleID id) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->GetVehicleDefinition()->m_ID = id;
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, false);
        cars.push_back(car);
        return car;
    }
    // Dereferences the current state without a check, so it may be called only after SetUp has
    // initialized the context.
    std::string Current() const { return context->CurrentState()->StateID(); }

    GridObjectManager* objects = nullptr;
    std::shared_ptr<VehicleManager> vehicles;
    CameraTestBuilderContext* context = nullptr;
    FreePlayBuilderModeUIManager* manager = nullptr;
    PlainState* play = nullptr;
    BuilderModeCarTrayState* carTray = nullptr;
    EliteUIButton* button = nullptr;
    BuilderModeCarCameraState* carCamera = nullptr;
    BuilderModeTrackCameraState* trackCamera = nullptr;
    std::vector<VehicleComponent*> cars;
};

TEST_F(CameraStateTest, TheCarTraysCameraButtonFollowsTheCarsAndTheCarCameraWrapsAndFollowsThem) {
    context->SetState(eBuilderModeStateID::CAR_TRAY);
    EXPECT_FALSE(button->IsEnabled) << "no car on the track";
    EXPECT_EQ(carTray->m_CameraModePanel->CurrentStatus(), Status::SHOWN) << "the onboarding is completed";
    EXPECT_TRUE(objects->DisableTouches());

    // A car camera without a car goes back at once.
    context->SetState(eBuilderModeStateID::CAR_CAMERA);
    // The switch was asked for directly, past the disabled button, so the camera state itself has
    // to turn back when it finds no car.
    EXPECT_EQ(Current(), "CAR_TRAY");

    // The tray state is already current here. The button must therefore react to the registration
    // itself, not only to the state being entered.
    Car(GameEnums::eVehicleID::Pelmaro);
    EXPECT_TRUE(button->IsEnabled) << "a car registered";
    Car(GameEnums::eVehicleID::Pelmaro);  // two of one model
    Car(GameEnums::eVehicleID::Pelmaro50th);
    button->OnButtonFire();
    ASSERT_EQ(Current(), "CAR_CAMERA");
    EXPECT_EQ(manager->m_ExitCameraModePanel->CurrentStatus(), Status::SHOWN);
    EXPECT_EQ(manager->m_BackButtonPanel->CurrentStatus(), Status::HIDDEN);
    EXPECT_EQ(carCamera->m_VirtualCamera->Priority(), BuilderModeCameraState::ACTIVE_PRIORITY);
    VehicleComponent* first = vehicles->GetVehicle(0);
    EXPECT_EQ(carCamera->CurrentLookatVehicle(), first);

    // Three cars have indexes 0 to 2. Left from 0 would be -1 and becomes 2; right from 2 would be
    // 3 and becomes 0.
    carCamera->m_LeftArrowButton->OnButtonFire();
    EXPECT_EQ(carCamera->CurrentLookatVehicle(), vehicles->GetVehicle(2)) << "left of the first is the last";
    carCamera->m_RightArrowButton->OnButtonFire();
    EXPECT_EQ(carCamera->CurrentLookatVehicle(), vehicles->GetVehicle(0)) << "right of the last is the first";

    // The car looked at leaves: the camera moves on; with no car left it leaves.
    VehicleComponent* looked = carCamera->CurrentLookatVehicle();
    // Unregistering takes the car from the manager but this test does not destroy its object, so
    // the kept pointer can still be compared below. Two cars remain, enough for the camera to
    // stay.
    vehicles->UnRegisterVehicle(looked);
    ASSERT_EQ(Current(), "CAR_CAMERA");
    EXPECT_NE(carCamera->CurrentLookatVehicle(), looked);
    EXPECT_NE(carCamera->CurrentLookatVehicle(), nullptr);
    while (vehicles->TotalNumVehicles() > 0) vehicles->UnRegisterVehicle(vehicles->GetVehicle(0));
    // The loop above always removes index 0 until the count is zero, so the camera may have to
    // move on once more before the last car leaves and sends it back to the tray.
    EXPECT_EQ(Current(), "CAR_TRAY");
    EXPECT_EQ(carCamera->CurrentLookatVehicle(), nullptr);
    EXPECT_EQ(manager->m_ExitCameraModePanel->CurrentStatus(), Status::HIDDEN);
    EXPECT_EQ(carCamera->m_VirtualCamera->Priority(), BuilderModeCameraState::ENDED_PRIORITY);
    EXPECT_FALSE(button->IsEnabled);

    context->SetState(eBuilderModeStateID::PLAY);
    EXPECT_FALSE(objects->DisableTouches()) << "grid objects take touches again";
    EXPECT_EQ(carTray->m_CameraModePanel->CurrentStatus(), Status::HIDDEN);
}

TEST_F(CameraStateTest, TheTrayAndItsTabsGiveWayToTheCarCameraAndComeBackAfterIt) {
    Engine::GameObject* trayNode = Engine::GameObject::Create("Tray", context->transform());
    auto* tray = Engine::GameObject::Create("Panel", trayNode->transform())->AddComponent<GridTray>();
    auto* tabs = Engine::GameObject::Create("Tabs", trayNode->transform())->AddComponent<TrayTabPanel>();
    auto* controller = trayNode->AddComponent<GridTrayController>();
    controller->SetParts(tray, tabs, nullptr, nullptr);
    // Set after the context was initialized but before CAR_TRAY is entered, so the tray and camera
    // states run with a controller. The other tests leave it unassigned.
    context->m_GridTrayController = controller;
    Frame();  // the panels start
    // Without a car the button would stay disabled and the camera would return to the tray at
    // once.
    Car(GameEnums::eVehicleID::Pelmaro);
    context->SetState(eBuilderModeStateID::CAR_TRAY);

    // One run of the loop: a label for failure messages and the tabs' status before the camera
    // opens.
    struct Case {
        const char* what;
        bool tabsShown;  // before the camera
    };
    // Both cases share one context, and the first ends in CAR_TRAY, where the second has to begin.
    // The hidden case matters because a camera that simply showed the tabs on leaving would pass
    // the first case alone.
    for (const Case& c : {Case{"tabs shown", true}, Case{"tabs hidden", false}}) {
        SCOPED_TRACE(c.what);
        if (c.tabsShown)
            tabs->Show(0.0f, false, true);
        else
            tabs->Hide(0.0f, false, true);
        button->OnButtonFire();
        ASSERT_EQ(Current(), "CAR_CAMERA");
        EXPECT_TRUE(tray->IsCollapsed());
        EXPECT_EQ(tabs->CurrentStatus(), Status::HIDDEN) << "nothing of the tray over the camera's view";
        context->SetState(eBuilderModeStateID::CAR_TRAY);
        EXPECT_FALSE(tray->IsCollapsed());
        EXPECT_EQ(tabs->CurrentStatus(), c.tabsShown ? Status::SHOWN : Status::HIDDEN) << "as before the camera";
    }
}

TEST_F(CameraStateTest, TheTrackCameraCirclesTheStartPieceFlatWhenTheRaceIsNotValid) {
    GridObject* start = MakePiece(std::string(GridObjectManager::RACE_START_ITEM_ID), 1, 1);
    start->Attributes().m_IsUnique = true;
    auto* bounds = start->gameObject()->AddComponent<Engine::BoxCollider>();
    // A size of 10 by 4 by 10 means extents of 5, 2 and 5. The non-zero height makes the later
    // check for a vertical extent of 0 meaningful.
    bounds->setSize({10.0f, 4.0f, 10.0f});
    auto* touch = start->gameObject()->AddComponent<Grids::GridObjectTouchHandler>();
    touch->SetBoundsCollider(bounds);
    start->SetTouchHandler(touch);
    start->Initialize(nullptr, true);
    start->AttachToTile(TileAt(8), false);
    ASSERT_EQ(objects->GetStartPiece(), start);
    // Read once the piece is attached to its tile, so the expected points are based on where it
    // stands on the grid.
    const Engine::Vector3 c = bounds->bounds().center;

    context->SetState(eBuilderModeStateID::TRACK_CAMERA);
    const Engine::Bounds& box = trackCamera->CurrentTrackBounds();
    EXPECT_FLOAT_EQ(box.extents.y, 0.0f) << "flat";
    EXPECT_FLOAT_EQ(box.extents.x, 5.0f) << "the start piece only";
    EXPECT_EQ(trackCamera->m_CameraLookAtAnchor->position(), box.center);
    const auto& waypoints = trackCamera->m_TrackSmoothPath->m_Waypoints;
    ASSERT_EQ(waypoints.size(), 8u);
    const Engine::Transform* path = trackCamera->m_TrackSmoothPath->transform();
    const float d = BuilderModeTrackCameraState::TRACK_BOUNDS_EXTRA_DISTANCE;
    // Each corner of the box gives two points, one pushed out by d along x and one along z, which
    // cuts the corner off. The corner at (-5, -5) from the centre yields (-5, -5 - d) and (-5 - d,
    // -5). The order runs around the box and must match the path's.
    const Engine::Vector3 expected[] = {
        {c.x - 5, 35, c.z - 5 - d}, {c.x - 5 - d, 35, c.z - 5}, {c.x - 5 - d, 35, c.z + 5}, {c.x - 5, 35, c.z + 5 + d},
        {c.x + 5, 35, c.z + 5 + d}, {c.x + 5 + d, 35, c.z + 5}, {c.x + 5 + d, 35, c.z - 5}, {c.x + 5, 35, c.z - 5 - d}};
    for (std::size_t i = 0; i < 8; ++i) {
        // Waypoints are stored relative to the path's node, so they are turned into world
        // positions before comparing; the node's height supplies the 35.
        const Engine::Vector3 world = path->TransformPoint(waypoints[i].position);
        EXPECT_LT((world - expected[i]).magnitude(), 1e-3f) << i;
    }
    EXPECT_EQ(manager->m_UndoPanel->CurrentStatus(), Status::HIDDEN);

    context->SetState(eBuilderModeStateID::PLAY);
    EXPECT_EQ(manager->m_UndoPanel->CurrentStatus(), Status::SHOWN);
    EXPECT_EQ(manager->m_BackButtonPanel->CurrentStatus(), Status::SHOWN);
    EXPECT_EQ(manager->m_RaceButtonPanel->CurrentStatus(), Status::SHOWN);
}

}  // namespace

// Stands outside the unnamed namespace, yet the fixture and its helpers remain visible because
// they are in the same source file.
TEST_F(CameraStateTest, TheCarTabOpensTheCarTrayAndAnyOtherBuildingTabLeavesIt) {
    const int basic = static_cast<int>(GridTray::eGridTrayType::BASIC_GRID_OBJECTS);
    const int cars = static_cast<int>(GridTray::eGridTrayType::CARS);
    context->SetState(eBuilderModeStateID::PLAY);
    // The arguments are the tab being left, then the tab being opened, as plain integers. Swapping
    // them would turn this into leaving the car tab.
    context->OnTraySwitch(basic, cars);
    ASSERT_EQ(Current(), "CAR_TRAY");
    EXPECT_TRUE(objects->DisableTouches()) << "placed pieces take no touches on the car tab";
    context->OnTraySwitch(cars, static_cast<int>(GridTray::eGridTrayType::DECORATIONS));
    EXPECT_EQ(Current(), "PLAY");
    EXPECT_FALSE(objects->DisableTouches());
}
