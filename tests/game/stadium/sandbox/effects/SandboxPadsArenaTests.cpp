// The pads arena as the game ships it: sound content whose objects pass
// their checks; a truck boosted by the one-way pad and launched by the jump
// ramp lands beyond it on the navigation mesh at its arrival speed; the tar
// patch marks it; the sign takes its colour on a private copy.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/motion/Director.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/behaviours/VehicleJumpPadBehaviour.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/effects/SandboxEffectsTypes.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "tests/game/stadium/sandbox/SandboxDrivingTruckSupport.h"

namespace PadsArenaTests {

using namespace CharacterTesting;
using Engine::GameObject;
using namespace KOVA::WorldObjects;
using eCarStatus = KOVA::Characters::CarStatusController::eCarStatus;

// Drives one truck through the shipped arena scene. SetUp prepares only the types and the
// navigation, so a test calls Load before it touches the truck, the handler or a world object. Run
// then moves time on, and the tests end with CleanUpServices to pair the InitializeServices in
// Load.
class PadsArenaTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Registration comes before the scene is read, be it by the content check or by Load.
        KOVA::RegisterSandboxEffectsTypes();
        LoadArenaNavigation();
    }
    /// The trucks' service and the current truck first, as the stadium has them, then the arena.
    void Load() {
        m_Characters = GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        m_CharactersAnchor = GameObject::Create("CharactersAnchor")->transform();
        m_Characters->SetCharactersAnchor(m_CharactersAnchor);
        KOVA::Services::Locator::Set(m_Characters);
        m_Truck = MakeDrivingTruck(m_CharactersAnchor, {-8, 0, -6});
        m_Characters->SetAsCurrentCharacter(m_Truck.Truck);
        // Additive loading keeps the characters and the truck made above beside the arena.
        Engine::SceneManager::LoadScene("SandboxPadsArena", Engine::LoadSceneMode::Additive);
        Frame();
        m_Handler = Engine::FindObjectOfType<KOVA::SandboxServicesHandler>();
        // gtest's ASSERT macros need a void function, so Load returns nothing and leaves its
        // results in the members.
        ASSERT_NE(m_Handler, nullptr);
        m_Handler->InitializeServices();
        Drive(m_Truck.Truck, 2);
    }
    // The lookup result is dereferenced at once, so the name must exist in the loaded scene.
    static WorldObject* Find(const char* name) { return GameObject::Find(name)->GetComponent<WorldObject>(); }
    /// Frames of the truck and of the arena's services.
    void Run(int frames) {
        // The truck moves first and the services see its new position in the same frame. At 1/60 s
        // a step, Run(20) is a third of a second.
        for (int i = 0; i < frames; ++i) {
            Drive(m_Truck.Truck, 1);
            m_Handler->UpdateServices(1.0f / 60.0f);
            m_Handler->LateUpdateServices(1.0f / 60.0f);
        }
    }

    KOVA::Characters::CharacterService* m_Characters = nullptr;
    Engine::Transform* m_CharactersAnchor = nullptr;
    DrivingTruck m_Truck;
    KOVA::SandboxServicesHandler* m_Handler = nullptr;
};

TEST_F(PadsArenaTest, TheArenaIsSoundContentAndItsObjectsPassTheirChecks) {
    // The document is checked by its content path before Load, so a content problem is reported
    // with its own text.
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/SandboxPadsArena");
    EXPECT_TRUE(report.ok()) << report.ToString();
    Load();
    for (const char* name :
         {"PadOneWay", "PadBothWays", "JumpRamp", "TarPatch", "PaintSign", "Fountain", "ShowStage"}) {
        // This has to be fatal, because Find below dereferences the object.
        ASSERT_NE(GameObject::Find(name), nullptr) << name;
        EXPECT_TRUE(Find(name)->IsInitialized()) << name;
        EXPECT_TRUE(WorldObjectValidator::Problems(*Find(name)).empty()) << name;
    }
    // The colour is on the child Board, not on the sign's root. Nothing triggers the sign here, so
    // Load alone must have painted it.
    auto* board =
        GameObject::Find("PaintSign")->transform()->Find("Board")->gameObject()->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(board->sharedMaterial()->color(), Engine::Color(0.9f, 0.2f, 0.6f, 1)) << "painted on activation";
    m_Handler->CleanUpServices();
}

TEST_F(PadsArenaTest, ABoostedTruckTakesTheRampAndLandsBeyondItAtItsArrivalSpeed) {
    // Opened before Load, so errors logged while the arena loads also reach the check at the end.
    Engine::ScopedLogCapture log;
    Load();
    Character* truck = m_Truck.Truck;
    // The hit is handed to the pad directly, with the truck as the only filled member, so the test
    // doesn't depend on steering onto the pad.
    Find("PadOneWay")->Context()->OnCollisionReceived({{nullptr, truck, {}}});
    ASSERT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST);
    // Gives the boost a third of a second to act before the arrival speed is measured.
    Run(20);
    // The behaviour is reached through the object's current state, so the ramp must already be in
    // the state that holds it.
    auto* ramp =
        Find("JumpRamp")->Context()->CurrentWorldObjectState()->GetWorldObjectBehavior<VehicleJumpPadBehaviour>();
    ASSERT_NE(ramp, nullptr);
    // Sampled before the ramp takes the truck, as the landing speed is compared with it.
    const float arrival = m_Truck.Parts.Agent->velocity().magnitude();
    ramp->OnWithinZone(m_Truck.Caster);
    EXPECT_TRUE(ramp->IsInBoost());
    float highest = 0.0f;
    bool played = false;
    // At most 240 frames, or 4 seconds. The played flag keeps the loop from ending before the
    // timeline has started: it leaves only once the timeline has been seen playing and then
    // stopped.
    for (int i = 0; i < 240; ++i) {
        Run(1);
        played = played || ramp->Timeline()->isPlaying();
        // Height counts only while the timeline plays, so the result belongs to the flight.
        if (ramp->Timeline()->isPlaying()) highest = std::max(highest, truck->transform()->position().y);
        if (played && !ramp->Timeline()->isPlaying()) break;
    }
    ASSERT_TRUE(played);
    EXPECT_EQ(ramp->Timeline()->playableAsset()->name(), "JumpBoost");
    EXPECT_GT(highest, 2.5f) << "the truck flew above the ramp";
    // After the flight the truck must hang under the anchor it was created with.
    EXPECT_EQ(truck->transform()->parent(), m_CharactersAnchor);
    // The truck started at z = -6, so passing 8 means it crossed the ramp's side of the arena.
    EXPECT_GT(truck->transform()->position().z, 8.0f) << "landed beyond the ramp";
    EXPECT_TRUE(m_Truck.Parts.Agent->isOnNavMesh());
    EXPECT_NEAR(m_Truck.Parts.Agent->velocity().magnitude(), arrival, 0.5f);

    Find("TarPatch")->Context()->OnWithinZone(m_Truck.Caster);
    EXPECT_EQ(m_Truck.Status->CurrentCarStatus(), eCarStatus::TAR);
    // Only entries of type Error fail the test; warnings are let through.
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    m_Handler->CleanUpServices();
}

}  // namespace PadsArenaTests
