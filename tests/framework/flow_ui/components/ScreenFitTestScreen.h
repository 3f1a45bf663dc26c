// The screen the screen-fit tests measure: a GUI camera at z = -10 with an
// orthographic size of 384, so that a 1024 x 768 screen shows exactly the
// 1024 x 768 reference area (one world unit a pixel, the origin at pixel
// (512, 384)); the hardware service with the screen's display and the UI
// service can be registered.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/UIService.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/HardwareTesting.h"

namespace ScreenFitTesting {

class ScreenFitTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        Engine::Screen::SetResolution(1024, 768);
        Engine::GameObject* go = Engine::GameObject::Create("Fit Camera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 384.0f;
        auto* cameras = Tamsel::Cameras::CameraManager::Instance();
        cameras->UnregisterCamera(Tamsel::Cameras::CameraManager::GUICameraName);
        cameras->RegisterCamera(Tamsel::Cameras::CameraManager::GUICameraName, camera, false);
        cameras->SetMainCamera(camera);
    }
    void TearDown() override {
        Tamsel::Core::CoreServices::Remove<Tamsel::Hardware::IHardwareService>();
        Tamsel::Core::CoreServices::Remove<Tamsel::UI::IUIService>();
        EngineTest::TearDown();
    }

    /// Registers a hardware service whose display reads the engine screen.
    std::shared_ptr<Tamsel::Hardware::GenericDisplay> RegisterDisplay() {
        return HardwareTesting::RegisterGenericHardware();
    }
    std::shared_ptr<Tamsel::UI::UIService> RegisterUIService() {
        auto service = std::make_shared<Tamsel::UI::UIService>();
        Tamsel::Core::CoreServices::Set<Tamsel::UI::IUIService>(service);
        return service;
    }

    Engine::Camera* camera = nullptr;
};

}  // namespace ScreenFitTesting
