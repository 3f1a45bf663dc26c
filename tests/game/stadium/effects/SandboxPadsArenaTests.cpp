// The pads arena as the game ships it: sound content whose objects pass
// their checks; a truck boosted by the one-way pad into the jump ramp's
// entrance lands beyond it on the navigation mesh at its arrival speed; the
// tar patch marks it; the sign takes its colour on a private copy. A tap on
// the ramp sends a standing truck in: it flies, lands with its wheels on the
// terrain beyond and shoves the box standing there through the physics step.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/motion/Director.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/behaviours/VehicleJumpPadBehaviour.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "tests/game/stadium/sandbox/SandboxDrivingTruckSupport.h"

namespace PadsArenaTests {

using namespace CharacterTesting;
using Engine::GameObject;
using namespace KOVA::WorldObjects;
using eCarStatus = KOVA::Characters::CarStatusController::eCarStatus;

class PadsArenaTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        KOVA::RegisterSandboxEffectsTypes();
    }
    /// The trucks' service first, as the stadium has it, then the arena (whose
    /// navigation joins on its first frame), then the current truck on it.
    void Load() {
        m_Characters = GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        m_CharactersAnchor = GameObject::Create("CharactersAnchor")->transform();
        m_Characters->SetCharactersAnchor(m_CharactersAnchor);
        KOVA::Services::Locator::Set(m_Characters);
        Engine::SceneManager::LoadScene("SandboxPadsArena", Engine::LoadSceneMode::Additive);
        Frame();
        m_Handler = Engine::FindObjectOfType<KOVA::SandboxServicesHandler>();
        ASSERT_NE(m_Handler, nullptr);
        m_Handler->InitializeServices();
        m_Truck = MakeDrivingTruck(m_CharactersAnchor, {-8, 0, -6});
        // A sensor the size of the truck, so the ramp's entrance is entered by driving into it.
        m_Truck.Caster->SetZoneRadius(kSensorRadius);
        m_Characters->SetAsCurrentCharacter(m_Truck.Truck);
        Drive(m_Truck.Truck, 2);
    }
    static constexpr float kSensorRadius = 2.0f;

    static WorldObject* Find(const char* name) { return GameObject::Find(name)->GetComponent<WorldObject>(); }
    /// Frames of the truck and of the arena's services.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Drive(m_Truck.Truck, 1);
            m_Handler->UpdateServices(1.0f / 60.0f);
            m_Handler->LateUpdateServices(1.0f / 60.0f);
        }
    }

    VehicleJumpPadBehaviour* Ramp() const {
        return Find("JumpRamp")
            ->Context()
            ->CurrentWorldObjectState()
            ->GetWorldObjectBehavior<VehicleJumpPadBehaviour>();
    }
    /// Frames until the ramp's sequence has played and stopped (at most `frames`);
    /// the truck's highest point while it played.
    float RunJump(int frames = 360) {
        float highest = 0.0f;
        bool played = false;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            const bool playing = Ramp()->Timeline()->isPlaying();
            played = played || playing;
            if (playing) highest = std::max(highest, m_Truck.Truck->transform()->position().y);
            if (played && !playing) break;
        }
        EXPECT_TRUE(played) << "the jump played";
        return highest;
    }

    KOVA::Characters::CharacterService* m_Characters = nullptr;
    Engine::Transform* m_CharactersAnchor = nullptr;
    DrivingTruck m_Truck;
    KOVA::SandboxServicesHandler* m_Handler = nullptr;
};

TEST_F(PadsArenaTest, TheArenaIsSoundContentAndItsObjectsPassTheirChecks) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/SandboxPadsArena");
    EXPECT_TRUE(report.ok()) << report.ToString();
    Load();
    for (const char* name :
         {"PadOneWay", "PadBothWays", "JumpRamp", "TarPatch", "PaintSign", "Fountain", "ShowStage"}) {
        ASSERT_NE(GameObject::Find(name), nullptr) << name;
        EXPECT_TRUE(Find(name)->IsInitialized()) << name;
        EXPECT_TRUE(WorldObjectValidator::Problems(*Find(name)).empty()) << name;
    }
    auto* board =
        GameObject::Find("PaintSign")->transform()->Find("Board")->gameObject()->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(board->sharedMaterial()->color(), Engine::Color(0.9f, 0.2f, 0.6f, 1)) << "painted on activation";
    m_Handler->CleanUpServices();
}

TEST_F(PadsArenaTest, ABoostedTruckTakesTheRampAndLandsBeyondItAtItsArrivalSpeed) {
    Engine::ScopedLogCapture log;
    Load();
    Character* truck = m_Truck.Truck;
    Run(10);
    ASSERT_FALSE(Ramp()->Timeline()->isPlaying()) << "a truck short of the entrance stays on the ground";
    Find("PadOneWay")->Context()->OnCollisionReceived({{nullptr, truck, {}}});
    ASSERT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST);
    const float highest = RunJump();
    VehicleJumpPadBehaviour* ramp = Ramp();
    EXPECT_TRUE(ramp->IsInBoost()) << "it drove into the entrance boosting";
    EXPECT_GT(ramp->PreSpeed(), 1.0f);
    EXPECT_EQ(ramp->Timeline()->playableAsset()->name(), "JumpBoost");
    EXPECT_FLOAT_EQ(ramp->Timeline()->speed(), 1.0f);
    EXPECT_GT(highest, 2.5f) << "the truck flew above the ramp";
    EXPECT_EQ(truck->transform()->parent(), m_CharactersAnchor);
    EXPECT_GT(truck->transform()->position().z, 8.0f) << "landed beyond the ramp";
    EXPECT_TRUE(m_Truck.Parts.Agent->isOnNavMesh());
    EXPECT_NEAR(m_Truck.Parts.Agent->velocity().magnitude(), ramp->PreSpeed(), 0.5f);

    Find("TarPatch")->Context()->OnWithinZone(m_Truck.Caster);
    EXPECT_EQ(m_Truck.Status->CurrentCarStatus(), eCarStatus::TAR);
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    m_Handler->CleanUpServices();
}

TEST_F(PadsArenaTest, ATapOnTheRampSendsTheTruckInAndItLandsOnTheTerrainShovingTheBoxThere) {
    Engine::ScopedLogCapture log;
    Load();
    Character* truck = m_Truck.Truck;
    // The truck's kinematic body and its four wheels' cast points.
    auto* capsule = truck->gameObject()->AddComponent<Engine::CapsuleCollider>();
    capsule->setCenter({0, 0.9f, 0});
    capsule->setRadius(0.9f);
    capsule->setHeight(2.0f);
    capsule->setDirection(2);
    truck->gameObject()->AddComponent<Engine::Rigidbody>()->setIsKinematic(true);
    std::vector<Engine::Transform*> wheels;
    for (const Engine::Vector3 at : {Engine::Vector3{-0.8f, 0, 1.2f}, Engine::Vector3{0.8f, 0, 1.2f},
                                     Engine::Vector3{-0.8f, 0, -1.2f}, Engine::Vector3{0.8f, 0, -1.2f}}) {
        Engine::Transform* wheel = GameObject::Create("Wheel")->transform();
        wheel->SetParent(truck->transform(), false);
        wheel->setLocalPosition(at);
        wheels.push_back(wheel);
    }
    // A box standing in the landing area, just beyond where the truck comes down.
    GameObject* box = GameObject::Create("Box");
    box->transform()->setPosition({-8, 0.5f, 9.2f});
    box->AddComponent<Engine::BoxCollider>();
    auto* body = box->AddComponent<Engine::Rigidbody>();
    body->setMass(1.0f);
    Run(30);  // the box settles; the truck stands
    ASSERT_FALSE(Ramp()->Timeline()->isPlaying());
    const Engine::Vector3 rest = body->position();

    Find("JumpRamp")->Context()->OnTouchTapped();
    int frames = 0;
    while (!Ramp()->IsPulling() && frames++ < 120) Run(1);
    ASSERT_TRUE(Ramp()->IsPulling()) << "the truck drove into the entrance and is pulled onto the anchor";
    EXPECT_FALSE(m_Truck.Parts.Agent->enabled());
    const float arrival = Ramp()->PreSpeed();
    EXPECT_GT(arrival, 0.5f) << "it arrived driving";
    EXPECT_FALSE(Ramp()->IsInBoost());
    const float highest = RunJump();
    EXPECT_EQ(Ramp()->Timeline()->playableAsset()->name(), "JumpNormal");
    EXPECT_FLOAT_EQ(Ramp()->Timeline()->speed(), 0.8f);
    EXPECT_GE(highest, 2.4f);

    // Landed: each wheel's ground cast finds the terrain beyond the ramp right under it.
    for (Engine::Transform* wheel : wheels) {
        const Engine::Vector3 ground =
            KOVA::Utilities::FollowTerrainHelper::GetOnTerrainPosition(wheel->position(), 1.0f, 3.0f);
        EXPECT_LE(std::abs(wheel->position().y - ground.y), 0.1f + 1e-5f) << "the wheel stands on the terrain";
        EXPECT_GT(ground.z, 1.5f) << "beyond the ramp's end";
    }
    EXPECT_TRUE(m_Truck.Parts.Agent->isOnNavMesh());
    EXPECT_NEAR(m_Truck.Parts.Agent->velocity().magnitude(), arrival, 0.05f) << "it drives on at its arrival speed";
    Run(90);
    EXPECT_GT(body->position().z, rest.z + 0.5f) << "the truck's body shoved the box along";
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    m_Handler->CleanUpServices();
}

}  // namespace PadsArenaTests
