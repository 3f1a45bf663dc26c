// The scene's lights: the race path's custom light (last match, priority 1
// or more) with its skybox a frame later and cancelled at clean-up, the
// defaults without one, the shadow distance and the specular globals.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/framework/definitions/CustomStageLightScriptable.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IValidRacePath.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/SpecularLightHandler.h"
#include "game/rendering/SpecularLightSource.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/StageLightManager.h"
#include "game/rendering/TierSetting.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Drives a StageLightManager through a fake race path: a test fills ids, fires updated, then reads
// the result from the engine light, the render and quality settings or the shader globals. The
// fixture puts the path into RacingServices before it makes the manager. Each Initialize here is
// paired with a CleanUp, because the settings it changes are global and its handler sits on the
// path's event. Light and skybox changes take frames, so tests advance the engine between the
// event and the check.
class TestValidRacePath : public IValidRacePath {
public:
    std::vector<std::string> ValidRacePathItemIDs() const override { return ids; }
    Tamsel::Event<>& OnRaceConfigurationUpdated() override { return updated; }

    std::vector<std::string> ids;
    Tamsel::Event<> updated;
};

std::shared_ptr<CustomStageLightScriptable> CustomLight(int priority, std::vector<std::string> ids, float intensity,
                                                        Engine::Color colour) {
    // Every call makes its own skybox material, so comparing pointers is enough to tell whose
    // skybox is in the render settings.
    auto light = std::make_shared<CustomStageLightScriptable>();
    light->_priority = priority;
    light->_gridObjectIds = std::move(ids);
    light->_intensity = intensity;
    light->_lightColor = colour;
    light->_skyBoxMaterial = std::make_shared<Engine::Material>("Skybox/6 Sided");
    return light;
}

class StageLightManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        path = std::make_shared<TestValidRacePath>();
        RacingServices::Set<IValidRacePath>(path);
        Engine::GameObject* lightObject = Engine::GameObject::Create("InGameLight");
        engineLight = lightObject->AddComponent<Engine::Light>();
        // These values differ from those of the custom lights below. They are set before SetLight,
        // and the first test expects exactly them back once no custom light matches.
        engineLight->intensity = 1.1f;
        engineLight->color = Engine::Color(1.0f, 0.9f, 0.8f, 1.0f);
        inGame = lightObject->AddComponent<StageLight>();
        inGame->SetLight(engineLight);
        manager = Engine::GameObject::Create("Lights")->AddComponent<StageLightManager>();
        manager->SetLights(inGame, nullptr);
        sceneSkybox = std::make_shared<Engine::Material>("Skybox/6 Sided");
    }
    void TearDown() override {
        // The skybox is static and would outlive the fixture, so it is cleared here before the
        // next test compares against it.
        Engine::RenderSettings::skybox = nullptr;
        EngineTest::TearDown();
    }

    std::shared_ptr<TestValidRacePath> path;
    Engine::Light* engineLight = nullptr;
    StageLight* inGame = nullptr;
    StageLightManager* manager = nullptr;
    std::shared_ptr<Engine::Material> sceneSkybox;
};

TEST_F(StageLightManagerTest, TheLastMatchOfALightWithPriorityWinsAndItsSkyboxFollowsAFrameLater) {
    const auto first = CustomLight(2, {"RampPiece"}, 0.5f, Engine::Color(1, 0, 0, 1));
    const auto second = CustomLight(1, {"LoopPiece"}, 0.7f, Engine::Color(0, 1, 0, 1));
    const auto never = CustomLight(0, {"LoopPiece"}, 0.1f, Engine::Color(0, 0, 1, 1));
    // With the path set below, first and second both match. Second wins because it comes later in
    // the list, although its priority of 1 is lower than 2: priority only admits a light and does
    // not rank it. The third matches LoopPiece and stands last, but its priority of 0 rules it
    // out.
    manager->CustomStageLights() = {first, second, never};
    manager->Initialize(sceneSkybox);
    path->ids = {"RampPiece", "LoopPiece", "StraightPiece"};
    path->updated.Invoke();
    EXPECT_NE(Engine::RenderSettings::skybox, second->SkyboxMaterial()) << "the skybox waits a frame";
    // Seventy frames outlast both the skybox delay and the change of intensity and colour, so the
    // checks below read end values.
    Frames(70);
    EXPECT_EQ(Engine::RenderSettings::skybox, second->SkyboxMaterial());
    EXPECT_FLOAT_EQ(engineLight->intensity, 0.7f);
    EXPECT_EQ(inGame->LightColor(), Engine::Color(0, 1, 0, 1));

    path->ids = {"StraightPiece"};
    path->updated.Invoke();
    EXPECT_EQ(Engine::RenderSettings::skybox, sceneSkybox) << "without a match the scene's skybox returns at once";
    // The skybox needed no frame to come back, but the light's intensity and colour are read only
    // after they have had time to return.
    Frames(70);
    EXPECT_FLOAT_EQ(engineLight->intensity, 1.1f);
    EXPECT_EQ(inGame->LightColor(), Engine::Color(1.0f, 0.9f, 0.8f, 1.0f));
    manager->CleanUp();
}

TEST_F(StageLightManagerTest, CleanUpCancelsTheSkyboxSwapAndStopsFollowingThePath) {
    const auto custom = CustomLight(1, {"RampPiece"}, 0.5f, Engine::Color(1, 0, 0, 1));
    manager->CustomStageLights() = {custom};
    manager->Initialize(sceneSkybox);
    path->ids = {"RampPiece"};
    path->updated.Invoke();
    // CleanUp falls between the event and the frame in which the skybox would be swapped. The
    // three frames after it would let a swap that was still pending show itself.
    manager->CleanUp();
    Frames(3);
    EXPECT_NE(Engine::RenderSettings::skybox, custom->SkyboxMaterial());
    // An empty event proves that the manager took its handler off the path, which lives on
    // independently of it.
    EXPECT_TRUE(path->updated.Empty());
}

TEST_F(StageLightManagerTest, TheShadowDistanceIsTheSceneOwnAboveZeroElseTheProjectDefault) {
    // Zero is the boundary and falls on the default's side along with negative values; only 25 is
    // used as it stands.
    for (const float distance : {-1.0f, 0.0f, 25.0f}) {
        SCOPED_TRACE(distance);
        manager->SetShadowDistance(distance);
        manager->Initialize();
        EXPECT_FLOAT_EQ(Engine::QualitySettings::shadowDistance(),
                        distance > 0.0f ? distance : Tiers::ProjectQuality::DefaultShadowDistance);
        manager->CleanUp();
        // Only the round with 25 proves the restoring, since in the other two the default was
        // already in force.
        EXPECT_FLOAT_EQ(Engine::QualitySettings::shadowDistance(), Tiers::ProjectQuality::DefaultShadowDistance);
    }
}

TEST_F(StageLightManagerTest, TheSpecularLightsArePublishedAndReset) {
    Engine::Transform* light2 = Engine::GameObject::Create("Specular2")->transform();
    // A yaw of 90 degrees turns the forward axis (0, 0, 1) into (1, 0, 0), which gives the x of 1
    // and z of 0 expected below.
    light2->setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Engine::Transform* light3 = Engine::GameObject::Create("Specular3")->transform();
    manager->SetSpecularTransforms(light2, light3);
    manager->Initialize();
    const Engine::Vector4 direction = Engine::Shader::GetGlobalVector("_SpecularLight2");
    EXPECT_NEAR(direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(direction.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(direction.w, 0.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_SpecularLight3Intensity"), 1.0f);
    StageLightManager::SetSpecularLight(static_cast<StageLightManager::eSpecularLightIndex>(7), {1, 0, 0}, 5.0f,
                                        Engine::Color::black);
    // The reset is static and runs while the manager is still initialised. It has to bring the
    // third light's intensity from 1 down to 0.
    StageLightManager::ResetGlobalValues();
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_SpecularLight2Intensity"), 0.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_SpecularLight3Intensity"), 0.0f);
    manager->CleanUp();
}

TEST_F(StageLightManagerTest, ASpecularRigPublishesItsSourcesEveryFrameAndSwaysItsAnchor) {
    Engine::GameObject* rig = Engine::GameObject::Create("SpecularRig");
    // The rig stays inactive while it is put together, so that the handler first wakes with its
    // source and its anchor in place.
    rig->SetActive(false);
    Engine::Transform* fixed = Engine::GameObject::Create("Fix", rig->transform())->transform();
    // A pitch of 90 degrees points the forward axis straight down, hence the direction's y of -1
    // below.
    fixed->setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* source = fixed->gameObject()->AddComponent<SpecularLightSource>();
    source->Set(StageLightManager::eSpecularLightIndex::FIX_LIGHT, fixed, 0.4f, Engine::Color::red);
    auto* handler = rig->AddComponent<SpecularLightHandler>();
    handler->AddLightSource(source);
    handler->SetAnimationAnchor(rig->transform());
    rig->SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_FixLightIntensity"), 0.4f);
    EXPECT_EQ(Engine::Shader::GetGlobalColor("_FixLightColor"), Engine::Color::red);
    EXPECT_NEAR(Engine::Shader::GetGlobalVector("_FixLightDirection").y, -1.0f, 1e-5f);

    // Half the five-second sweep takes the anchor to +15 degrees.
    Frames(150, 2.5f / 150.0f);
    // The 150 frames add up to 2.5 seconds, and the single Frame before them adds its own step;
    // the half degree of tolerance absorbs that.
    EXPECT_NEAR(rig->transform()->localEulerAngles().y, 15.0f, 0.5f);
}

}  // namespace
