// The playable scenes as the game ships them take the device tier's mesh
// levels into their stage's level-of-detail template when they open: the
// builder the builder-mode levels, the race the racing levels; without a
// tier manager the template stays as the scene has it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/RaceSceneView.h"
#include "game/stage/Stage.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tier = LODSetting::TrackDefinition;

class TierMeshLevelsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }

    /// A tier manager over the shipped matrices, at benchmark level 1.
    void WakeTierManager() {
        Tamsel::Saving::SaveManager::Instance()->Save(Tiers::TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY, 1, true);
        Engine::GameObject* object = Engine::GameObject::Create("TierManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<Tiers::TierManager>();
        manager->SetMatrices(
            Engine::Content::LoadAsset<Tiers::TierMatrixBenchmark>("DataAssets/Tiers/BenchmarkTierMatrix"),
            Engine::Content::LoadAsset<Tiers::TierMatrix>("DataAssets/Tiers/LowMemoryTierMatrix"));
        object->SetActive(true);
    }

    /// The level-of-detail template of the stage of the view the flow opens with `view`.
    LODSetting* Open(const char* view) {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", view);
        flow.Launch();
        Frames(3);
        auto* scene = dynamic_cast<GameSceneView*>(flow.CurrentView());
        if (scene == nullptr || scene->GetStage() == nullptr) return nullptr;
        return scene->GetStage()->GetLODSetting();
    }
};

TEST_F(TierMeshLevelsTest, EachSceneTakesItsTiersMeshLevels) {
    struct Case {
        const char* view;
        std::vector<float> heights;
        std::vector<Tier> tiers;
    };
    for (const Case& c : {Case{"BUILDER_SCENE", {0.4f, 0.1f, 0.02f}, {Tier::High, Tier::Mid, Tier::Low}},
                          Case{"GAME_SCENE", {0.5f, 0.15f, 0.03f}, {Tier::High, Tier::Mid, Tier::Low}}}) {
        SCOPED_TRACE(c.view);
        if (Tiers::TierManager::IsInstanceNull()) WakeTierManager();
        ASSERT_EQ(Tiers::TierManager::CurrentTier(), 1);
        LODSetting* levels = Open(c.view);
        ASSERT_NE(levels, nullptr) << "the scene's stage has its template";
        EXPECT_EQ(levels->Levels(), c.heights);
        EXPECT_EQ(levels->LODLevels(), c.tiers);
        FlowManager::Instance()->TriggerAction("CLOSE");
        Frames(3);
    }
}

TEST_F(TierMeshLevelsTest, WithoutATierTheTemplateKeepsItsLevels) {
    ASSERT_TRUE(Tiers::TierManager::IsInstanceNull());
    LODSetting* levels = Open("GAME_SCENE");
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->Levels().empty());
    EXPECT_TRUE(levels->LODLevels().empty());
    EXPECT_NE(dynamic_cast<RaceSceneView*>(FlowManager::Instance()->CurrentView()), nullptr);
}

}  // namespace
