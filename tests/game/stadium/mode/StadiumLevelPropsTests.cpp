// The props in the numbered stadium levels: every level but the onboarding
// one holds them, they read and set up without an error, the level lists
// them among its world objects, and on the real simulation the stack stands
// and the barrel waits intact until a truck comes.
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/mode/MTStadiumLevel.h"
#include "game/stadium/mode/StadiumModeTypes.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/props/StackableRigidbodyController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using KOVA::WorldObjects::WorldObject;

// Loads stadium levels from their templates, one after another, and lets each run on the real
// physics before looking at its props. Each level gets its own world object service, which is
// registered before the level is created, updated along with the frames, and destroyed after the
// level. The onboarding level goes through the same steps but must have no props.
class StadiumLevelPropsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RXN::RegisterStadiumModeTypes();
        // A fatal failure here makes the test framework skip the test body, so no level runs on
        // the wrong physics settings.
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    }
    void TearDown() override {
        // Also covers a test that a failed ASSERT ends early, before the loop's own clearing is
        // reached.
        KOVA::Services::Locator::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(StadiumLevelPropsTest, TheNumberedLevelsHoldThePropsStandingAndReady) {
    for (const char* key : {"MTStadium-Lvl1", "MTStadium-Lvl2", "MTStadium-Lvl10", "MTStadium-Ftux"}) {
        SCOPED_TRACE(key);
        const bool withProps = std::string(key) != "MTStadium-Ftux";
        auto* service =
            Engine::GameObject::Create("WorldObjects")->AddComponent<KOVA::WorldObjects::WorldObjectService>();
        KOVA::Services::Locator::Set(service);
        service->Initialize();
        // Capturing starts before the template is loaded, so errors from reading, setup and the
        // simulated frames all count.
        Engine::ScopedLogCapture log;
        Engine::GameObject* level =
            Engine::Instantiate(Engine::Content::LoadTemplate(std::string("Templates/Stadium/Levels/") + key));
        ASSERT_NE(level, nullptr);
        Engine::Transform* props = level->transform()->Find("Props");
        ASSERT_EQ(props != nullptr, withProps);
        auto* stadiumLevel = level->GetComponent<RXN::MTStadiumLevel>();
        ASSERT_NE(stadiumLevel, nullptr);
        for (const auto& worldObject : stadiumLevel->WorldObjects())
            if (WorldObject* object = worldObject.get()) object->TryInitialize();
        // 120 frames at 1/60 s give the stack two seconds in which to fall. The service is updated
        // after each engine frame, with its late update last.
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            service->UpdateService(1.0f / 60.0f);
            service->LateUpdateService(1.0f / 60.0f);
        }
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "")) << "the props read and set up cleanly";
        if (withProps) {
            std::size_t listed = 0;
            // Each entry adds 0 or 1. The null test comes first because the later terms
            // dereference the entry, and world objects outside "Props" add nothing.
            for (const auto& worldObject : stadiumLevel->WorldObjects())
                listed += worldObject.get() != nullptr && props->gameObject() != nullptr &&
                          worldObject->transform()->IsChildOf(props);
            EXPECT_GE(listed, 8u) << "the props' world objects are the level's";
            Engine::Transform* top = props->Find("Stack3");
            ASSERT_NE(top, nullptr);
            // The height is local to "Props". A top piece that slid off or sank by more than 0.05
            // would fail here.
            EXPECT_NEAR(top->localPosition().y, 2.0f, 0.05f) << "the stack stands";
            EXPECT_FALSE(top->GetComponent<RXN::WorldObjects::StackableRigidbodyController>()->AreConstraintsSet());
            const auto* barrel = props->Find("Barrel")->GetComponent<WorldObject>();
            ASSERT_TRUE(barrel->IsInitialized());
            EXPECT_EQ(barrel->Context()->CurrentWorldObjectState()->MachineStateID(), "INTACT");
        }
        // The level goes first, while its service still exists. The locator is cleared last, so
        // the next key starts with a fresh service.
        Engine::Object::DestroyImmediate(level);
        service->CleanUp();
        Engine::Object::DestroyImmediate(service->gameObject());
        KOVA::Services::Locator::Clear();
    }
}

}  // namespace
