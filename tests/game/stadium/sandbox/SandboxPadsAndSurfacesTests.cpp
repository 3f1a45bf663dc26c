// Boost pads, jump ramps and surfaces acting on a truck on the arena's baked
// navigation mesh: the pad's direction test, re-boosts and refusals, its
// running light; the ramp's pull onto its anchor, its jump sequence and the
// hand-back; tar marking a truck.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/stadium/sandbox/behaviours/BoostPadBehaviour.h"
#include "game/stadium/sandbox/behaviours/SurfaceBehaviour.h"
#include "game/stadium/sandbox/behaviours/VehicleJumpPadBehaviour.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "tests/game/stadium/sandbox/SandboxDrivingTruckSupport.h"

namespace PadsAndSurfacesTests {

using namespace CharacterTesting;
using namespace KOVA::Characters;
using KOVA::WorldObjects::BoostPadBehaviour;
using KOVA::WorldObjects::SurfaceBehaviour;
using KOVA::WorldObjects::VehicleJumpPadBehaviour;
using eCarStatus = CarStatusController::eCarStatus;

// Drives a truck over boost pads, jump ramps and surfaces by calling their collision and zone
// handlers directly instead of waiting for physics contacts. PadsTest loads the navigation mesh
// and registers the character service first, because the trucks stand on the one and the pads find
// the current truck through the other. A test then makes a truck, makes and initialises the pad,
// ramp or surface, calls a handler and drives the truck on frame by frame. The fixture's pointers
// to truck parts belong to the truck made last.
constexpr float kFrame = 1.0f / 60.0f;

class PadsTest : public CharacterTest {
protected:
    // The mesh is loaded before any truck is made, since a truck's agent has to be placed on it.
    // The service gets its anchor before it is registered.
    void SetUp() override {
        CharacterTest::SetUp();
        LoadArenaNavigation();
        m_Service = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
        m_Anchor = Engine::GameObject::Create("CharactersAnchor")->transform();
        m_Service->SetCharactersAnchor(m_Anchor);
        KOVA::Services::Locator::Set(m_Service);
    }
    void TearDown() override {
        // Clears pauses before the base fixture goes down, so that a test that stopped between
        // Pause and Resume does not hold up the next one.
        if (!Tamsel::Pausing::PauseManager::IsInstanceNull()) Tamsel::Pausing::PauseManager::Instance().Clear();
        CharacterTest::TearDown();
    }

    /// The current truck on the arena floor under the characters' anchor, idle, with its agent placed.
    Character* Truck(Engine::Vector3 position = {-8, 0, -8}, float yaw = 0.0f) {
        // Replaces the part pointers below with those of the new truck. After a test destroys a
        // truck they must not be used until this has run again.
        const DrivingTruck made = MakeDrivingTruck(m_Anchor, position, yaw);
        m_Agent = made.Parts.Agent;
        m_Body = made.Parts.Body;
        m_Status = made.Status;
        m_Tar = made.Tar;
        m_Caster = made.Caster;
        m_Service->SetAsCurrentCharacter(made.Truck);
        Drive(made.Truck, 2);
        return made.Truck;
    }

    /// A pad facing +z at the point, its collider on.
    BoostPadBehaviour* Pad(Engine::Vector3 position, bool bidirectional = false) {
        Engine::GameObject* node = Engine::GameObject::Create("Pad");
        node->transform()->setPosition(position);
        auto* pad = node->AddComponent<BoostPadBehaviour>();
        // The collider and the direction setting are in place before Initialize. The pad switches
        // this collider off while its boost runs.
        pad->SetPadCollider(node->AddComponent<Engine::BoxCollider>());
        pad->SetIsBidirectional(bidirectional);
        pad->Initialize(nullptr);
        return pad;
    }
    // Null when the truck has no such state or when it is of another class.
    CharacterBoostState* Boost(Character* truck) {
        return dynamic_cast<CharacterBoostState*>(
            truck->GetCharacterContext()->GetState(eCharacterStateID::BOOST.Value()));
    }

    CharacterService* m_Service = nullptr;
    Engine::Transform* m_Anchor = nullptr;
    Engine::NavMeshAgent* m_Agent = nullptr;
    LocalTransformController* m_Body = nullptr;
    CarStatusController* m_Status = nullptr;
    Engine::ParticleSystem* m_Tar = nullptr;
    ZoneDetectionCasterController* m_Caster = nullptr;
};

TEST_F(PadsTest, APadBoostsByTheDirectionTestAndTurnsItsAnimator) {
    struct Case {
        const char* name;
        bool bidirectional;
        float truckYaw;  // the pad faces +z
        bool boosts;
        float animatorYaw;
    };
    // Truck and pad stand at the same point, so only the heading decides. At yaw 0 the truck looks
    // along the pad and is boosted; at 180 it looks against it, and only a bidirectional pad
    // boosts it, with the animator turned by 180 as well.
    for (const Case& c :
         {Case{"one way, driven along", false, 0, true, 0}, Case{"one way, driven backwards", false, 180, false, 0},
          Case{"bidirectional, driven backwards", true, 180, true, 180}}) {
        SCOPED_TRACE(c.name);
        Character* truck = Truck({-8, 0, -8}, c.truckYaw);
        BoostPadBehaviour* pad = Pad({-8, 0, -8}, c.bidirectional);
        Engine::GameObject* visual = Engine::GameObject::Create("Visual");
        visual->transform()->SetParent(pad->transform(), false);
        visual->AddComponent<Engine::Animator>();
        pad->OnNewVisualLoaded(visual);
        // The collision passed in is empty: the pad acts on the service's current truck, not on
        // something read from the contact.
        pad->OnCollisionReceived({});
        EXPECT_EQ(truck->CurrentStateID() == eCharacterStateID::BOOST, c.boosts);
        EXPECT_EQ(pad->PadCollider()->enabled(), !c.boosts) << "off only while it boosts";
        if (c.boosts) {
            EXPECT_NEAR(visual->transform()->localEulerAngles().y, c.animatorYaw, 0.5f);
        }
        if (c.bidirectional) {
            EXPECT_NEAR(pad->OppositeDirectionEulerAngle()->eulerAngles().y, 180.0f, 0.5f);
        }
        // Destroyed at once, not at the end of a frame, so the next case starts without this truck
        // and pad at the same spot.
        Engine::Object::DestroyImmediate(truck->gameObject());
        Engine::Object::DestroyImmediate(pad->gameObject());
    }
}

TEST_F(PadsTest, TheSamePadWhileBoostingDoesNothingAndAnotherReboosts) {
    Character* truck = Truck();
    BoostPadBehaviour* first = Pad({-8, 0, -8});
    BoostPadBehaviour* second = Pad({-8, 0, -6});
    first->OnCollisionReceived({});
    CharacterBoostState* boost = Boost(truck);
    ASSERT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST);
    // Uses up part of the boost, 20 frames or a third of a second, so that a restarted timer would
    // show more time than is left now.
    Drive(truck, 20);
    const float left = boost->BoostTimer().TimeLeft();
    first->OnCollisionReceived({});
    // No frame runs between the two readings, so they must be equal and not just close.
    EXPECT_FLOAT_EQ(boost->BoostTimer().TimeLeft(), left) << "the same pad does not restart the boost";
    second->OnCollisionReceived({});
    EXPECT_GT(boost->BoostTimer().TimeLeft(), left);
    EXPECT_EQ(boost->CurrentBoostPad(), second);
    // The boost has changed hands: the first pad is live again, and the second is off for as long
    // as it is the boosting one.
    EXPECT_TRUE(first->PadCollider()->enabled());
    EXPECT_FALSE(second->PadCollider()->enabled());
}

TEST_F(PadsTest, ARefusedBoostLeavesThePadLive) {
    Character* truck = Truck();
    // Set directly on the context to bring the truck into a state that does not lead to BOOST. A
    // pad that switched its collider off before knowing the outcome would stay dead after this.
    truck->GetCharacterContext()->SetState(eCharacterStateID::MOVE_BY_OTHER.Value());  // no way to BOOST
    BoostPadBehaviour* pad = Pad({-8, 0, -8});
    pad->OnCollisionReceived({});
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVE_BY_OTHER);
    EXPECT_TRUE(pad->PadCollider()->enabled()) << "the pad must work on the next pass";

    m_Agent->setEnabled(false);  // off the mesh: no boost either
    // Back in IDLE, from which a boost is normally possible, so the disabled agent is the only
    // thing left to refuse it.
    truck->GetCharacterContext()->SetState(eCharacterStateID::IDLE.Value());
    pad->OnCollisionReceived({});
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE);
}

TEST_F(PadsTest, TheRunningLightGoesOutAndBackWithPausesAndHoldsInTheGlobalPause) {
    Engine::GameObject* node = Engine::GameObject::Create("Pad");
    auto* pad = node->AddComponent<BoostPadBehaviour>();
    pad->SetIsBidirectional(true);
    std::vector<Engine::MeshRenderer*> lights;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* light = Engine::GameObject::Create("Light" + std::to_string(i));
        light->transform()->SetParent(node->transform(), false);
        lights.push_back(light->AddComponent<Engine::MeshRenderer>());
        // The order of adding is the order of running: LitLight gives the index in this list, or
        // -1 while none is lit.
        pad->AddRendererToLightUp(lights.back());
    }
    Engine::GameObject* glow = Engine::GameObject::Create("Glow");
    pad->SetLightUpObject(glow);
    pad->Initialize(nullptr);
    // The glow has to be hidden from the start, as no light is lit until the first pause has
    // passed.
    EXPECT_FALSE(glow->activeSelf());

    // Steps of 0.05 s: each change of the lit light, as (step, light).
    std::vector<std::pair<int, int>> changes;
    int lit = -1;
    for (int step = 1; step <= 36; ++step) {
        pad->UpdateBehaviour(0.05f);
        // Assigns lit inside the call, so one line both records the change and remembers it for
        // the next comparison.
        if (pad->LitLight() != lit) changes.emplace_back(step, lit = pad->LitLight());
        if (lit >= 0) {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(lights[i]->enabled(), i != lit) << "the glow replaces its light";
            // The single glow object is moved under whichever light is lit, while that light's own
            // renderer is off.
            EXPECT_EQ(glow->transform()->parent(), lights[lit]->transform());
        }
    }
    // Each light lasts two steps, 0.1 s, and each dark pause ten steps, 0.5 s. Out: 0, 1, 2 from
    // steps 2, 4 and 6, dark at 8. Back: 2, 1, 0 from steps 18, 20 and 22, dark at 24. The next
    // run out begins at 34, a full cycle of 32 steps later.
    const std::vector<std::pair<int, int>> expected = {{2, 0},  {4, 1},  {6, 2},   {8, -1}, {18, 2},
                                                       {20, 1}, {22, 0}, {24, -1}, {34, 0}, {36, 1}};
    EXPECT_EQ(changes, expected);

    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    // Light 1 came on at step 36 and would give way after two more steps. Ten steps pass here, so
    // only the pause can keep it lit.
    for (int step = 0; step < 10; ++step) pad->UpdateBehaviour(0.05f);
    EXPECT_EQ(pad->LitLight(), 1) << "held while the game is paused";
    pause.Resume();
    pad->CleanUp();
}

// Built on PadsTest because the boosted arrival needs a boost pad as well as a ramp.
class JumpPadTest : public PadsTest {
protected:
    /// A ramp at (0, 0, 0) whose anchor is 3 units along the truck's way, with a
    /// director over a sequence that lifts the anchor and signals take-off and landing.
    VehicleJumpPadBehaviour* Ramp() {
        Engine::GameObject* node = Engine::GameObject::Create("Ramp");
        m_Ramp = node->AddComponent<VehicleJumpPadBehaviour>();
        Engine::GameObject* entrance = Engine::GameObject::Create("Entrance");
        entrance->transform()->SetParent(node->transform(), false);
        m_Ramp->SetEntranceCollider(entrance->AddComponent<Engine::BoxCollider>());
        Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
        anchor->transform()->SetParent(node->transform(), false);
        anchor->transform()->setLocalPosition({-8, 0, -5});
        m_Ramp->SetCharacterAnchor(anchor->transform());
        m_Director = node->AddComponent<Engine::Director>();
        m_Director->setPlayOnAwake(false);
        // The director has to stop by itself at the end: that stop is what RunJump waits for and
        // what comes before the truck is handed back.
        m_Director->setExtrapolationMode(Engine::DirectorWrapMode::None);
        m_Ramp->SetTimeline(m_Director);
        m_Ramp->SetNormalTimeline(Sequence("Normal"));
        m_Ramp->SetBoostTimeline(Sequence("Boost"));
        m_Ramp->SetEndCharacterState("MOVING");
        m_Smoke = Engine::GameObject::Create("Smoke")->AddComponent<Engine::ParticleSystem>();
        m_Ramp->AddSmokeLandingParticles(m_Smoke);
        // Comes after the colliders, anchor, director, both sequences and the smoke are set. The
        // end state can still be changed later, as the first jump test does.
        m_Ramp->Initialize(nullptr);
        return m_Ramp;
    }
    // The signal names must match the ones the ramp listens for. The landing signal at 1.0 lies
    // before the end at 1.2, so it is reached before the director stops.
    std::shared_ptr<Engine::SequenceAsset> Sequence(const char* name) {
        auto asset = std::make_shared<Engine::SequenceAsset>(name);
        auto& signals = asset->AddTrack<Engine::SignalTrack>("Signals");
        signals.AddMarker(0.1f, "PlayJumpRampSFX");
        signals.AddMarker(1.0f, "TriggerRampEndFX");
        asset->setFixedDuration(1.2);
        return asset;
    }
    /// Frames until the director stops after playing (at most `frames`); how many ran.
    int RunJump(Character* truck, int frames = 600) {
        // During the pull the director is not playing yet. Without this flag the loop would take
        // that for the end of the jump and return after the first frame.
        bool played = false;
        for (int i = 0; i < frames; ++i) {
            Drive(truck, 1);
            played = played || m_Director->isPlaying();
            if (played && !m_Director->isPlaying()) return i + 1;
        }
        // Reached when no jump ended in time; the checks after the call then show what is missing.
        return frames;
    }

    VehicleJumpPadBehaviour* m_Ramp = nullptr;
    Engine::Director* m_Director = nullptr;
    Engine::ParticleSystem* m_Smoke = nullptr;
};

TEST_F(JumpPadTest, FromStandstillThePullTakesOneSecondThenTheNormalJumpRunsAndHandsTheTruckBack) {
    Character* truck = Truck();
    Ramp();
    m_Ramp->SetEndCharacterState("MOVE_BY_OTHER");
    // Entering the zone hands the truck to the ramp at once: the entrance goes off, the agent is
    // disabled so that it does not steer against the pull, and the truck hangs under the ramp's
    // anchor.
    m_Ramp->OnWithinZone(m_Caster);
    EXPECT_FALSE(m_Ramp->EntranceCollider()->gameObject()->activeSelf()) << "the entrance is off during the jump";
    EXPECT_FALSE(m_Agent->enabled());
    EXPECT_EQ(truck->transform()->parent(), m_Ramp->CharacterAnchor());
    EXPECT_FLOAT_EQ(m_Ramp->MoveToDuration(), 1.0f);
    // The pull lasts 60 frames. It is checked at 59 and at 61, so rounding in the added frame
    // times cannot tip the result.
    Drive(truck, 59);
    EXPECT_TRUE(m_Ramp->IsPulling());
    Drive(truck, 2);
    EXPECT_FALSE(m_Ramp->IsPulling());
    EXPECT_LT(truck->transform()->localPosition().magnitude(), 1e-3f) << "on the anchor";
    EXPECT_TRUE(m_Director->isPlaying());
    EXPECT_EQ(m_Director->playableAsset()->name(), "Normal");
    // At speed 0.8 the sequence of 1.2 s takes 1.5 s, about 90 frames, well within RunJump's limit
    // of 600.
    EXPECT_FLOAT_EQ(m_Director->speed(), 0.8f);

    RunJump(truck);
    EXPECT_TRUE(m_Smoke->isPlaying()) << "the landing signal played the smoke";
    // The hand-back reverses the start: parent, agent and entrance are as before, and only the
    // truck's state differs, being the ramp's end state.
    EXPECT_EQ(truck->transform()->parent(), m_Anchor) << "back under the characters' anchor";
    EXPECT_TRUE(m_Agent->enabled());
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVE_BY_OTHER) << "its end state";
    EXPECT_TRUE(m_Ramp->EntranceCollider()->gameObject()->activeSelf());
}

TEST_F(JumpPadTest, AFastBoostedArrivalPullsQuickerPlaysTheBoostJumpAndDrivesOnAtItsSpeed) {
    Character* truck = Truck({-8, 0, -9});
    Ramp();
    BoostPadBehaviour* pad = Pad({-8, 0, -9});
    pad->OnCollisionReceived({});
    // Gives the boost a third of a second to build up speed; the ramp's pull and the later drive
    // both depend on it.
    Drive(truck, 20);
    ASSERT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST);
    // Read before the zone is entered, because the ramp takes the agent over there and the speed
    // could no longer be measured.
    const float arrival = m_Agent->velocity().magnitude();
    ASSERT_GT(arrival, 1.0f);
    m_Ramp->OnWithinZone(m_Caster);
    EXPECT_TRUE(m_Ramp->IsInBoost());
    EXPECT_FLOAT_EQ(m_Ramp->PreSpeed(), arrival);
    // Shorter than the one second from a standstill, yet above zero, so the truck is still pulled
    // and does not jump onto the anchor.
    EXPECT_LT(m_Ramp->MoveToDuration(), 1.0f);
    EXPECT_GT(m_Ramp->MoveToDuration(), 0.0f);
    RunJump(truck);
    EXPECT_EQ(m_Director->playableAsset()->name(), "Boost");
    EXPECT_FLOAT_EQ(m_Director->speed(), 1.0f);
    EXPECT_NEAR(m_Agent->velocity().magnitude(), arrival, 1e-3f) << "it drives on at its arrival speed";
    // With an arrival speed of 6, for example, the target lies 6 units ahead. One more frame moves
    // the truck by 6 / 60 = 0.1, which is the slack allowed below.
    const Engine::Vector3 ahead = truck->transform()->position() + truck->transform()->forward() * arrival;
    // The frame that stopped the director drove the truck on for one more step.
    EXPECT_LT(Engine::Vector3::Distance(truck->ManualMoveDestination(), ahead), arrival * kFrame + 1e-3f)
        << "one second ahead";
}

class SurfaceTest : public PadsTest {};

TEST_F(SurfaceTest, TarMarksACleanOrMuddyTruckButNotAGoldOneAndOtherSurfacesOnlyKeepTheirStatus) {
    struct Case {
        eCarStatus surface;
        eCarStatus before;
        eCarStatus after;
        bool trail;
    };
    // Only tar marks a truck, and it replaces CLEAN and MUDDY but not GOLD. The last case shows
    // that a MUDDY surface leaves even a clean truck as it was.
    for (const Case& c : {Case{eCarStatus::TAR, eCarStatus::CLEAN, eCarStatus::TAR, true},
                          Case{eCarStatus::TAR, eCarStatus::MUDDY, eCarStatus::TAR, true},
                          Case{eCarStatus::TAR, eCarStatus::GOLD, eCarStatus::GOLD, false},
                          Case{eCarStatus::MUDDY, eCarStatus::CLEAN, eCarStatus::CLEAN, false}}) {
        SCOPED_TRACE(std::string(Engine::EnumToString(c.surface)) + " on " + Engine::EnumToString(c.before));
        Character* truck = Truck();
        m_Status->SetCarStatus(c.before, 0.0f);
        auto* surface = Engine::GameObject::Create("Surface")->AddComponent<SurfaceBehaviour>();
        surface->SetCarStatusOfSurface(c.surface);
        surface->SetStatusDuration(2.0f);
        surface->Initialize(nullptr);
        surface->OnWithinZone(m_Caster);
        EXPECT_EQ(m_Status->CurrentCarStatus(), c.after);
        EXPECT_EQ(m_Tar->isPlaying(), c.trail);
        if (c.trail) {
            EXPECT_EQ(m_Status->VFXType(), eCarStatus::TAR);
            // Read before a frame has run, so the full duration is still there.
            EXPECT_FLOAT_EQ(m_Status->StatusDurationTimer().TimeLeft(), 2.0f);
            // Half a second of the two is used up inside the zone, so about 1.5 s remain when the
            // truck leaves.
            Drive(truck, 30);
            surface->OnZoneUpdate(m_Caster);  // still inside: the status runs on
            surface->OnOutsideZone(m_Caster);
            EXPECT_EQ(surface->CharacterInside(), nullptr);
            EXPECT_TRUE(m_Tar->isPlaying()) << "the trail lasts the status duration after leaving";
            // 130 frames are about 2.2 s, more than the time left, so the trail has to end by the
            // timer alone.
            Drive(truck, 130);
            EXPECT_FALSE(m_Tar->isPlaying());
        }
        // The next case needs a truck without this one's status, so both objects go at once.
        Engine::Object::DestroyImmediate(truck->gameObject());
        Engine::Object::DestroyImmediate(surface->gameObject());
    }
}

}  // namespace PadsAndSurfacesTests
