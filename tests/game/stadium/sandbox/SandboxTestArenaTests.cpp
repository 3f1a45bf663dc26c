// The sandbox's test arena as the game ships it: its layers, its world
// objects (a tapped crate breaks, a pad found by tag) driven by the scene's
// services handler, and its level-of-detail tower.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/culling/TamselLODGroup.h"
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using namespace KOVA::WorldObjects;

// The bare name is what the scene manager loads. The content check takes the document's path
// instead, with its folder in front.
constexpr const char* kArena = "SandboxTestArena";

class SandboxTestArenaTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before any test loads the arena, whose objects carry sandbox components.
        KOVA::RegisterSandboxTypes();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    }
};

TEST_F(SandboxTestArenaTest, TheArenaIsSoundContentWithGroundAndAnObstacle) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/SandboxTestArena");
    EXPECT_TRUE(report.ok()) << report.ToString();
    Engine::SceneManager::LoadScene(kArena);
    Frame();
    Engine::Vector3 ground;
    EXPECT_TRUE(KOVA::Utilities::FollowTerrainHelper::GetOnTerrainFreePosition({-5, 5, -5}, ground, 1, 20));
    // The obstacle covers this spot, so the call returns false, yet it still writes the point it
    // hit. The height check that follows relies on that.
    EXPECT_FALSE(KOVA::Utilities::FollowTerrainHelper::GetOnTerrainFreePosition({4, 5, 0}, ground, 1, 20));
    EXPECT_NEAR(ground.y, 2.0f, 1e-3f) << "the obstacle's top";
    EXPECT_GT(KOVA::Utilities::FollowTerrainHelper::GetOnTerrainPosition({-8, 5, 0}, 1, 20).y, 0.5f) << "the slope";
    EXPECT_GT(KOVA::Utilities::FollowTerrainHelper::GetOnTerrainPosition({0, 5, 9}, 1, 20).y, 0.3f) << "the ramp";
}

TEST_F(SandboxTestArenaTest, TheArenasWorldObjectsRunUnderItsServices) {
    // Opened before the scene loads, so that errors from loading, starting the services, the tap
    // and the updates all reach the check near the end.
    Engine::ScopedLogCapture log;
    Engine::SceneManager::LoadScene(kArena);
    Frame();
    // The culling groups watch the gameplay camera through the camera manager.
    Tamsel::Cameras::CameraManager::Init();
    // Done before the services start, so the camera can already be found by name then. The
    // visibility check at the end of the test needs it as well.
    Tamsel::Cameras::CameraManager::Instance()->RegisterCamera(
        "GameplayCamera", GameObject::Find("GameplayCamera")->GetComponent<Engine::Camera>(), false);
    auto* handler = Engine::FindObjectOfType<KOVA::SandboxServicesHandler>();
    ASSERT_NE(handler, nullptr);
    handler->InitializeServices();
    Frame();
    // The test puts no service into the locator itself, so this lookup depends on
    // InitializeServices having run.
    auto* service = KOVA::Services::Locator::Get<WorldObjectService>();
    ASSERT_NE(service, nullptr);

    WorldObject* crate = GameObject::Find("Crate")->GetComponent<WorldObject>();
    WorldObject* pad = GameObject::Find("Pad")->GetComponent<WorldObject>();
    EXPECT_TRUE(crate->IsInitialized());
    EXPECT_TRUE(pad->IsInitialized());
    EXPECT_TRUE(WorldObjectValidator::Problems(*crate).empty());
    // The tag is looked up through the service, so the count shows that the scene's objects were
    // registered there as well as initialised.
    EXPECT_EQ(service->GetWorldObjectsWithTag(eWorldObjectTag::MT_STADIUM_WO).size(), 2u);
    EXPECT_EQ(crate->Context()->CurrentState()->StateId, "IDLE");

    // Calls the receiver directly, with no touch or ray cast involved. The state changes within
    // this call: the next line reads BROKEN before any update has run.
    crate->GetWorldObjectTouchReceiver()->HandleTouchTapped();
    EXPECT_EQ(crate->Context()->CurrentState()->StateId, "BROKEN");
    // One update and one late update run with the crate already broken, so errors raised in that
    // state are caught by the loop below too.
    handler->UpdateServices(1.0f / 60.0f);
    handler->LateUpdateServices(1.0f / 60.0f);
    // Reads the log before the clean-up, so messages logged by CleanUpServices are not part of
    // this check.
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    EXPECT_TRUE(crate->IsVisibleOnScreen(true)) << "the gameplay camera sees the crate";
    handler->CleanUpServices();
    // The crate object outlives the clean-up: the services release it but do not destroy it at
    // once, so it can still be asked.
    EXPECT_TRUE(crate->HasCleanedUp());
}

TEST_F(SandboxTestArenaTest, TheTowersTransitionsMoveTowardsItsFarLevelOnALowEndDevice) {
    // The setting is static and not tied to the tower, so it is in place before Initialize works
    // out the transitions.
    KOVA::Culling::LODHelper::SetIsLowEnd(true);
    Engine::SceneManager::LoadScene(kArena);
    Frame();
    GameObject* tower = GameObject::Find("LODTower");
    ASSERT_NE(tower, nullptr);
    // Initialised directly, without the services handler. The adjusted heights end up in the
    // engine's LODGroup on the same object, which is read next.
    tower->GetComponent<KOVA::Culling::TamselLODGroup>()->Initialize();
    const auto& lods = tower->GetComponent<Engine::LODGroup>()->GetLODs();
    ASSERT_EQ(lods.size(), 2u);
    // The heights are fractions of the screen's height and fall from the near level to the far
    // one, so the order of the entries matters.
    EXPECT_FLOAT_EQ(lods[0].screenRelativeTransitionHeight, 0.75f);
    EXPECT_FLOAT_EQ(lods[1].screenRelativeTransitionHeight, 0.26f);
}

}  // namespace
