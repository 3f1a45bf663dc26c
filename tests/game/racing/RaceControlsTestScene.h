// A race whose human players have steering controls: an 800 x 600 screen
// seen by the GUI camera (ortho size 5, so the screen is 13.33 units wide),
// each player's direction controller with a finger scheme over a swipe area
// and an edge-tap scheme over two zones, and cars that steer with linear
// curves (full lock 85 degrees a second). Fingers are scripted through the
// engine's input; the HUD's update is run by the test.
#pragma once

#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/racing/mode/EdgeTapControlScheme.h"
#include "game/racing/mode/EdgeTapZone.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/vehicles/TRVehicleBase.h"
#include "tests/game/racing/RaceTestScene.h"
#include "tests/support/ScriptedTouches.h"

namespace RaceTesting {

class RaceControlsTest : public RaceTest {
protected:
    static constexpr float kWidth = 800.0f;

    struct Controls {
        RaceInputDirectionController* controller = nullptr;
        FingerSteeringControlScheme* finger = nullptr;
        EdgeTapControlScheme* edge = nullptr;
        Tamsel::Racing::VehicleSelection::SwipeDetector* swipe = nullptr;
        EdgeTapZone* left = nullptr;
        EdgeTapZone* right = nullptr;
    };

    void SetUp() override {
        RaceTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        Engine::Input::setDesktopOverride(false);
        Engine::GameObject* go = Engine::GameObject::Create("GUICamera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        Tamsel::Input::TouchManager::Instance()->AddCamera(camera);
        // The camera manager makes its own GUI camera; the tests' one takes its place.
        Tamsel::Cameras::CameraManager* cameras = Tamsel::Cameras::CameraManager::Instance();
        cameras->UnregisterCamera("GUICamera");
        cameras->RegisterCamera("GUICamera", camera, false);
        inputData = Engine::DataAsset::CreateInstance<VehicleRaceInputData>();
        inputData->m_SteeringCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        inputData->m_EdgeTapSteeringCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        inputData->m_EdgeTapMaxHeldTime = 1.0f;
        inputData->m_EdgeTapGracePeriod = 0.15f;
        stats.m_VehicleStatsConstants = Engine::DataAsset::CreateInstance<VehicleStatConstants>();
        stats.m_VehicleStatsConstants->m_VehicleRaceInputData = inputData;
    }
    void TearDown() override {
        for (auto& [seat, c] : controls) c.controller->CleanUp();
        RacingServices::Remove<GameSceneContextWrapperService>();
        RaceTest::TearDown();
    }

    /// A human's car that steers, with its follower.
    VehicleComponent* SteeringCar(ePlayerID seat) {
        VehicleComponent* car = Car(seat, true);
        auto* follower = car->gameObject()->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        car->GetVehicleStatsHandler().Initialize(&stats, nullptr, car);
        return car;
    }

    /// The race (registered as the scene's context) with its states.
    void MakeSteeringRace() {
        MakeRace();
        auto* wrapper = race->gameObject()->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(race);
        RacingServices::Set(wrapper);
    }

    /// A player's controls, initialised as the HUD player does when it gets its car.
    Controls& MakeControls(ePlayerID seat, bool initialize = true) {
        Controls c;
        Engine::GameObject* root = Engine::GameObject::Create("Controls");
        c.controller = root->AddComponent<RaceInputDirectionController>();
        c.controller->m_PlayerID = seat;
        Engine::GameObject* swipeArea = Engine::GameObject::Create("SwipeArea");
        auto* swipeCollider = swipeArea->AddComponent<Engine::BoxCollider>();
        swipeCollider->setSize({1, 10, 1});
        c.swipe = swipeArea->AddComponent<Tamsel::Racing::VehicleSelection::SwipeDetector>();
        c.finger = swipeArea->AddComponent<FingerSteeringControlScheme>();
        c.finger->m_SwipeDetector = c.swipe;
        c.finger->m_SwipeCollider = swipeCollider;
        c.finger->m_ScreenSizeInputDatas = {{-1.0f, 0.5f}};
        Engine::GameObject* edgeRoot = Engine::GameObject::Create("EdgeTaps");
        c.edge = edgeRoot->AddComponent<EdgeTapControlScheme>();
        for (auto [zone, collider, name] : {std::tuple{&c.left, &c.edge->m_LeftSideCollider, "Left"},
                                            std::tuple{&c.right, &c.edge->m_RightSideCollider, "Right"}}) {
            Engine::GameObject* go = Engine::GameObject::Create(name);
            auto* box = go->AddComponent<Engine::BoxCollider>();
            box->setSize({1, 10, 1});
            *zone = go->AddComponent<EdgeTapZone>();
            (*zone)->m_BoxCollider = box;
            *collider = box;
        }
        c.edge->m_LeftEdge = c.left;
        c.edge->m_RightEdge = c.right;
        c.controller->m_FingerSteeringControlScheme = c.finger;
        c.controller->m_EdgeTapControlScheme = c.edge;
        if (initialize) c.controller->Initialize();
        return controls[seat] = c;
    }

    /// Frames of kFrame seconds with the fingers of each entry, the controls updated after each.
    void Touch(const std::vector<EngineTesting::Fingers>& frames) {
        EngineTesting::ScriptTouches(frames);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            Frame(kFrame);
            for (auto& [seat, c] : controls) c.controller->UpdateDirection(kFrame);
        }
    }
    /// Frames without touches.
    void Idle(float seconds) {
        Touch(std::vector<EngineTesting::Fingers>(static_cast<std::size_t>(seconds / kFrame + 0.5f)));
    }

    static Engine::TouchPoint At(int id, float x, Engine::TouchPhase phase) {
        return EngineTesting::Finger(id, {x, 300.0f}, phase);
    }
    static float Target(const VehicleComponent* car) { return car->VehicleBase()->RotationSpeedTarget(); }

    Engine::Camera* camera = nullptr;
    std::shared_ptr<VehicleRaceInputData> inputData;
    Tamsel::Racing::Vehicles::VehicleStats stats;
    std::map<ePlayerID, Controls> controls;
};

}  // namespace RaceTesting
