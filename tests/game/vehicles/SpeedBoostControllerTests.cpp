// The car's boost visuals: the intensity from the stats' multiplier, the
// intensity sequence sampled into the flames and the wind mesh, the boost
// messages (started, the remaining share, ended) and the rocket's outro or
// its forced hide at the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/SpeedBoostCarVFX.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Type = eVehiclePowerupPickupType;

// Builds a car with the controller, its intensity curves, a wind mesh and a rocket with intro and
// outro, and records the boost events sent, so that a test can check both the visuals and the
// messages after each call.
class SpeedBoostControllerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterVehicleTypes();
        root = Engine::GameObject::Create("Car");
        boost = root->AddComponent<SpeedBoostController>();
        const auto sequence = Engine::SequenceAsset::LoadAsset("Sequences/Vehicles/BoostIntensity");
        // A fatal failure here leaves the pointers below unset, but GoogleTest then skips the test
        // body and still runs TearDown.
        ASSERT_NE(sequence, nullptr);
        auto* curves = Engine::GameObject::Create("Intensity", root->transform())->AddComponent<Engine::Director>();
        curves->setPlayOnAwake(false);
        curves->setPlayableAsset(sequence);
        curves->Bind("Intensity", root);
        boost->m_IntensityCurves = curves;
        auto* wind = Engine::GameObject::Create("WindMesh", root->transform());
        auto mesh = std::make_shared<Engine::Mesh>();
        // The first test looks for this name with "Copy" added on the effect's mesh.
        mesh->setName("Wind");
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        wind->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        vfx = wind->AddComponent<SpeedBoostCarVFX>();
        vfx->m_WindMesh = wind->GetComponent<Engine::MeshFilter>();
        boost->m_SpeedBoostVFX = vfx;
        // Both rocket directors share the intensity sequence, as the tests only ask whether they
        // are playing. Play on awake is off, so a playing director was started by the controller.
        for (auto* director : {&intro, &outro}) {
            *director = Engine::GameObject::Create("Rocket", root->transform())->AddComponent<Engine::Director>();
            (*director)->setPlayOnAwake(false);
            (*director)->setPlayableAsset(sequence);
        }
        boost->m_RocketIntroTimeline = intro;
        boost->m_RocketOutroTimeline = outro;
        rocket = Engine::GameObject::Create("RocketContainer", root->transform());
        boost->m_RocketContainer = rocket;
        vfx->Initialize(nullptr);
        // The handler is bound to this fixture, so it must be gone before the fixture is
        // destroyed; TearDown sees to that.
        Utilities::GameEventDispatcher::AddEventHandler<BoostEvent>({this, &SpeedBoostControllerTest::Hear});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::ClearAllHandlers();
        EngineTest::TearDown();
    }
    // Keeps the keys in order of arrival, repeats included, but takes the value from update events
    // alone.
    void Hear(BoostEvent& boostEvent) {
        keys.push_back(boostEvent.Key());
        if (boostEvent.Key() == BoostEvent::BOOST_UPDATE) lastUpdate = boostEvent.m_UpdateValue;
    }

    Engine::GameObject* root = nullptr;
    SpeedBoostController* boost = nullptr;
    SpeedBoostCarVFX* vfx = nullptr;
    Engine::Director* intro = nullptr;
    Engine::Director* outro = nullptr;
    Engine::GameObject* rocket = nullptr;
    std::vector<std::string> keys;
    // Starts outside the 0 to 1 range of the remaining share, so a first update that never arrives
    // can't pass for a real one.
    float lastUpdate = -1.0f;
};

TEST_F(SpeedBoostControllerTest, TheMultiplierSetsTheIntensityTheSampledValuesAndTheRemainingShare) {
    struct Case {
        float multiplier, ratio, intensity, update;
    };
    // Intensity here is (multiplier - 1) / 1.5: 1.75 gives 0.5 and 1.3 gives 0.2. The update is 1
    // minus the ratio held within 0 and 1, so 1.3 reports 0 and -0.5 reports 1.
    const Case cases[] = {{1.75f, 0.25f, 0.5f, 0.75f}, {2.5f, 1.3f, 1.0f, 0.0f}, {1.3f, -0.5f, 0.2f, 1.0f}};
    // One controller runs through all the cases without dropping back to 1, which is why a single
    // start is expected at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        EXPECT_FLOAT_EQ(boost->Intensity(c.multiplier), c.intensity);
        boost->OnBoostStatUpdated(c.multiplier, c.ratio);
        EXPECT_TRUE(boost->IsInBoost());
        EXPECT_FLOAT_EQ(lastUpdate, c.update);
        EXPECT_NEAR(boost->m_FlamesIntensity, c.intensity, 1e-4f) << "the sequence sampled at the intensity";
        // At intensity 0.5 this expects a multiplier of 1.1, and the wind's vertex alpha below
        // comes to 0.4.
        EXPECT_NEAR(boost->m_FOVMultiplier, 1.0f + 0.2f * c.intensity, 1e-4f);
        EXPECT_TRUE(boost->HasStartedFlameParticles());
        EXPECT_TRUE(vfx->m_WindMesh.get()->gameObject()->activeSelf());
        for (const Engine::Color& colour : vfx->VertexColors()) EXPECT_NEAR(colour.a, 0.8f * c.intensity, 1e-4f);
    }
    EXPECT_FLOAT_EQ(boost->Intensity(1.0f), 0.0f);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string(BoostEvent::BOOST_STARTED)), 1) << "one start";
    EXPECT_EQ(vfx->m_WindMesh.get()->sharedMesh()->name(), "WindCopy");
}

TEST_F(SpeedBoostControllerTest, AFallToNoBoostEndsItAndAFallToLessOnlyUpdates) {
    boost->OnBoostStatUpdated(1.0f, 0.0f);
    EXPECT_TRUE(keys.empty()) << "no boost, nothing to say";
    boost->OnBoostStatUpdated(1.5f, 0.1f);
    boost->OnBoostStatUpdated(1.2f, 0.5f);
    EXPECT_TRUE(boost->IsInBoost());
    // The first call above 1 sends the start and then an update; the fall from 1.5 to 1.2 adds
    // just one more update.
    EXPECT_EQ(keys, (std::vector<std::string>{"BoostStarted", "BoostUpdate", "BoostUpdate"}));
    boost->OnBoostStatUpdated(1.0f, 1.0f);
    EXPECT_FALSE(boost->IsInBoost());
    EXPECT_EQ(keys.back(), "BoostEnded");
    EXPECT_FALSE(boost->HasStartedFlameParticles()) << "the sequence at 0 puts the flames out";
    EXPECT_FALSE(vfx->m_WindMesh.get()->gameObject()->activeSelf());
}

TEST_F(SpeedBoostControllerTest, ARocketEndedAtTheFinishHidesAtOnceAndOneThatRunsOutPlaysItsOutro) {
    // Both passes use the same car, so the rocket hidden by the first has to be shown again for
    // the second.
    for (const bool atTheFinish : {true, false}) {
        SCOPED_TRACE(atTheFinish ? "at the finish" : "run out");
        rocket->SetActive(true);
        // Set before the multiplier rises, so the boost already counts as a rocket when it starts.
        boost->SetCurrentBoostType(Type::ROCKET);
        boost->OnBoostStatUpdated(2.0f, 0.0f);
        EXPECT_TRUE(intro->isPlaying());
        EXPECT_FALSE(boost->HasStartedFlameParticles()) << "a rocket has no exhaust flames";
        if (atTheFinish)
            boost->ResetVehicleState();
        else
            boost->OnBoostStatUpdated(1.0f, 1.0f);
        EXPECT_FALSE(intro->isPlaying());
        EXPECT_EQ(outro->isPlaying(), !atTheFinish);
        // A rocket that runs out is still visible at this point, because its outro has only begun.
        EXPECT_EQ(rocket->activeSelf(), !atTheFinish);
        // Either ending puts the type back to NITRO, so each pass has to choose ROCKET anew.
        EXPECT_EQ(boost->CurrentBoostType(), Type::NITRO);
        // 90 frames of 1/60 s make 1.5 s, by which time the outro must have stopped.
        for (int frame = 0; frame < 90; ++frame) boost->UpdateBoost(1.0f / 60.0f);
        EXPECT_FALSE(outro->isPlaying()) << "the outro runs once";
    }
}

}  // namespace
