// The screen the screen-fit tests measure: a GUI camera at z = -10 with an
// orthographic size of 384, so that a 1024 x 768 screen shows exactly the
// 1024 x 768 reference area (one world unit a pixel, the origin at pixel
// (512, 384)); the hardware service with the screen's display and the UI
// service can be registered.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/IUIService.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/HardwareTesting.h"

namespace ScreenFitTesting {

/// The UI service's reservation book as the screen-fit components read it:
/// reservations by id in the order they were added, a taken id refused.
/// (The UI package above the flows brings the real service.)
class ReservationBook : public Tamsel::UI::IUIService {
public:
    using IUIElement = Tamsel::UI::IUIElement;
    using IScreenSpaceReservation = Tamsel::UI::IScreenSpaceReservation;

    void Add(IScreenSpaceReservation* reservation) override {
        if (reservation == nullptr) throw Tamsel::ArgumentNullException("reservation");
        const std::string id = reservation->ID();
        if (std::any_of(m_Reservations.begin(), m_Reservations.end(), [&](auto& r) { return r.first == id; }))
            throw Tamsel::ArgumentException("An item with the same key has already been added. Key: " + id);
        m_Reservations.emplace_back(id, reservation);
    }
    void Remove(IScreenSpaceReservation* reservation) override {
        const std::string id = reservation->ID();
        std::erase_if(m_Reservations, [&](auto& r) { return r.first == id; });
    }
    std::vector<IScreenSpaceReservation*> GetScreenSpaceReservations() const override {
        std::vector<IScreenSpaceReservation*> out;
        for (const auto& r : m_Reservations) out.push_back(r.second);
        return out;
    }
    void Add(IUIElement*) override {}
    IUIElement* Get(std::string_view) const override { return nullptr; }
    std::vector<IUIElement*> GetAllRegisteredElements() const override { return {}; }
    void Hide(IUIElement*) override {}
    void Hide(const std::vector<IUIElement*>&) override {}
    void HideAll() override {}
    void HideAllExcept(const std::vector<IUIElement*>&) override {}
    void Remove(IUIElement*) override {}
    void Show(IUIElement*) override {}
    void Show(const std::vector<IUIElement*>&) override {}
    void ShowAll() override {}

private:
    std::vector<std::pair<std::string, IScreenSpaceReservation*>> m_Reservations;
};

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
    std::shared_ptr<ReservationBook> RegisterUIService() {
        auto service = std::make_shared<ReservationBook>();
        Tamsel::Core::CoreServices::Set<Tamsel::UI::IUIService>(service);
        return service;
    }

    Engine::Camera* camera = nullptr;
};

}  // namespace ScreenFitTesting
