// The truck's status effects, engine sounds, bloom and dynamic visuals.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Mathf.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/RXAudioManager.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/characters/BloomVFXController.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/DynamicCharacterVisual.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

using CharacterTesting::CharacterTest;
using KOVA::Characters::BloomVFXController;
using KOVA::Characters::CarStatusController;
using KOVA::Characters::Character;
using KOVA::Characters::CharacterAnimationController;
using KOVA::Characters::CharacterService;
using KOVA::Characters::DynamicCharacterVisual;
using KOVA::Characters::DynamicCharacterVisualController;
using KOVA::Characters::eCharacterName;
using KOVA::Characters::eCharacterStateID;
using KOVA::Characters::eDynamicCharacterVisualType;
using KOVA::Characters::IDynamicCharacterVisual;
using KOVA::Characters::VehicleSFXController;
using KOVA::Characters::Animation::eAnimationEvent;
using Status = CarStatusController::eCarStatus;

namespace {

// The particle system sits on its own child node of the given parent, so several systems can hang
// under one truck and be started and stopped apart from each other.
Engine::ParticleSystem* System(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<Engine::ParticleSystem>();
}

// Base for the fixtures below and for the template tests at the end. It adds what they share:
// clearing of tweens between tests and a way to step a truck frame by frame.
class TruckPresentationTest : public CharacterTest {
protected:
    // Tweens are reached through static calls, so one still running would carry over into the next
    // test. They are killed before the base fixture tears down, while the objects they animate
    // have not yet been cleared by it.
    void TearDown() override {
        Engine::Tweening::Tweens::KillAll();
        CharacterTest::TearDown();
    }
    // Each pass runs an engine frame and then ticks the truck by hand with 1/60 s. Tests that wait
    // out a timer ask for one frame more than the exact time, so that rounding in the summed steps
    // cannot leave the timer just short: 121 frames are about 2.017 s for a timer of 2 s.
    static void Run(Character* truck, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            truck->UpdateCharacter(1.0f / 60.0f);
        }
    }
};

// ---- status ----------------------------------------------------------------------------------------------------

class CarStatusTest : public TruckPresentationTest {
protected:
    // The status controller is added as a component here but is not registered with the truck
    // until Start(). The tests use the gap to fill its renderer, glint and dizzy lists before
    // initialisation.
    void SetUp() override {
        TruckPresentationTest::SetUp();
        m_Truck = HandBuiltTruck(eCharacterName::Trundax);
        m_Status = m_Truck->gameObject()->AddComponent<CarStatusController>();
        m_Exhaust = System("Exhaust", m_Truck->transform());
        m_Status->AddDefaultParticleSystem(m_Exhaust);
        // These five statuses get one trail system each. GOLD and NONE get none, so Trail() must
        // not be asked for them: it takes front() of the list without checking.
        for (Status status : {Status::CLEAN, Status::MUDDY, Status::JUICY, Status::TAR, Status::SWAMPY})
            m_Status->TrailParticleSystems(status)->emplace_back(
                System("Trail" + Engine::EnumToString(status), m_Truck->transform()));
    }
    // Controllers passed in are registered ahead of the status controller, and Initialize comes
    // last, when the set is complete. The spin-out test uses this to put the animation controller
    // first.
    void Start(std::vector<KOVA::Characters::BaseCharacterController*> before = {}) {
        for (auto* controller : before) m_Truck->AddCharacterController(controller);
        m_Truck->AddCharacterController(m_Status);
        m_Truck->Initialize(true, true);
    }
    Engine::ParticleSystem* Trail(Status status) { return m_Status->TrailParticleSystems(status)->front().get(); }
    // The loop is looked up by name and by the object it plays on, so the same sound on another
    // object would not count.
    bool Looping(Status status) {
        return Tamsel::Racing::RXAudioManager::Instance()->IsLooping3DSFXPlaying(m_Status->LoopName(status),
                                                                                 m_Truck->gameObject());
    }

    Character* m_Truck = nullptr;
    CarStatusController* m_Status = nullptr;
    Engine::ParticleSystem* m_Exhaust = nullptr;
};

TEST_F(CarStatusTest, TimedGoldHoldsOffOtherStatusesUntilItEndsInClean) {
    Start();
    m_Status->SetCarStatus(Status::GOLD, 2.0f);
    // The running gold drops this request altogether. It is not queued either, because the status
    // after the gold is CLEAN and not TAR.
    m_Status->SetCarStatus(Status::TAR, 0.0f);
    EXPECT_EQ(m_Status->CurrentCarStatus(), Status::GOLD);
    // 121 frames of 1/60 s make about 2.017 s, just past the gold's 2 s.
    Run(m_Truck, 121);
    EXPECT_EQ(m_Status->CurrentCarStatus(), Status::CLEAN);
    m_Status->SetCarStatus(Status::TAR, 0.0f);
    EXPECT_EQ(m_Status->CurrentCarStatus(), Status::TAR);
    // An untimed gold gives way at once.
    m_Status->SetCarStatus(Status::GOLD, 0.0f);
    // A duration of 0 sets no hold, so the next status replaces the gold without a frame in
    // between.
    m_Status->SetCarStatus(Status::MUDDY, 1.0f);
    EXPECT_EQ(m_Status->CurrentCarStatus(), Status::MUDDY);
}

TEST_F(CarStatusTest, ANewTrailStopsThePreviousWithItsSoundAndTheStopTimerBringsTheDefaultsBack) {
    // Called for its effect and not its result: the audio manager exists before the controllers
    // start, so the loops checked below have something to play on.
    Tamsel::Racing::RXAudioManager::Instance();
    Start();
    EXPECT_TRUE(m_Exhaust->isPlaying());
    // The loop's name is put together from the status and the truck's name, so a renamed status or
    // truck needs a matching sound name.
    EXPECT_EQ(m_Status->LoopName(Status::TAR), "Vehicle_TAR_Loop_Trundax");

    // Switching a trail on silences the default systems, here the exhaust, so the two do not show
    // together.
    m_Status->EnableParticleSystem(Status::TAR, true);
    EXPECT_FALSE(m_Exhaust->isPlaying());
    EXPECT_TRUE(Trail(Status::TAR)->isPlaying());
    EXPECT_TRUE(Looping(Status::TAR));

    // TAR is not switched off first. Enabling another trail has to end the old one, both its
    // particles and its loop, or two sounds would run on the same truck.
    m_Status->EnableParticleSystem(Status::MUDDY, true);
    EXPECT_FALSE(Trail(Status::TAR)->isPlaying());
    EXPECT_FALSE(Looping(Status::TAR));
    EXPECT_TRUE(Trail(Status::MUDDY)->isPlaying());
    EXPECT_TRUE(Looping(Status::MUDDY));
    EXPECT_EQ(m_Status->VFXType(), Status::MUDDY);

    m_Status->EndParticleSystemWithTimer(0.0f);  // the default ten seconds
    // The two runs bracket the ten seconds: 590 frames are about 9.83 s, with the trail still on,
    // and 11 more make 601 frames or about 10.017 s, with the trail gone.
    Run(m_Truck, 590);
    EXPECT_TRUE(Trail(Status::MUDDY)->isPlaying());
    Run(m_Truck, 11);
    EXPECT_FALSE(Trail(Status::MUDDY)->isPlaying());
    EXPECT_FALSE(Looping(Status::MUDDY));
    EXPECT_TRUE(m_Exhaust->isPlaying());
    // Once the timer has ended the trail, the type falls back to NONE, which marks that the
    // default systems are showing again.
    EXPECT_EQ(m_Status->VFXType(), Status::NONE);

    // Juice is recoloured and silent.
    m_Status->EnableParticleSystem(Status::JUICY, true, Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Trail(Status::JUICY)->isPlaying());
    // The colour given to the call ends up in the system's start colour, so the tint applies to
    // particles as they are emitted.
    EXPECT_EQ(Trail(Status::JUICY)->main().startColor.colorMax, Engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(Looping(Status::JUICY));
    // Unlike the stop timer, DisableAll does not bring the defaults back: the trail and the
    // exhaust are both off afterwards.
    m_Status->DisableAll();
    EXPECT_FALSE(Trail(Status::JUICY)->isPlaying());
    EXPECT_FALSE(m_Exhaust->isPlaying());
}

TEST_F(CarStatusTest, CleaningTwiceWithinTheSheenRunsOneSheen) {
    // The body mesh is not parented to the truck. The controller finds it through the renderer
    // list alone.
    Engine::GameObject* bodyNode = Engine::GameObject::Create("BodyMesh");
    auto* body = bodyNode->AddComponent<Engine::MeshRenderer>();
    body->setSharedMaterials({std::make_shared<Engine::Material>("Paint")});
    m_Status->CharacterMeshRenderers().emplace_back(body);
    auto sheen = std::make_shared<Engine::Material>("Sheen");
    m_Status->SetGlintSheenHint(sheen);
    Engine::ParticleSystem* glint = System("Glint", m_Truck->transform());
    m_Status->GlintHints().emplace_back(glint);
    Start();

    // The sheen advances with engine frames: this test calls Frames and not Run, so the truck
    // itself is never ticked here.
    m_Status->EnableCleaningVFXs(true);
    Frames(60);
    m_Status->EnableCleaningVFXs(true);
    EXPECT_TRUE(glint->isPlaying());
    // The paint plus one sheen makes two materials. A second sheen started by the repeated call
    // would have made three.
    EXPECT_EQ(body->sharedMaterials().size(), 2u) << "one sheen material added";
    // The ratio is below 1 while the sheen is sweeping and is back at 1 when it has finished,
    // which the test checks further down.
    EXPECT_LT(sheen->GetFloat("_ScreenRatio"), 1.0f);
    // 60 + 160 frames are about 3.67 s after the first call but just 2.67 s after the second. The
    // sheen being over by then shows that the repeated call did not restart its clock.
    Frames(160);  // 3.5 s from the first
    EXPECT_FALSE(m_Status->IsPlayingGlintSheen());
    EXPECT_EQ(body->sharedMaterials().size(), 1u);
    EXPECT_FLOAT_EQ(sheen->GetFloat("_ScreenRatio"), 1.0f);
    // The sheen ends by itself, but the glint particles run on until cleaning is switched off.
    m_Status->EnableCleaningVFXs(false);
    EXPECT_FALSE(glint->isPlaying());
}

TEST_F(CarStatusTest, TheSpinOutParksTheTruckAndEndsDizzy) {
    auto* animation = m_Truck->gameObject()->AddComponent<CharacterAnimationController>();
    auto* director = Engine::GameObject::Create("SpinOut")->AddComponent<Engine::Director>();
    m_Status->SetSpinOutTimeline(director);
    Engine::ParticleSystem* stars = System("Stars", m_Truck->transform());
    m_Status->DizzyParticleSystems().emplace_back(stars);
    Start({animation});
    int dizzy = 0;
    // The address of the counter serves as the listener's owner key, and the lambda holds a
    // reference to the same local, so the counter has to outlive the triggers below.
    animation->RegisterAnimationEventListener(
        eAnimationEvent::DIZZY,
        {&dizzy, [&dizzy](const eAnimationEvent&, CharacterAnimationController::Callback ended,
                          const CharacterAnimationController::ProgressionCallbacks* progression) {
             ++dizzy;
             // The dizzy event is raised with neither an end callback nor a progression table, so
             // nothing waits for it to finish.
             EXPECT_FALSE(ended);
             EXPECT_EQ(progression, nullptr);
         }});
    Engine::ScopedLogCapture log;  // the director has no sequence to play
    m_Status->TriggerSpinOutAnim();
    EXPECT_EQ(m_Truck->CurrentStateID(), eCharacterStateID::NOT_MOVABLE);
    // With no sequence to run to its end, the director's stopped event is raised by hand. That
    // event, and not a timer, is what frees the truck and starts the dizziness.
    director->stopped.Invoke(director);
    EXPECT_EQ(m_Truck->CurrentStateID(), eCharacterStateID::IDLE);
    EXPECT_EQ(dizzy, 1);
    EXPECT_TRUE(stars->isPlaying());
    // The same event is raised again after the clean-up. A handler still attached would count a
    // second dizzy on a truck that has already been taken down.
    m_Truck->CleanUp();
    director->stopped.Invoke(director);
    EXPECT_EQ(dizzy, 1) << "clean-up unhooks the director";
}

// ---- engine sounds ---------------------------------------------------------------------------------------------

/// Records the cross-fade requests instead of playing them.
class RecordingSFXController : public VehicleSFXController {
public:
    // Requests stay in the order they were made, so a test can check both how many there were and
    // how each one links to the one before.
    std::vector<SFXData> Requests;

protected:
    // Answering true lets the controller go on to its cross-fades although no real audio manager
    // is behind them.
    bool HasAudioManager() const override { return true; }
    void CrossFade(const SFXData& data) override { Requests.push_back(data); }
};

class VehicleSFXTest : public TruckPresentationTest {
protected:
    // The order matters: the service is in the locator before the truck is built and initialised,
    // so lookups made on the way find it, and the truck is made current last, once it exists.
    void SetUp() override {
        TruckPresentationTest::SetUp();
        LoadArenaNavigation();
        m_Service = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
        KOVA::Services::Locator::Set(m_Service);
        m_Truck = Truck(eCharacterName::Trundax, &m_Sounds, &m_Agent);
        m_Service->SetAsCurrentCharacter(m_Truck);
    }

    // Builds an initialised truck and hands its sound recorder and agent back through the two out
    // parameters. It does not make the truck current, which lets a test have a second, silent one.
    // Navigation is registered ahead of the sounds.
    Character* Truck(eCharacterName name, RecordingSFXController** sounds, Engine::NavMeshAgent** agent) {
        Character* truck = HandBuiltTruck(name, {-8, 0, -8});
        CharacterTesting::DrivingParts parts = CharacterTesting::AddDrivingParts(truck);
        *sounds = truck->gameObject()->AddComponent<RecordingSFXController>();
        *agent = parts.Agent;
        truck->AddCharacterController(parts.Navigation);
        truck->AddCharacterController(*sounds);
        truck->Initialize(true, true);
        return truck;
    }

    /// Late frames at these agent speeds (units a second, along x).
    void Speeds(std::initializer_list<float> speeds) {
        for (float speed : speeds) {
            // The velocity is written straight to the agent and just the late update is run, so
            // the sounds react to the speed given here and not to any real driving.
            m_Agent->setVelocity({speed, 0, 0});
            m_Truck->LateUpdateCharacter(1.0f / 60.0f);
        }
    }

    CharacterService* m_Service = nullptr;
    Character* m_Truck = nullptr;
    RecordingSFXController* m_Sounds = nullptr;
    Engine::NavMeshAgent* m_Agent = nullptr;
};

TEST_F(VehicleSFXTest, TheLoopsFollowTheAgentsSpeed) {
    // Eight frames lead to four requests. A repeated speed asks for nothing new, and the fall from
    // 3 to 0 gives one slow loop and then one idle loop.
    Speeds({0, 0, 3, 3, 2.5f, 0.8f, 0, 0});
    struct Expected {
        const char* tag;
        const char* previous;
        const char* loop;
        float fadeOut;
    };
    // Each row's previous tag is the tag of the row above, which is how a cross-fade knows what to
    // fade out. Numbers count per kind of loop: the second idle is 1, while move and slow are
    // still at 0. The change from slow to idle has the longer fade-out of 0.6 s.
    const Expected expected[] = {
        {"VEHICLE_IDLE_SFX-Trundax-0", "", "KOVA_Car_ChaseIdle", 0.2f},
        {"VEHICLE_MOVE_SFX-Trundax-0", "VEHICLE_IDLE_SFX-Trundax-0", "KOVA_Car_ChaseGo", 0.2f},
        {"VEHICLE_SLOW_SFX-Trundax-0", "VEHICLE_MOVE_SFX-Trundax-0", "KOVA_Car_ChaseSlower", 0.2f},
        {"VEHICLE_IDLE_SFX-Trundax-1", "VEHICLE_SLOW_SFX-Trundax-0", "KOVA_Car_ChaseIdle", 0.6f},
    };
    // The count is asserted and not just expected, because the loop below would otherwise index
    // past the end of the requests.
    ASSERT_EQ(m_Sounds->Requests.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& request = m_Sounds->Requests[i];
        EXPECT_EQ(request.SFXTag, expected[i].tag) << i;
        EXPECT_EQ(request.PreviousSFXTag, expected[i].previous) << i;
        EXPECT_EQ(request.LoopSFX, expected[i].loop) << i;
        EXPECT_FLOAT_EQ(request.FadeInTime, 0.2f) << i;
        EXPECT_FLOAT_EQ(request.FadeOutTime, expected[i].fadeOut) << i;
        // No object goes with the request while 3D sound is off.
        EXPECT_EQ(request.SFXObject, nullptr) << i;
    }
    EXPECT_EQ(m_Sounds->Requests[0].BeginSFX, "KOVA_Car_ChaseIdle");
}

TEST_F(VehicleSFXTest, TheEleventhIdleReusesTheFirstTag) {
    std::vector<std::string> idleTags;
    for (int i = 0; i < 11; ++i) {
        // Each pass forces one move and then one idle, so the idle number goes up by one per pass.
        // One flag is cleared before the other is set, so they are never on together.
        m_Sounds->SetForceMoveSFX(true);
        Speeds({1});
        m_Sounds->SetForceMoveSFX(false);
        m_Sounds->SetForceIdleSFX(true);
        Speeds({0});
        m_Sounds->SetForceIdleSFX(false);
        idleTags.push_back(m_Sounds->CurrentSFXTag());
    }
    // Tag numbers run from 0 to 9 and then start over: the tenth idle has number 9 and the
    // eleventh has 0 again.
    EXPECT_EQ(idleTags[9], "VEHICLE_IDLE_SFX-Trundax-9");
    EXPECT_EQ(idleTags[10], "VEHICLE_IDLE_SFX-Trundax-0");
}

TEST_F(VehicleSFXTest, OnlyTheCurrentTruckIsHeardAndA3DStopNamesTheTruck) {
    RecordingSFXController* otherSounds = nullptr;
    Engine::NavMeshAgent* otherAgent = nullptr;
    // The second truck is fully initialised and given a speed, but the first one stays current, so
    // being current is what decides whether a truck is heard.
    Character* other = Truck(eCharacterName::Havrok, &otherSounds, &otherAgent);
    otherAgent->setVelocity({4, 0, 0});
    other->LateUpdateCharacter(1.0f / 60.0f);
    EXPECT_TRUE(otherSounds->Requests.empty()) << "a truck that is not current stays silent while moving";

    Speeds({3});
    ASSERT_EQ(m_Sounds->Requests.size(), 1u);
    m_Service->SetAsCurrentCharacter(other);
    // Speeds still drives the first truck here, which has just lost its place as the current one
    // while moving.
    Speeds({3});
    ASSERT_EQ(m_Sounds->Requests.size(), 2u) << "no longer current: the loop fades out";
    EXPECT_EQ(m_Sounds->Requests[1].PreviousSFXTag, "VEHICLE_MOVE_SFX-Trundax-0");
    // An empty tag together with a previous one means fade out and start nothing.
    EXPECT_TRUE(m_Sounds->Requests[1].SFXTag.empty());
    EXPECT_FLOAT_EQ(m_Sounds->Requests[1].FadeOutTime, 0.2f);
    EXPECT_TRUE(m_Sounds->IsActive()) << "heard again once current";

    m_Service->SetAsCurrentCharacter(m_Truck);
    // From here on requests carry the truck's object, so the sound belongs to that place. The stop
    // has to name the same object to reach the loop.
    m_Sounds->m_Use3DSFX = true;
    Speeds({5});
    ASSERT_EQ(m_Sounds->Requests.size(), 3u);
    EXPECT_EQ(m_Sounds->Requests[2].SFXObject, m_Truck->gameObject());
    // With false the fade-out is 0 s, so the loop is cut at once. The controller also turns
    // inactive, unlike when the truck merely stops being current.
    m_Sounds->StopAllSFX(false);
    ASSERT_EQ(m_Sounds->Requests.size(), 4u);
    EXPECT_EQ(m_Sounds->Requests[3].SFXObject, m_Truck->gameObject()) << "the 3D loop is stopped where it plays";
    EXPECT_FLOAT_EQ(m_Sounds->Requests[3].FadeOutTime, 0.0f);
    EXPECT_FALSE(m_Sounds->IsActive());
    Speeds({5});
    EXPECT_EQ(m_Sounds->Requests.size(), 4u) << "stopped until played again";
    // Play lifts the stop but does not ask for a sound itself. The request comes with the next
    // late update.
    m_Sounds->Play();
    Speeds({5});
    EXPECT_EQ(m_Sounds->Requests.size(), 5u);
}

TEST_F(VehicleSFXTest, VariantsAreDrawnOnlyFromAmountsAboveOne) {
    m_Sounds->m_IsLoopingGOSfx = true;
    m_Sounds->m_UseSFXAmount = true;
    m_Sounds->m_LoopingStartMoveSFX = "Start";
    m_Sounds->m_LoopingLoopMoveSFX = "Loop";
    m_Sounds->m_LoopingEndMoveSFX = "End";
    // An amount of 3 yields the suffixes 1 and 2, since the upper bound is left out. An amount of
    // 1 leaves the name without a suffix.
    m_Sounds->m_LoopingStartMoveSFXAmount = 3;
    m_Sounds->m_LoopingEndMoveSFXAmount = 1;
    // The variant is drawn at random, so the start is repeated eight times. Dropping to 0 before
    // the 2 makes the truck set off anew in each pass.
    for (int i = 0; i < 8; ++i) {
        Speeds({0, 0, 2});
        // The last request is the one for setting off. The reference is taken after Speeds,
        // because adding a request can move the vector's contents.
        const auto& request = m_Sounds->Requests.back();
        EXPECT_TRUE(request.BeginSFX == "Start1" || request.BeginSFX == "Start2") << request.BeginSFX;
        EXPECT_EQ(request.LoopSFX, "Loop");
        EXPECT_EQ(request.EndSFX, "End") << "an amount of one means no variants";
    }
}

// ---- bloom and dynamic visuals ---------------------------------------------------------------------------------

/// A listener of visibility changes.
class VisibilityProbe : public Engine::Behaviour, public IDynamicCharacterVisual {
public:
    std::vector<std::string> Calls;
    void ToggleVisualVisibility(const eDynamicCharacterVisualType& type, bool visible) override {
        // A call is stored as the type's text and the new state, for example "NONE off".
        Calls.push_back(type.Value() + (visible ? " on" : " off"));
    }
};

// Holds a truck with an animation controller and a visuals controller, both left unregistered
// until Start() so that a test can fill in the visual data first.
class DynamicVisualTest : public TruckPresentationTest {
protected:
    void SetUp() override {
        TruckPresentationTest::SetUp();
        m_Truck = HandBuiltTruck(eCharacterName::Trundax);
        m_Animation = m_Truck->gameObject()->AddComponent<CharacterAnimationController>();
        m_Visuals = m_Truck->gameObject()->AddComponent<DynamicCharacterVisualController>();
    }
    /// A pre-loaded part whose records answer the events with these animator triggers.
    KOVA::AssetVisual* Part(const std::string& name, std::vector<std::pair<std::string, std::string>> records) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(m_Truck->transform(), false);
        nlohmann::json parameters = nlohmann::json::array();
        // One trigger parameter is made per record. The controller has a single state and no
        // transitions, so nothing uses up a raised trigger, and the tests can read it later with
        // GetBool.
        for (const auto& record : records) parameters.push_back({{"name", record.second}, {"type", "Trigger"}});
        const nlohmann::json doc = {
            {"name", name},
            {"parameters", parameters},
            {"layers", {{{"name", "Base Layer"}, {"stateMachine", {{"states", {{{"name", "Rest"}}}}}}}}}};
        // The node is inactive while the animator is added and given its controller, so it becomes
        // active with its parameters already in place.
        go->SetActive(false);
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(doc, "test"));
        go->SetActive(true);
        auto* part = go->AddComponent<DynamicCharacterVisual>();
        part->Animators().emplace_back(animator);
        for (const auto& [event, trigger] : records) {
            DynamicCharacterVisual::DynamicVisualAnimationData data;
            data.m_AnimationEvent = event;
            data.m_AnimationTriggers.push_back({});
            data.m_AnimationTriggers.back().m_TriggerName = trigger;
            // Each record names this part's own animator, so an event raised on the truck's
            // controller sets a trigger on the part and not on the truck.
            data.m_AnimationTriggers.back().m_Animator = animator;
            part->AnimationEvents().push_back(data);
        }
        auto* visual = go->AddComponent<KOVA::AssetVisual>();
        // The part is entered as an asset of the visual, which is what a test hands to the visuals
        // controller as pre-loaded.
        visual->AddAsset(part);
        return visual;
    }
    // The animation controller goes first because the parts register their listeners with it.
    void Start() {
        m_Truck->AddCharacterController(m_Animation);
        m_Truck->AddCharacterController(m_Visuals);
        m_Truck->Initialize(true, true);
    }
    Character* m_Truck = nullptr;
    CharacterAnimationController* m_Animation = nullptr;
    DynamicCharacterVisualController* m_Visuals = nullptr;
};

TEST_F(DynamicVisualTest, TwoDataOfOneTypeMergeWithOneWarningAndAPartPlaysItsFirstRecord) {
    KOVA::AssetVisual* first = Part("Horns", {{"DIZZY", "first"}, {"DIZZY", "second"}, {"STOMP", "stomp"}});
    KOVA::AssetVisual* second = Part("Flag", {{"STOMP", "flag"}});
    DynamicCharacterVisualController::DynamicCharacterVisualData a;
    a.m_PreLoadedVisuals.emplace_back(first);
    DynamicCharacterVisualController::DynamicCharacterVisualData b;
    b.m_PreLoadedVisuals.emplace_back(second);
    // Neither data sets a type, so both carry the default NONE and fall under one entry holding
    // the two parts.
    m_Visuals->DynamicVisualDatas() = {a, b};
    // The capture has to begin before Start(), since the warning about the shared type is written
    // during initialisation.
    Engine::ScopedLogCapture log;
    Start();
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "with type NONE"));
    ASSERT_EQ(m_Visuals->EntryCount(), 1u);
    EXPECT_EQ(m_Visuals->Entry(eDynamicCharacterVisualType::NONE)->AllVisualInstances().size(), 2u);

    // The part's own record answers the truck's event: the first of two for DIZZY.
    auto* horns = first->gameObject()->GetComponent<Engine::Animator>();
    m_Animation->TriggerAnimationEvent("DIZZY");
    EXPECT_TRUE(horns->GetBool("first"));
    EXPECT_FALSE(horns->GetBool("second"));
    EXPECT_FALSE(horns->GetBool("stomp"));
    m_Animation->TriggerAnimationEvent("STOMP");
    EXPECT_TRUE(horns->GetBool("stomp"));
    EXPECT_TRUE(second->gameObject()->GetComponent<Engine::Animator>()->GetBool("flag"));
    // Listeners are counted per part and event, not per record: Horns has two DIZZY records but
    // registers once, and STOMP has one listener from Horns and one from Flag.
    EXPECT_EQ(m_Animation->ListenerCount(eAnimationEvent::DIZZY), 1u);
    EXPECT_EQ(m_Animation->ListenerCount(eAnimationEvent::STOMP), 2u);

    m_Visuals->ToggleVisualVisibility(eDynamicCharacterVisualType::NONE, false);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // No loadable anchors: everything counts as loaded.
    log.log().Clear();
    m_Visuals->LoadVisual(eDynamicCharacterVisualType::NONE);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "already loaded DynamicCharacterVisualData. Type is NONE."));

    m_Truck->CleanUp();
    EXPECT_EQ(m_Animation->ListenerCount(eAnimationEvent::STOMP), 0u) << "the parts unregister";
}

TEST_F(DynamicVisualTest, TogglingAnEmptyMapStillTellsTheListenersAndAnUnknownTypeIsLogged) {
    Engine::GameObject* listenerNode = Engine::GameObject::Create("Listener");
    auto* probe = listenerNode->AddComponent<VisibilityProbe>();
    // The list takes the node and not the probe. The controller finds the listening component on
    // it.
    m_Visuals->ListenerSceneNodes().emplace_back(listenerNode);
    DynamicCharacterVisualController::DynamicCharacterVisualData odd;
    odd.m_CharacterVisualType = "WINGS";
    m_Visuals->DynamicVisualDatas() = {odd};
    Engine::ScopedLogCapture log;
    Start();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "\"WINGS\" of"));
    // Data with an unknown type is logged and dropped, so the map stays empty. The toggle below
    // must reach the listeners even so, since they are told apart from any entry.
    EXPECT_EQ(m_Visuals->EntryCount(), 0u);
    m_Visuals->ToggleVisualVisibility(eDynamicCharacterVisualType::NONE, false);
    EXPECT_EQ(probe->Calls, (std::vector<std::string>{"NONE off"}));
    log.log().Clear();
    EXPECT_NO_THROW(m_Visuals->LoadVisual(eDynamicCharacterVisualType::NONE));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "holds no visual of type NONE"));
}

TEST_F(DynamicVisualTest, TheBloomFadesWithItsVisualType) {
    auto definition = std::make_shared<KOVA::Characters::CharacterDefinition>();
    definition->m_CharacterName = eCharacterName::Trundax;
    definition->m_BloomIntensityColor = Engine::Color(0.5f, 0.25f, 0.0f, 1.0f);
    // The definition is set before Start(), so the bloom colour is there when the controllers
    // initialise.
    m_Truck->SetCharacterDefinition(definition);
    auto* bloom = m_Truck->gameObject()->AddComponent<BloomVFXController>();
    auto* renderer = Engine::GameObject::Create("Glow")->AddComponent<Engine::MeshRenderer>();
    renderer->setSharedMaterials({std::make_shared<Engine::Material>("Glow")});
    bloom->SetRenderer(renderer);
    // The bloom sits on the truck's own node, so the truck is listed as a listener to pass
    // visibility changes on to it.
    m_Visuals->ListenerSceneNodes().emplace_back(m_Truck->gameObject());
    m_Truck->AddCharacterController(bloom);
    Start();
    const auto material = renderer->material();
    // Before the visual is shown the bloom is black with full alpha, whatever colour the
    // definition holds.
    EXPECT_EQ(material->GetColor("_BloomIntensity"), Engine::Color(0, 0, 0, 1));
    m_Visuals->ToggleVisualVisibility(eDynamicCharacterVisualType::NONE, true);
    Frames(20);
    EXPECT_EQ(material->GetColor("_BloomIntensity"), Engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
    m_Visuals->ToggleVisualVisibility(eDynamicCharacterVisualType::NONE, false);
    m_Visuals->ToggleVisualVisibility(eDynamicCharacterVisualType::NONE, true);  // completes the hiding at once
    bloom->KillTweener();
    // No frame has run since the hide, so no tween has had time to move. The full colour is in
    // place as soon as the tweener is killed.
    EXPECT_EQ(material->GetColor("_BloomIntensity"), Engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
}

}  // namespace

// ---- the template ----------------------------------------------------------------------------------------------

TEST_F(TruckPresentationTest, TheTemplateTruckIsDressedAndLoadsItsDynamicVisualOnce) {
    auto* service = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(service);
    service->Initialize();
    Engine::ScopedLogCapture log;
    service->LoadOtherCharacter(eCharacterName::Trundax, {}, Engine::Vector3(0, 0, 0));
    // The truck is fetched after two frames, which gives the load time to finish.
    Frames(2);
    Character* truck = service->GetCharacter(eCharacterName::Trundax);
    ASSERT_NE(truck, nullptr);
    truck->SetActiveStatus(true, true);
    for (const auto& entry : log->Entries())  // the test scene has no camera to cull against
        EXPECT_TRUE(entry.type != Engine::LogType::Error || entry.message.find("MainCamera") != std::string::npos)
            << entry.message;

    KOVA::AssetVisual* visual = truck->GetAssetVisual();
    ASSERT_NE(visual, nullptr);
    EXPECT_NE(visual->GetAsset<Engine::MeshRenderer>("Chassis"), nullptr) << "its map answers by name and type";
    // The same component is reached by two routes, the visual's asset map and the truck's
    // controller list, and both must give the same instance.
    EXPECT_EQ(visual->GetFirstAsset<CarStatusController>(), truck->GetCharacterController<CarStatusController>());

    auto* animation = truck->GetCharacterController<CharacterAnimationController>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->GetAnimator(0), nullptr);
    EXPECT_EQ(animation->RuntimeAnimationEvents().size(), 3u);
    EXPECT_EQ(animation->AnimationUpdaters().size(), 3u);
    // One STOMP listener is the baseline. The counts after loading and unloading are measured
    // against it.
    EXPECT_EQ(animation->ListenerCount(eAnimationEvent::STOMP), 1u) << "the stunt";
    auto* status = truck->GetCharacterController<CarStatusController>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->TrailParticleSystems(Status::MUDDY)->size(), 1u);
    EXPECT_TRUE(status->DefaultParticleSystems().front()->isPlaying());
    EXPECT_NE(truck->GetCharacterController<VehicleSFXController>(), nullptr);
    EXPECT_NE(truck->GetCharacterController<BloomVFXController>(), nullptr);

    auto* visuals = truck->GetCharacterController<DynamicCharacterVisualController>();
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->ListenerCount(), 1u) << "the bloom listens";
    auto* entry = visuals->Entry(eDynamicCharacterVisualType::NONE);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->UnloadedAnchors().size(), 2u);
    visuals->LoadVisual(eDynamicCharacterVisualType::NONE);
    // Loading ends some frames after the request, so the entry is checked after three frames and
    // not straight away.
    Frames(3);
    EXPECT_TRUE(entry->AllAnchorsLoaded());
    EXPECT_EQ(entry->AllVisualInstances().size(), 2u);
    EXPECT_EQ(animation->ListenerCount(eAnimationEvent::STOMP), 3u) << "the stunt and both parts";
    // A second load adds no instances. It just warns, as the anchors are already filled.
    visuals->LoadVisual(eDynamicCharacterVisualType::NONE);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "already loaded DynamicCharacterVisualData"));

    // Unloading undoes the load in full: both anchors are free again, the instances are gone, and
    // the STOMP listeners drop from 3 back to 1.
    visuals->UnloadVisual(eDynamicCharacterVisualType::NONE);
    EXPECT_EQ(entry->UnloadedAnchors().size(), 2u);
    EXPECT_TRUE(entry->AllVisualInstances().empty());
    EXPECT_EQ(animation->ListenerCount(eAnimationEvent::STOMP), 1u);
    service->CleanUp();
}

TEST_F(TruckPresentationTest, TheTemplateTrucksLeanParametersTurnItsChassisAndRoofAboutTheAxle) {
    auto* service = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(service);
    service->Initialize();
    service->LoadOtherCharacter(eCharacterName::Trundax, {}, Engine::Vector3(0, 0, 0));
    Frames(2);
    Character* truck = service->GetCharacter(eCharacterName::Trundax);
    ASSERT_NE(truck, nullptr);
    Engine::Transform* body = truck->transform()->Find("Body");
    // The cabin is a child of the body, and its pose is read in local space below.
    Engine::Transform* roof = truck->transform()->Find("Body/Cabin");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(roof, nullptr);
    auto* animator = body->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);

    struct Case {
        float side, forward;
        float roofX, roll, pitch;  // the roof's local x, its roll (z) and pitch (x) in degrees
    };
    // The roof stands 0.75 above the axle line: a 14° roll swings it 0.18 sideways.
    for (const Case c :
         {Case{0, 0, 0, 0, 0}, Case{1, 0, 0.181f, -14, 0}, Case{-1, 0, -0.181f, 14, 0}, Case{0, 1, 0, 0, -8}}) {
        // Both parameters are written for every case, so a lean from the case before does not
        // linger.
        animator->SetFloat("SideLean", c.side);
        animator->SetFloat("ForwardLean", c.forward);
        Frame();  // the poses follow in the late frame
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", forward " << c.forward);
        EXPECT_NEAR(roof->localPosition().x, c.roofX, 0.005f);
        // Euler angles may come back as 0 to 360, so a roll of -14° can read as 346°. DeltaAngle
        // from 0 turns it into the signed value.
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, roof->localEulerAngles().z), c.roll, 0.1f);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, roof->localEulerAngles().x), c.pitch, 0.1f);
    }
    service->CleanUp();
}
