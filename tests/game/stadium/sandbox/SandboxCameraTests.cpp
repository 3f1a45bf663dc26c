// The sandbox's cameras: which virtual camera the zones around the truck
// make live, the phone zoom applied once, the stab and lens offsets on both
// cameras of a blend, the shakes, the listener, the pause, and the main
// camera's smaller render target on low-memory devices.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/CameraOffset.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/content/configurations/ConfigurationManager.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/audio/AudioListenerHandler.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/cameras/CameraDownScaler.h"
#include "game/stadium/sandbox/cameras/CameraZone.h"
#include "game/stadium/sandbox/cameras/FramerigLensOffset.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/cameras/VirtualCameraHandler.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/utilities/KOVAHardwareManager.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"
#include "tests/game/stadium/sandbox/SandboxHardwareFakes.h"

namespace {

using namespace CharacterTesting;
using Engine::Rig::VirtualCamera;
using KOVA::BaseCameraService;
using KOVA::SandboxCameraService;
using KOVA::Zones::CameraZone;
using KOVA::Zones::PriorityCameraZone;

// The same step goes to the engine frame, the camera service and the brain, so blends and easings
// advance by equal time in all three.
constexpr float kCameraFrame = 1.0f / 60.0f;

// The fixture prepares a main camera with its brain, a default virtual camera and an initialised
// truck that the character service knows, but it starts no camera service. A test calls
// StartService itself, after it has chosen the device, blend or low-end flag the service should
// meet, and it also calls CleanUp on that service, because TearDown only resets static state and
// then runs the base teardown.
class SandboxCameraTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Engine::GameObject* main = Engine::GameObject::Create("GameplayCamera");
        m_Main = main->AddComponent<Engine::Camera>();
        m_Brain = main->AddComponent<Engine::Rig::CameraBrain>();
        // A cut lets the brain switch within a single update, so the active camera can be checked
        // after one Step. The blend test replaces this with a timed blend.
        m_Brain->m_DefaultBlend.m_Style = Engine::Rig::eBlendStyle::Cut;
        m_Default = Camera("DefaultCamera", 50.0f);
        m_Truck = HandBuiltTruck(eCharacterName::Trundax, {0, 0, 0});
        Engine::GameObject* anchor = Engine::GameObject::Create("LookAt");
        // As a child of the truck the anchor follows it about. The tests compare the cameras'
        // LookAt and Follow targets with exactly this transform.
        anchor->transform()->SetParent(m_Truck->transform(), false);
        m_Truck->SetLookAtAnchor(anchor->transform());
        m_Truck->Initialize(true, false);
        auto* characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        // No test hands a truck to the camera service directly. The character service is the route
        // to it, so it has to be in the locator before StartService runs.
        KOVA::Services::Locator::Set(characters);
        characters->SetCharactersInScene({m_Truck});
        characters->Initialize();
    }
    void TearDown() override {
        // The hardware manager, the low-end flag and the brain's time override are static and
        // would leak into the next test. Resetting them here also covers a test that stopped at a
        // failed ASSERT before its own clean-up.
        KOVA::KOVAHardwareManager::CleanUp();
        KOVA::Culling::LODHelper::SetIsLowEnd(false);
        // -1 is the value the pause test finds while nothing is paused. An override left at 0
        // would freeze the rig in the tests that follow.
        Engine::Rig::CameraBrain::SetUniformDeltaTimeOverride(-1.0f);
        CharacterTest::TearDown();
    }

    /// The device: a tablet (a 10-inch display) or a phone.
    static void Device(bool tablet) {
        // The fake hardware is registered first, because the manager's Initialize takes no device
        // as an argument.
        Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(
            std::make_shared<SandboxTesting::FakeHardware>(
                std::make_shared<SandboxTesting::FakeDisplay>(tablet ? 10.0f : 5.5f, 2000, 1000), 3000,
                Engine::DeviceType::Handheld));
        KOVA::KOVAHardwareManager::Initialize();
    }

    VirtualCamera* Camera(const std::string& name, float fieldOfView) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<VirtualCamera>();
        camera->m_Lens.FieldOfView = fieldOfView;
        // Cameras start level at 0, so none is preferred until the service, or a test by hand,
        // raises one.
        camera->SetPriority(0);
        return camera;
    }

    template <typename Service = SandboxCameraService>
    Service* StartService() {
        auto* service = Engine::GameObject::Create("Cameras")->AddComponent<Service>();
        service->SetMainCamera(m_Main);
        service->SetFramerigBrain(m_Brain);
        service->SetDefaultVirtualCamera(m_Default);
        // The branch is compiled only for SandboxCameraService, so another service type needs no
        // anchor setter, and such a service is not put in the locator either.
        if constexpr (std::is_same_v<Service, SandboxCameraService>) {
            service->SetVirtualCamerasAnchor(Engine::GameObject::Create("VirtualCameras")->transform());
            KOVA::Services::Locator::Set(service);
        }
        // Initialize comes after the setters, so the service starts with its camera, brain,
        // default camera and anchor in place.
        service->Initialize();
        return service;
    }

    /// A zone of that priority: a 4-unit box around `centre` on the camera-zone layer, with its own camera.
    template <typename Zone = CameraZone>
    Zone* MakeZone(const std::string& name, int priority, Engine::Vector3 centre, bool customFOV = false) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        node->setLayer(Engine::LayerMask::NameToLayer("PerspectiveCamera"));
        node->transform()->setPosition(centre);
        auto* collider = node->AddComponent<Engine::BoxCollider>();
        // The box reaches 2 units to each side of its centre: a zone at x = 10 covers 8 to 12. The
        // truck positions in the tests are picked from these ranges.
        collider->setSize({4, 4, 4});
        auto* zone = node->AddComponent<Zone>();
        zone->SetPriority(priority);
        zone->SetCollider(collider);
        zone->SetHasCustomFOV(customFOV);
        // The zone's camera starts at 40 degrees whether or not customFOV is set. That flag only
        // tells the service whether it may narrow the value on a phone.
        zone->SetVirtualCamera(Camera(name + "Camera", 40.0f));
        zone->Initialize();
        return zone;
    }

    /// The truck moves there; the service and the rig take one frame.
    void Step(SandboxCameraService* service, Engine::Vector3 truckAt, int frames = 1) {
        // The truck moves only once, before the loop. With several frames it therefore stands
        // still at the new place while the service and the rig catch up.
        m_Truck->transform()->setPosition(truckAt);
        for (int i = 0; i < frames; ++i) {
            Frame(kCameraFrame);
            // The service sets the priorities and the brain then picks a camera from them in the
            // same frame. In the opposite order the active camera would lag one frame behind the
            // live zone, and the checks after a single Step would fail.
            service->UpdateService(kCameraFrame);
            m_Brain->ManualUpdate(kCameraFrame);
        }
    }

    Engine::Camera* m_Main = nullptr;
    Engine::Rig::CameraBrain* m_Brain = nullptr;
    VirtualCamera* m_Default = nullptr;
    Character* m_Truck = nullptr;
};

// Along x the zones cover 5 to 9 (Equal), 8 to 12 (Low) and 11 to 15 (High). So 11.5 lies in Low
// and High, 9.5 in Low alone, and 8.5 in Low and Equal.
TEST_F(SandboxCameraTest, TheZoneOfHigherPriorityWinsAndTiesKeepTheLiveOne) {
    SandboxCameraService* service = StartService();
    CameraZone* low = MakeZone("Low", 1, {10, 0, 0});
    CameraZone* high = MakeZone("High", 2, {13, 0, 0});
    CameraZone* equal = MakeZone("Equal", 1, {7, 0, 0});
    Step(service, {0, 0, 0});
    EXPECT_EQ(service->LiveZone(), nullptr);
    EXPECT_EQ(m_Default->Priority(), BaseCameraService::CURRENT_CAM_PRIORITY);
    EXPECT_EQ(m_Default->LookAt(), m_Truck->LookAtAnchor()) << "the default camera watches the truck";

    Step(service, {11.5f, 0, 0});  // inside both
    EXPECT_EQ(service->LiveZone(), high);
    EXPECT_TRUE(high->IsInUse());
    EXPECT_EQ(high->VirtualCamera()->Priority(), BaseCameraService::CURRENT_CAM_PRIORITY);
    EXPECT_EQ(m_Default->Priority(), BaseCameraService::NO_PRIORITY);
    // The brain is checked as well as the priority: it shows that the raised priority really
    // changed the view, at once because the blend is a cut.
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), high->VirtualCamera());
    EXPECT_EQ(high->VirtualCamera()->Follow(), m_Truck->LookAtAnchor());

    Step(service, {9.5f, 0, 0});  // only the low zone, then the equal one too
    EXPECT_EQ(service->LiveZone(), low);
    EXPECT_FALSE(high->IsInUse());
    // The step to 9.5 made Low live first, so at 8.5 Equal arrives as a challenger with the same
    // priority of 1. Going straight from 11.5 to 8.5 would leave open which of the two should win.
    Step(service, {8.5f, 0, 0});
    ASSERT_EQ(service->LiveZone(), low) << "an equal priority keeps the live zone";
    EXPECT_FALSE(equal->IsInUse());

    Step(service, {-20, 0, 0});
    EXPECT_EQ(service->LiveZone(), nullptr);
    EXPECT_EQ(m_Default->Priority(), BaseCameraService::CURRENT_CAM_PRIORITY);
    EXPECT_EQ(low->VirtualCamera()->Priority(), BaseCameraService::NO_PRIORITY);
    service->CleanUp();
}

TEST_F(SandboxCameraTest, APriorityZoneKeepsTheViewAfterTheTruckLeavesEveryZone) {
    SandboxCameraService* service = StartService();
    // This zone covers x from 18 to 22 and the sticky one 8 to 12, so they do not overlap and the
    // truck is in at most one of them.
    CameraZone* zone = MakeZone("Zone", 5, {20, 0, 0});
    auto* sticky = MakeZone<PriorityCameraZone>("Sticky", 1, {10, 0, 0});
    Step(service, {10, 0, 0});
    EXPECT_EQ(service->PriorityCameraZone(), sticky);
    EXPECT_EQ(service->LiveZone(), nullptr) << "a priority zone never becomes the live zone";
    EXPECT_EQ(sticky->VirtualCamera()->Priority(), BaseCameraService::CURRENT_CAM_PRIORITY);
    EXPECT_EQ(m_Default->Priority(), BaseCameraService::NO_PRIORITY);
    Step(service, {20, 0, 0});
    // The ordinary zone takes the view while the truck is inside it, but the priority zone is
    // still remembered. Its own camera drops to NO_PRIORITY in the meantime.
    EXPECT_EQ(service->LiveZone(), zone);
    EXPECT_EQ(sticky->VirtualCamera()->Priority(), BaseCameraService::NO_PRIORITY);
    // At -20 the truck is in no zone, so only the remembered priority zone can explain which
    // camera is live.
    Step(service, {-20, 0, 0});
    EXPECT_EQ(service->LiveZone(), nullptr);
    EXPECT_EQ(sticky->VirtualCamera()->Priority(), BaseCameraService::CURRENT_CAM_PRIORITY)
        << "back to the last priority zone's camera, not the default";
    EXPECT_EQ(m_Default->Priority(), BaseCameraService::NO_PRIORITY);
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), sticky->VirtualCamera());
    service->CleanUp();
}

TEST_F(SandboxCameraTest, ADisabledLiveZoneHandsTheViewBackInTheNextUpdate) {
    SandboxCameraService* service = StartService();
    CameraZone* zone = MakeZone("Zone", 1, {10, 0, 0});
    Step(service, {10, 0, 0});
    ASSERT_EQ(service->LiveZone(), zone);
    zone->SetEnabled(false);
    EXPECT_FALSE(zone->IsEnabled());
    // The truck stays at the same spot, so the change can come only from disabling the zone. It is
    // checked after a further update, because the service hands the view back there.
    Step(service, {10, 0, 0});
    EXPECT_EQ(service->LiveZone(), nullptr);
    EXPECT_FALSE(zone->IsInUse());
    EXPECT_EQ(zone->VirtualCamera()->Priority(), BaseCameraService::NO_PRIORITY);
    EXPECT_EQ(m_Default->Priority(), BaseCameraService::CURRENT_CAM_PRIORITY);
    service->CleanUp();
}

// The expected phone values are the tablet values divided by 1.15: 46 becomes 40, 23 becomes 20
// and 57.5 becomes 50. A second narrowing would show at once, as 40 / 1.15 is about 34.8.
TEST_F(SandboxCameraTest, PhonesNarrowEachCameraOnceAndNeverACustomFieldOfView) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        Device(tablet);
        // Both passes share the default camera and the phone pass leaves it at 40, so the starting
        // value is written again for the tablet.
        m_Default->m_Lens.FieldOfView = 46.0f;
        auto* group = m_Default->gameObject()->AddComponent<Engine::Rig::GroupComposer>();
        group->m_MinimumFOV = 23.0f;
        group->m_MaximumFOV = 57.5f;
        SandboxCameraService* service = StartService();
        CameraZone* custom = MakeZone("Custom", 1, {10, 0, 0}, true);
        for (int visit = 0; visit < 3; ++visit) {  // reactivations narrow nothing more
            // At x = 10 the custom zone's camera takes over and at 0 the default one returns, so
            // each visit activates both cameras again.
            Step(service, {10, 0, 0});
            Step(service, {0, 0, 0});
        }
        EXPECT_EQ(service->IsIPhone(), !tablet);
        EXPECT_FLOAT_EQ(m_Default->m_Lens.FieldOfView, tablet ? 46.0f : 40.0f);
        EXPECT_FLOAT_EQ(group->m_MinimumFOV, tablet ? 23.0f : 20.0f);
        EXPECT_FLOAT_EQ(group->m_MaximumFOV, tablet ? 57.5f : 50.0f);
        // The zone hands out its camera as a base type without m_Lens. The cast holds because
        // MakeZone gives the zone a VirtualCamera.
        EXPECT_FLOAT_EQ(static_cast<VirtualCamera*>(custom->VirtualCamera())->m_Lens.FieldOfView, 40.0f)
            << "a zone with its own field of view";
        service->CleanUp();
        // The composer and the zone go at once, so the second pass does not meet two composers on
        // the default camera or two zones in the same place.
        Engine::Object::DestroyImmediate(group);
        Engine::Object::DestroyImmediate(custom->gameObject());
        KOVA::KOVAHardwareManager::CleanUp();
    }
}

TEST_F(SandboxCameraTest, DuringABlendBothCamerasGetTheStabAndTheLensOffset) {
    // A one-second blend is still running a few frames after the switch. With the fixture's cut
    // there would be no second camera to look at.
    m_Brain->m_DefaultBlend = {Engine::Rig::eBlendStyle::Linear, 1.0f};
    SandboxCameraService* service = StartService();
    // The curve is 1 throughout, so the offset is 1 × 0.5 = 0.5 at whatever moment of the stab the
    // check falls.
    service->SetCameraStab(Engine::AnimationCurve::Constant(0, 1, 1), 0.5f, 0.5f);
    CameraZone* zone = MakeZone("Zone", 1, {10, 0, 0});
    // The default camera has to be live in the brain first, or there would be nothing to blend
    // from. Two frames in the zone then bring the blend to only about 0.03 s of its second.
    Step(service, {0, 0, 0}, 2);
    Step(service, {10, 0, 0}, 2);
    ASSERT_TRUE(m_Brain->IsBlending());
    const auto handlers = service->GetCurrentCameraHandlers();
    ASSERT_EQ(handlers.size(), 2u);
    ASSERT_NE(handlers[0], nullptr);
    ASSERT_NE(handlers[1], nullptr);
    // The outgoing camera's handler comes first and the incoming one's second.
    EXPECT_EQ(handlers[0]->VirtualCameraBase(), m_Default);
    EXPECT_EQ(handlers[1]->VirtualCameraBase(), zone->VirtualCamera());
    service->TriggerCameraStab();
    // The trigger itself is followed by one more service update, and the offsets are read only
    // after that. The handlers fetched earlier stay in use, since the same blend is still running.
    Step(service, {10, 0, 0});
    // Both cameras need the full offset, because the picture mixes the two. A stab on one of them
    // would be weakened by its share of the blend.
    for (KOVA::VirtualCameraHandler* handler : handlers) {
        ASSERT_NE(handler->CameraOffset(), nullptr);
        EXPECT_EQ(handler->CameraOffset()->m_Offset, Engine::Vector3(0, 0.5f, 0)) << "up, by the curve and intensity";
        ASSERT_NE(handler->LensOffset(), nullptr);
        EXPECT_FLOAT_EQ(handler->LensOffset()->m_Offset.FieldOfView, 0.0f) << "no boost";
    }
    service->CleanUp();
}

TEST_F(SandboxCameraTest, TheLensOffsetIsAddedAtTheEndOfThePipeline) {
    auto* lens = m_Default->gameObject()->AddComponent<KOVA::Utilities::FramerigLensOffset>();
    m_Default->AddExtension(lens);
    lens->m_Offset.FieldOfView = 8.0f;
    lens->m_Offset.Dutch = 2.0f;
    // No camera service runs in this test, so the camera is made live by hand.
    m_Default->SetPriority(10);
    m_Brain->ManualUpdate(kCameraFrame);
    // The brain's state is the outcome of the pipeline: the camera's own 50 plus the offset of 8
    // gives 58. As the offset is not written back to m_Lens, it cannot pile up from one frame to
    // the next.
    EXPECT_FLOAT_EQ(m_Brain->CurrentCameraState().Lens.FieldOfView, 58.0f);
    EXPECT_FLOAT_EQ(m_Brain->CurrentCameraState().Lens.Dutch, 2.0f);
    EXPECT_FLOAT_EQ(m_Default->m_Lens.FieldOfView, 50.0f) << "the camera's own lens stays";
}

TEST_F(SandboxCameraTest, ShakesListenerAndPauseOfTheBaseService) {
    auto* source = Engine::GameObject::Create("Shake")->AddComponent<Engine::Rig::ImpulseSource>();
    source->m_ImpulseDefinition.m_AmplitudeGain = 1.0f;
    auto* listener = m_Main->gameObject()->AddComponent<Tamsel::Racing::AudioListenerHandler>();
    auto* base = Engine::GameObject::Create("Base")->AddComponent<BaseCameraService>();
    base->SetFramerigBrain(m_Brain);
    base->SetCameraShake(source);
    base->SetAudioListenerHandler(listener);
    base->Initialize();

    Engine::Rig::ImpulseDefinition strong;
    strong.m_AmplitudeGain = 3.0f;
    // The definition passed in serves this one impulse only. The call without an argument that
    // follows uses the source's own definition, which must have its gain of 1 again.
    base->TriggerCameraShake(strong);
    base->TriggerCameraShake();
    EXPECT_EQ(source->ImpulseCount(), 2u);
    EXPECT_FLOAT_EQ(source->m_ImpulseDefinition.m_AmplitudeGain, 1.0f) << "the source's own definition is back";
    base->ActivateAudioListener(true);
    EXPECT_EQ(listener->Priority(), 4);
    base->ActivateAudioListener(false);
    EXPECT_EQ(listener->Priority(), 1);

    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    // An override of 0 gives the rig no time to advance, while -1 means that no override is in
    // force. Resume has to bring the -1 back, or the cameras would stay frozen.
    EXPECT_FLOAT_EQ(Engine::Rig::CameraBrain::UniformDeltaTimeOverride(), 0.0f) << "the base service freezes the rig";
    pause.Resume();
    EXPECT_FLOAT_EQ(Engine::Rig::CameraBrain::UniformDeltaTimeOverride(), -1.0f);
    // The base service is cleaned up before the sandbox one starts. If it still listened to the
    // pause manager, it would set the override to 0 and spoil the next check.
    base->CleanUp();

    SandboxCameraService* sandbox = StartService();
    pause.Pause();
    EXPECT_FLOAT_EQ(Engine::Rig::CameraBrain::UniformDeltaTimeOverride(), -1.0f) << "the sandbox's cameras keep moving";
    EXPECT_FALSE(sandbox->IsHandlingPauseManager());
    pause.Resume();
    sandbox->CleanUp();
}

TEST_F(SandboxCameraTest, LowMemoryDevicesRenderTheMainCameraSmaller) {
    struct Case {
        float dpi;
        int width, height;
    };
    // The expected sizes follow from this resolution: 1000 × 600 at 0.5 gives 500 × 300, and at
    // 0.75 it gives 750 × 450.
    Engine::Screen::SetResolution(1000, 600);
    for (const Case& c : {Case{320.0f, 500, 300}, Case{160.0f, 750, 450}}) {
        SCOPED_TRACE(c.dpi);
        Engine::Screen::setDpi(c.dpi);
        // The cases stand on both sides of 300 dpi: 320 takes the stronger reduction and 160 the
        // milder one.
        EXPECT_FLOAT_EQ(KOVA::CameraDownScaler::Scale(), c.dpi >= 300.0f ? 0.5f : 0.75f) << "no configuration";
        // The flag is set before the service starts, because the scaler is added to the main
        // camera during that start.
        KOVA::Culling::LODHelper::SetIsLowEnd(true);
        SandboxCameraService* service = StartService();
        auto* scaler = m_Main->gameObject()->GetComponent<KOVA::CameraDownScaler>();
        ASSERT_NE(scaler, nullptr);
        ASSERT_NE(scaler->RenderTexture(), nullptr);
        EXPECT_EQ(scaler->RenderTexture()->width(), c.width);
        EXPECT_EQ(scaler->RenderTexture()->height(), c.height);
        service->CleanUp();
        // CleanUp leaves the scaler on the camera. It is destroyed here so that the next pass gets
        // a new one at its own scale, and so that the last check can expect none.
        Engine::Object::DestroyImmediate(scaler);
    }
    // The configuration's own scales, each for its kind of screen.
    Tamsel::Configurations::ConfigurationManager::Instance().MainConfiguration()->LoadFromJsonString(
        R"({"LowEndDownRes": 0.6, "LowEndRetinaDownRes": 0.4})");
    for (float dpi : {320.0f, 160.0f}) {
        Engine::Screen::setDpi(dpi);
        // LowEndRetinaDownRes applies from 300 dpi upwards and LowEndDownRes below it. The scale
        // is read statically, so no service has to run for it.
        EXPECT_FLOAT_EQ(KOVA::CameraDownScaler::Scale(), dpi >= 300.0f ? 0.4f : 0.6f) << dpi;
    }
    KOVA::Culling::LODHelper::SetIsLowEnd(false);
    StartService()->CleanUp();
    EXPECT_EQ(m_Main->gameObject()->GetComponent<KOVA::CameraDownScaler>(), nullptr) << "not on other devices";
}

TEST_F(SandboxCameraTest, TheArenasZonesTakeTheViewFromItsDefaultCamera) {
    // The arena's rig as the stadium's view turns it on: brain enabled, the cart stopped.
    Engine::SceneManager::LoadScene("SandboxTestArena");
    Frame();
    Engine::GameObject::Find("CameraCart")->GetComponent<Engine::Rig::DollyCart>()->setEnabled(false);
    auto* brain = Engine::GameObject::Find("GameplayCamera")->GetComponent<Engine::Rig::CameraBrain>();
    brain->setEnabled(true);
    Character* truck = HandBuiltTruck(eCharacterName::Trundax, {-2, 0, -6});
    Engine::GameObject* anchor = Engine::GameObject::Create("LookAt");
    anchor->transform()->SetParent(truck->transform(), false);
    truck->SetLookAtAnchor(anchor->transform());
    truck->Initialize(true, false);
    auto* characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
    // The locator now points at the character service made for this scene's truck. That has to
    // happen before InitializeServices, or the cameras would be set up with the fixture's truck.
    KOVA::Services::Locator::Set(characters);
    characters->SetCharactersInScene({truck});
    characters->Initialize();
    auto* handler = Engine::GameObject::Find("Services")->GetComponent<KOVA::SandboxServicesHandler>();
    handler->InitializeServices();
    // The scene brings its own camera service, started by the services handler, so it is fetched
    // from the locator and StartService is not used.
    auto* service = KOVA::Services::Locator::Get<SandboxCameraService>();
    ASSERT_NE(service, nullptr);
    service->ActivateAudioListener(true);
    EXPECT_EQ(
        Engine::GameObject::Find("GameplayCamera")->GetComponent<Tamsel::Racing::AudioListenerHandler>()->Priority(),
        BaseCameraService::ACTIVE_AUDIO_LISTENER_HANDER_PRIORITY);
    const auto live = [&](Engine::Vector3 at) {
        truck->transform()->setPosition(at);
        // Nothing here updates the brain by hand, unlike Step. Several frames give it time to pick
        // up the priorities that UpdateServices has set.
        for (int i = 0; i < 3; ++i) {
            Frame(kCameraFrame);
            handler->UpdateServices(kCameraFrame);
        }
        return brain->ActiveVirtualCamera() != nullptr ? brain->ActiveVirtualCamera()->gameObject()->name() : "";
    };
    EXPECT_EQ(live({-2, 0, -6}), "DefaultVirtualCamera");
    EXPECT_EQ(live({0, 0, 8}), "RampCamera");
    EXPECT_EQ(live({4, 0, 2}), "ObstacleCamera");
    // The slope is visited last on purpose. Once a priority zone has been entered, its camera
    // replaces the default one as the fallback, so an earlier visit would change what the other
    // positions show.
    EXPECT_EQ(live({-8, 0, 0}), "SlopeCamera") << "the priority zone";
    EXPECT_EQ(live({12, 0, -12}), "SlopeCamera") << "it keeps the view after the truck left every zone";
    handler->CleanUpServices();
}

TEST_F(SandboxCameraTest, TheFieldOfViewWidensUpToEightAtFullBoostAndNotWithoutBoost) {
    LoadArenaNavigation();
    struct Case {
        float boostIntensity;
        float settled;
    };
    // The first case travels at 6 + 6 = 12, the full boost, and should settle at the maximum
    // offset. The second triggers a boost of intensity 0, travels at the default 6 and should stay
    // at 0.
    for (const Case& c : {Case{6.0f, SandboxCameraService::MAX_FOV_OFFSET}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.boostIntensity);
        Character* truck = HandBuiltTruck(eCharacterName::Havrok, {-8, 0, -8});
        auto* agent = truck->gameObject()->AddComponent<Engine::NavMeshAgent>();
        auto* navigation = truck->gameObject()->AddComponent<KOVA::Characters::NavigationController>();
        navigation->SetAgent(agent);
        auto* speed = truck->gameObject()->AddComponent<KOVA::Characters::CharacterSpeedController>();
        auto stats = std::make_shared<KOVA::Characters::StatsModifiers>();
        stats->m_DefaultSpeed = 6.0f;
        stats->m_BoostIntensity = c.boostIntensity;
        // The boost lasts far longer than the 1.5 s measured, so it cannot run out before the
        // offset settles.
        stats->m_BoostDuration = 100.0f;
        speed->SetStatsModifiers(stats);
        truck->AddCharacterController(navigation);
        truck->AddCharacterController(speed);
        truck->Initialize(true, false);
        // The camera service follows the current character. Without this it would go on watching
        // the fixture's truck, which has no speed controller.
        KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>()->SetAsCurrentCharacter(truck);
        SandboxCameraService* service = StartService();
        service->ResetBrain();  // as the sandbox view does once the camera is on
        speed->TriggerBoost(false);
        float early = -1.0f;
        for (int i = 0; i < 90; ++i) {  // the boost's top speed, held for a second and a half
            Frame(kCameraFrame);
            // The velocity is written again after each Frame and before the service reads it, so
            // the agent's own simulation cannot change the speed being measured.
            agent->setVelocity({0, 0, 6.0f + c.boostIntensity});
            service->UpdateService(kCameraFrame);
            m_Brain->ManualUpdate(kCameraFrame);
            // i = 5 is the sixth frame, 6 / 60 = 0.1 s in, which is half of the 0.2 s easing.
            if (i == 5) early = service->CurrentFOVOffset();
        }
        // Eased in over 0.2 s: a tenth of a second in, about a quarter of the way.
        EXPECT_LE(early, c.settled * 0.4f);
        // For a maximum of 8 the early value must lie between 0.8 and 3.2, so an offset that jumps
        // straight to its end fails. Without boost the lower bound would be 0 and the strict
        // comparison could not hold, so it is left out.
        if (c.settled > 0.0f) {
            EXPECT_GT(early, c.settled * 0.1f);
        }
        EXPECT_NEAR(service->CurrentFOVOffset(), c.settled, 0.05f);
        KOVA::VirtualCameraHandler* handler = service->GetCameraHandler(m_Default);
        ASSERT_NE(handler, nullptr);
        EXPECT_FLOAT_EQ(handler->LensOffset()->m_Offset.FieldOfView, service->CurrentFOVOffset());
        service->CleanUp();
        Engine::Object::DestroyImmediate(service->gameObject());
        // The fixture's truck becomes current again, so the next pass starts from the state that
        // SetUp left.
        KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>()->SetAsCurrentCharacter(m_Truck);
    }
}

}  // namespace
