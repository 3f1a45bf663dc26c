// The scene's effects service: the outline's colour by outstanding requests,
// the racing views' list, and the outline moved between the builder and UI
// views by the set-ups, none of it before initialisation.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/HighlightEffect.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Tamsel::Racing::VFXHandler;
using Tamsel::Racing::Rendering::Highlights::HighlightEffect;
using Tamsel::Racing::Rendering::PostProcess::PostProcessCamera;
using Tamsel::Racing::Tiers::TierManager;
using eRequest = VFXHandler::eHighlightRequestType;

class VFXHandlerTest : public EngineTesting::EngineTest {
protected:
    // The outline gets white as its default colour and red as its invalid one, so the tests can
    // read its state straight from the material's colour.
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        TierManager::SetHighlightEffectOn(true);
        vfx = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
        highlight = Engine::GameObject::Create("Outline")->AddComponent<HighlightEffect>();
        material = std::make_shared<Engine::Material>(HighlightEffect::SHADER_NAME);
        highlight->SetMaterial(material);
        highlight->SetColours(Color::white, Color::red);
        vfx->SetHighlightEffect(highlight);
    }
    void TearDown() override {
        // The tier override is static and would outlive the test. An empty optional withdraws the
        // forced value, which setting false would not do.
        TierManager::SetHighlightEffectOn(std::nullopt);
        EngineTest::TearDown();
    }

    // The camera is added first, so the post-process component joins an object that already has
    // one.
    static PostProcessCamera* View(const char* name) {
        Engine::GameObject* view = Engine::GameObject::Create(name);
        view->AddComponent<Engine::Camera>();
        return view->AddComponent<PostProcessCamera>();
    }

    VFXHandler* vfx = nullptr;
    HighlightEffect* highlight = nullptr;
    std::shared_ptr<Engine::Material> material;
};

TEST_F(VFXHandlerTest, TheOutlineStaysInvalidWhileAnyRequesterStillReportsAProblem) {
    // Requests are held by type. After these three calls two types are outstanding. Releasing
    // OVERLAP_DETECTION leaves one, so the call returns false and red stays; releasing
    // GARBAGE_ZONE leaves none, so it returns true and the outline turns white.
    vfx->SetHighlightInvalidColour(eRequest::OVERLAP_DETECTION);
    vfx->SetHighlightInvalidColour(eRequest::GARBAGE_ZONE);
    vfx->SetHighlightInvalidColour(eRequest::GARBAGE_ZONE);
    EXPECT_EQ(material->color(), Color::red);
    EXPECT_FALSE(vfx->SetHighlightDefaultColour(eRequest::OVERLAP_DETECTION, nullptr));
    EXPECT_EQ(material->color(), Color::red);
    EXPECT_TRUE(vfx->SetHighlightDefaultColour(eRequest::GARBAGE_ZONE, nullptr))
        << "a type recorded twice is held once";
    EXPECT_EQ(material->color(), Color::white);

    // NONE shows the invalid colour without recording anything.
    vfx->SetHighlightInvalidColour(eRequest::NONE);
    EXPECT_EQ(material->color(), Color::red);
    EXPECT_FALSE(vfx->IsHighlightInvalid(eRequest::NONE));
    // VEHICLE_COMPONENT was never recorded, yet releasing it succeeds: what counts is that no
    // request is outstanding afterwards. This is also how the red shown by NONE gets cleared.
    EXPECT_TRUE(vfx->SetHighlightDefaultColour(eRequest::VEHICLE_COMPONENT, nullptr));
    EXPECT_EQ(material->color(), Color::white);
}

TEST_F(VFXHandlerTest, RacingViewsAreListedOnce) {
    PostProcessCamera* first = View("Race1");
    PostProcessCamera* second = View("Race2");
    vfx->AddRacingCamera(first);
    vfx->AddRacingCamera(first);
    // Removing a view that was never listed must leave the others in place.
    vfx->RemoveRacingCamera(second);
    ASSERT_EQ(vfx->RacingCameras().size(), 1u);
    vfx->AddRacingCamera(second);
    // The first view was added twice, but a single removal is enough to drop it, leaving only the
    // second.
    vfx->RemoveRacingCamera(first);
    ASSERT_EQ(vfx->RacingCameras().size(), 1u);
    EXPECT_EQ(vfx->RacingCameras()[0].get(), second);
    // Register is given a missing view and Unregister a missing outline, so between them both
    // arguments are covered.
    EXPECT_THROW(VFXHandler::Register(nullptr, highlight), Tamsel::ArgumentNullException);
    EXPECT_THROW(VFXHandler::Unregister(first, nullptr), Tamsel::ArgumentNullException);
}

TEST_F(VFXHandlerTest, TheSetUpsMoveTheOutlineBetweenTheBuilderAndUIViewsOnlyOnceInitialised) {
    Tamsel::Cameras::CameraManager::Init();
    Engine::Camera* guiCamera = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(guiCamera, nullptr);
    // The component is put on the GUI camera before the service initialises, because the service
    // is expected to report exactly this one as its UI view afterwards.
    auto* ui = guiCamera->gameObject()->AddComponent<PostProcessCamera>();
    PostProcessCamera* builder = View("BuilderCamera");
    vfx->AddBuilderCamera(builder);
    // The same action value is looked up on both views, so the checks follow this one operation
    // and not just some operation being present.
    const auto outline = highlight->RenderImageAction();

    vfx->SetToBuilderMode();
    EXPECT_FALSE(highlight->IsInitialized()) << "ignored before initialisation";
    EXPECT_FALSE(builder->HasOperation(outline));

    auto skybox = std::make_shared<Engine::Material>("Skybox/6 Sided");
    // The skybox is handed over before initialisation and reaches the render settings through
    // Initialize.
    vfx->SetSkyboxMaterial(skybox);
    vfx->Initialize();
    EXPECT_EQ(vfx->UIPostProcessCamera(), ui);
    EXPECT_EQ(Engine::RenderSettings::skybox, skybox);

    // Going through the UI view first gives the switch to the builder something to undo, so the
    // checks below cover the removal as well as the addition.
    vfx->SetToUIMode();
    EXPECT_TRUE(ui->HasOperation(outline));
    vfx->SetToBuilderMode();
    EXPECT_TRUE(highlight->IsInitialized());
    EXPECT_TRUE(builder->HasOperation(outline));
    // An exact count shows that entering the builder mode adds the outline once and does not stack
    // it.
    EXPECT_EQ(builder->OperationCount(), 1);
    EXPECT_FALSE(ui->HasOperation(outline)) << "on the builder view only";

    // Racing mode takes the outline off the builder view and also switches that view's component
    // off.
    vfx->SetToRacingMode();
    EXPECT_FALSE(builder->HasOperation(outline));
    EXPECT_FALSE(builder->enabled());

    vfx->CleanUp();
    EXPECT_FALSE(highlight->IsInitialized());
}

}  // namespace
