// The props in the numbered stadium levels: every level but the onboarding
// one holds them, they read and set up without an error, the level lists
// them among its world objects, on the real simulation the stack stands and
// the barrel waits intact until a truck comes; the truck's sweep breaks the
// barrel in three hits and sends the star to the meter.
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/props/StackableRigidbodyController.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace {

using CharacterTesting::Character;
using KOVA::WorldObjects::WorldObject;

// Plays shipped level templates on the real physics and looks at their props by node name. Level
// creates the world-object service, instantiates a level and initializes its world objects;
// Seconds then drives engine frames and that service together. Level has to be called before
// Seconds, because it sets the service that Seconds updates. One test watches the props at rest in
// several levels, the other moves a hand-built truck through a barrel and a star and follows their
// states.
class StadiumLevelPropsTest : public CharacterTesting::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        RXN::RegisterStadiumModeTypes();
    }

    /// A level instantiated with its world objects set up in a world-object service.
    Engine::GameObject* Level(const std::string& key) {
        // Each call makes a new service and replaces the one in the locator. A test that loads
        // several levels has to take the old one down itself between them.
        m_Service = Engine::GameObject::Create("WorldObjects")->AddComponent<KOVA::WorldObjects::WorldObjectService>();
        KOVA::Services::Locator::Set(m_Service);
        m_Service->Initialize();
        Engine::GameObject* level =
            Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Stadium/Levels/" + key));
        // Null is handed on, so that the test can fail with its own assertion and the level's key.
        if (level == nullptr) return nullptr;
        // Only the world objects are set up, not the level as a whole. Empty entries in the list
        // are skipped.
        if (auto* stadiumLevel = level->GetComponent<RXN::MTStadiumLevel>())
            for (const auto& worldObject : stadiumLevel->WorldObjects())
                if (WorldObject* object = worldObject.get()) object->TryInitialize();
        return level;
    }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest whole frame, so that a product just under a whole
        // number doesn't lose one. For 0.6 s this gives 36 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            Frame();
            // The service is updated by hand after the engine frame, with the late update last,
            // and with the same sixtieth of a second in both.
            m_Service->UpdateService(1.0f / 60.0f);
            m_Service->LateUpdateService(1.0f / 60.0f);
        }
    }
    static std::string StateOf(const WorldObject* object) {
        // Expects an initialized object: there is no check for a missing current state.
        return object->Context()->CurrentWorldObjectState()->MachineStateID();
    }

    KOVA::WorldObjects::WorldObjectService* m_Service = nullptr;
};

TEST_F(StadiumLevelPropsTest, TheNumberedLevelsHoldThePropsStandingAndReady) {
    for (const char* key : {"MTStadium-Lvl1", "MTStadium-Lvl2", "MTStadium-Lvl10", "MTStadium-Ftux"}) {
        SCOPED_TRACE(key);
        const bool withProps = std::string(key) != "MTStadium-Ftux";
        // Opened before the level is loaded, so errors from reading the template are caught as
        // well as those from the two seconds of simulation.
        Engine::ScopedLogCapture log;
        Engine::GameObject* level = Level(key);
        ASSERT_NE(level, nullptr);
        Engine::Transform* props = level->transform()->Find("Props");
        // Works in both directions: the numbered levels must have the node, and the onboarding
        // level must not.
        ASSERT_EQ(props != nullptr, withProps);
        Seconds(2.0f);
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "")) << "the props read and set up cleanly";
        if (withProps) {
            std::size_t listed = 0;
            // Counts the level's listed objects that lie under the Props node, ignoring empty
            // entries. The check asks for at least eight, so a level may gain props without
            // breaking the test.
            for (const auto& worldObject : level->GetComponent<RXN::MTStadiumLevel>()->WorldObjects())
                listed += worldObject.get() != nullptr && worldObject->transform()->IsChildOf(props);
            EXPECT_GE(listed, 8u) << "the props' world objects are the level's";
            Engine::Transform* top = props->Find("Stack3");
            ASSERT_NE(top, nullptr);
            // After two seconds of simulation the third piece is still within 0.05 of its height.
            // Had a piece below it slipped, it would have dropped further. The next check shows
            // that its constraints aren't set, so the stack isn't being held in place by them.
            EXPECT_NEAR(top->localPosition().y, 2.0f, 0.05f) << "the stack stands";
            EXPECT_FALSE(top->GetComponent<RXN::WorldObjects::StackableRigidbodyController>()->AreConstraintsSet());
            const auto* barrel = props->Find("Barrel")->GetComponent<WorldObject>();
            ASSERT_TRUE(barrel->IsInitialized());
            EXPECT_EQ(StateOf(barrel), "INTACT");
        }
        // The level goes first, while its service is still registered, then the service is cleaned
        // up and destroyed, and the locator is emptied last. Immediate destruction leaves nothing
        // of this level in the scene when the next one loads.
        Engine::Object::DestroyImmediate(level);
        m_Service->CleanUp();
        Engine::Object::DestroyImmediate(m_Service->gameObject());
        KOVA::Services::Locator::Clear();
    }
}

TEST_F(StadiumLevelPropsTest, TheTrucksSweepBreaksTheBarrelInThreeHitsAndCollectsTheStar) {
    Engine::GameObject* level = Level("MTStadium-Lvl1");
    ASSERT_NE(level, nullptr);
    Engine::Transform* props = level->transform()->Find("Props");
    const auto* barrel = props->Find("Barrel")->GetComponent<WorldObject>();
    const auto* star = props->Find("Star")->GetComponent<WorldObject>();
    // Lets the props settle before the truck arrives.
    Seconds(0.5f);
    // A truck whose capsule sweeps along a line through a prop.
    Character* truck = HandBuiltTruck(CharacterTesting::eCharacterName::Trundax, {0, 0, 0});
    auto* capsule = truck->gameObject()->AddComponent<Engine::CapsuleCollider>();
    capsule->setCenter({0, 0.9f, 0});
    capsule->setRadius(0.5f);
    capsule->setDirection(2);
    auto* collisions = truck->gameObject()->AddComponent<KOVA::Characters::CollisionController>();
    collisions->SetCapsuleCollider(capsule);
    // The collision controller is added before the truck is initialized, so it is set up along
    // with it.
    truck->AddCharacterController(collisions);
    truck->Initialize(true, false);
    auto* characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
    KOVA::Services::Locator::Set(characters);
    characters->SetAsCurrentCharacter(truck);  // the props answer the current truck
    // Makes one pass along z. The first update lets the controller take in the start, 4 units
    // before the prop; the truck is then put 4 units behind it, and the second update sees a move
    // of 8 units. The cast covers that stretch, so the prop is hit although the truck never stands
    // in it.
    const auto sweepThrough = [&](const WorldObject* prop) {
        // Read anew for every pass, so the sweep still goes through a prop that has shifted.
        const Engine::Vector3 at = prop->transform()->position();
        truck->transform()->setPosition(at + Engine::Vector3(0, 0, -4));
        collisions->UpdateController(1.0f / 60.0f);
        truck->transform()->setPosition(at + Engine::Vector3(0, 0, 4));
        Frame();
        collisions->UpdateController(1.0f / 60.0f);
        collisions->DoCollisionCast();
    };
    // The first two hits must each fall back to INTACT once the hit's state has run out, and the
    // third must end in DESTROYED. The wait of 0.6 s leaves 0.2 s to spare after that state.
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        sweepThrough(barrel);
        Seconds(0.6f);  // the hit's state lasts 0.4 s
        EXPECT_EQ(StateOf(barrel), hit < 3 ? "INTACT" : "DESTROYED");
    }
    // The state alone doesn't show what the player sees, so the pieces are checked too: the stump
    // is visible and the whole barrel hidden.
    EXPECT_TRUE(props->Find("Barrel/Pieces/Stump")->gameObject()->activeSelf());
    EXPECT_FALSE(props->Find("Barrel/Pieces/Whole")->gameObject()->activeSelf());

    sweepThrough(star);
    // Checked before another frame runs, since the star moves on by itself when its flight is
    // over.
    EXPECT_EQ(StateOf(star), "COLLECTED") << "on its way to the meter";
    Seconds(1.5f);
    EXPECT_EQ(StateOf(star), "DONE");
    EXPECT_FALSE(props->Find("Star/Gem")->gameObject()->activeSelf()) << "hidden at the meter";
}

}  // namespace
