// The test arena's wired objects as the game ships them: a barrel that
// breaks on the third hit with shakes and comes back after its timer, a
// banner that greets only the first visit of the app run, a lever that breaks
// the tagged crate, a beacon the truck is sent to, a carrier's cargo on its
// hook and a garage that drives the truck into its bay.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/rig/ImpulseSource.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/behaviours/NavigateToBehaviour.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace TestArenaBehaviourTests {

using namespace CharacterTesting;
using Engine::GameObject;
using namespace KOVA::WorldObjects;

constexpr float kFrame = 1.0f / 60.0f;

class ArenaBehaviourTest : public CharacterTest {
protected:
    /// Loads the arena, with a current truck, and starts its services.
    void Load() {
        Engine::SceneManager::LoadScene("SandboxTestArena");
        Frame();
        // The culling groups watch the gameplay camera through the camera manager.
        Tamsel::Cameras::CameraManager::Init();
        Tamsel::Cameras::CameraManager::Instance()->UnregisterCamera("GameplayCamera");  // the last load's
        Tamsel::Cameras::CameraManager::Instance()->RegisterCamera(
            "GameplayCamera", GameObject::Find("GameplayCamera")->GetComponent<Engine::Camera>(), false);
        m_Characters = GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        KOVA::Services::Locator::Set(m_Characters);
        m_Truck = HandBuiltTruck(eCharacterName::Trundax, {-8, 0, -8});
        m_Truck->Initialize(true, false);
        m_Characters->SetAsCurrentCharacter(m_Truck);
        m_Handler = Engine::FindObjectOfType<KOVA::SandboxServicesHandler>();
        ASSERT_NE(m_Handler, nullptr);
        m_Handler->InitializeServices();
        Frame();
    }
    static WorldObject* Find(const char* name) { return GameObject::Find(name)->GetComponent<WorldObject>(); }
    /// A node under a root of the arena, active or not.
    static GameObject* Node(const char* root, const char* path) {
        return GameObject::Find(root)->transform()->Find(path)->gameObject();
    }
    static std::string StateOf(const WorldObject* worldObject) {
        return worldObject->Context()->CurrentWorldObjectState()->MachineStateID();
    }
    CollisionDatas Hit() const { return {{nullptr, m_Truck, {}}}; }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            m_Handler->UpdateServices(kFrame);
            m_Handler->LateUpdateServices(kFrame);
        }
    }

    KOVA::Characters::CharacterService* m_Characters = nullptr;
    Character* m_Truck = nullptr;
    KOVA::SandboxServicesHandler* m_Handler = nullptr;
};

TEST_F(ArenaBehaviourTest, TheWiredObjectsRunAsAuthored) {
    Engine::ScopedLogCapture log;
    Load();
    for (const char* name : {"Barrel", "Banner", "Lever", "Beacon", "Carrier", "Garage"})
        EXPECT_TRUE(WorldObjectValidator::Problems(*Find(name)).empty()) << name;

    WorldObject* barrel = Find("Barrel");
    auto* shake = Node("CameraRig", "Shake")->GetComponent<Engine::Rig::ImpulseSource>();
    for (int hit = 0; hit < 3; ++hit) barrel->Context()->OnCollisionReceived(Hit());
    EXPECT_EQ(StateOf(barrel), "SMASHED");
    EXPECT_EQ(shake->ImpulseCount(), 2u) << "a shake for each hit short of the third";
    EXPECT_FALSE(Node("Barrel", "Visual")->activeSelf());
    Run(2.1f);
    EXPECT_EQ(StateOf(barrel), "IDLE") << "the timer puts it back";
    EXPECT_TRUE(Node("Barrel", "Visual")->activeSelf());

    EXPECT_TRUE(Node("Banner", "FirstVisit")->activeSelf());
    EXPECT_FALSE(Node("Banner", "Again")->activeSelf());

    WorldObject* crate = Find("Crate");
    Find("Lever")->Context()->OnCollisionReceived(Hit());
    EXPECT_EQ(StateOf(crate), "BROKEN") << "found by its tag";
    EXPECT_EQ(StateOf(Find("Lever")), "PULLED");

    auto* beacon = Find("Beacon")->GetBehaviour<NavigateToBehaviour>();
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->NavigateToPosition(), Node("Beacon", "Arrival")->transform()->position());

    Find("Garage")->Context()->OnCollisionReceived(Hit());
    Run(1.1f);
    EXPECT_EQ(m_Truck->transform()->position(), Node("Garage", "Bay")->transform()->position())
        << "the bump drove the truck into the bay";

    Engine::Transform* cargo = Node("Carrier", "Hook/Cargo")->transform();
    EXPECT_EQ(cargo->localPosition(), Engine::Vector3(0, -1, 0));
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    m_Handler->CleanUpServices();
}

TEST_F(ArenaBehaviourTest, TheBannerGreetsOnlyTheFirstVisitOfTheRun) {
    Load();
    m_Handler->CleanUpServices();
    KOVA::Services::Locator::Clear();
    Load();  // the scene again, in the same app run
    EXPECT_FALSE(Node("Banner", "FirstVisit")->activeSelf());
    EXPECT_TRUE(Node("Banner", "Again")->activeSelf());
    m_Handler->CleanUpServices();
}

}  // namespace TestArenaBehaviourTests
