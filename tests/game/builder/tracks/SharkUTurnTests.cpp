/*
 * Places the shark piece on a test grid, advances time in fixed steps and checks which state each
 * shark's machine is in, along with its mouth colliders, road tint, animator and sounds. Most
 * tests follow one path: PlaceSharks fills the fixture's piece and sharks, Validate sets a
 * direction and restarts the machines, and Step or RunTo lets time pass. Frame advances the engine
 * alone, so placed sharks need Step for their machines to move, while the tray preview runs on
 * Frame. Validate, Step and RunTo read the fixture's piece, so PlaceSharks has to come first.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/machines/SharkUTurn.h"
#include "game/tracks/utility/ContextComponent.h"
#include "tests/game/racing/tracks/RaceStatesTestScene.h"

namespace {

using namespace RoadTesting;
namespace Shark = Tamsel::Racing::Grids::SpecialPieces::SharkUTurn;
using Shark::eSharkUTurnID;
using Shark::SharkUTurnContext;
using MachineSound = Audio::StadiumAudioEvents::eEventType;

// The literal loop counts in the tests are written in this unit: 15 steps are 0.75 s and 30 steps
// are 1.5 s. Changing it changes what those counts mean.
constexpr float kSharkStep = 0.05f;
constexpr const char* kSharkItem = "3x3_SharkUturn_RM";
// The sharks' objects, right to left as a car driving the piece forwards meets them.
const std::vector<std::string> kSharkNames{"SharkRight", "SharkMiddle", "SharkLeft"};

class SharkUTurnTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(8, 8);
        wrapper = InstallSceneWrapper();
        duplicator = std::make_shared<MaterialDuplicator>();
        RacingServices::Set<MaterialDuplicator>(duplicator);
        // The handler captures the fixture, so TearDown has to clear the handlers; one left
        // registered would push into a vector that is gone.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::StadiumAudioEvents>(
            {this, [this](Audio::StadiumAudioEvents& e) { sounds.push_back(e.EventType()); }});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::ClearAllHandlers();
        // A tween still running here would otherwise go on into the next test, with targets that
        // this teardown removes.
        Engine::Tweening::Tweens::KillAll();
        RoadPieceTest::TearDown();
        RacingServices::Clear();
    }

    /// A shark piece on the grid with its sharks, right to left.
    TrackPieceComponent* PlaceSharks(int column = 3, int row = 3) {
        piece = Place(kSharkItem, column, row);
        EXPECT_NE(piece, nullptr);
        sharks = SharksOf(piece->gameObject());
        return piece;
    }
    // A shark that isn't found is stored as null, so index i still belongs to kSharkNames[i] and
    // the failure names the missing one.
    static std::vector<SharkUTurnContext*> SharksOf(Engine::GameObject* root) {
        std::vector<SharkUTurnContext*> found;
        for (const std::string& name : kSharkNames) {
            Engine::Transform* node = root->transform()->Find(name);
            found.push_back(node != nullptr ? node->GetComponent<SharkUTurnContext>() : nullptr);
            EXPECT_NE(found.back(), nullptr) << name;
        }
        return found;
    }
    /// The race validation's hooks on the piece: its direction, then its machines restarted.
    void Validate(bool backwards) {
        // The direction goes in before the validation, because the delay each shark counts after
        // its restart depends on it.
        piece->SetIsConnectedBackwards(backwards);
        piece->OwnerGridObject()->OnRaceValidated();
    }
    /// One frame: the engine (animators, particles, tweens), then the stage's update of the piece.
    void Step(float seconds = kSharkStep) {
        Frame(seconds);
        // Coming after the engine's frame, this update sees the animator and particles as they
        // stand in the same frame.
        piece->OwnerGridObject()->UpdateGridObject(seconds);
    }
    // A machine that hasn't been started has no current state; it then counts as being in no state
    // at all instead of being read through null.
    static bool In(const SharkUTurnContext* shark, const eSharkUTurnID& id) {
        return shark->CurrentState() != nullptr && shark->CurrentState()->StateID() == id.Value();
    }
    /// Steps until the shark enters the state; the seconds it took.
    float RunTo(const SharkUTurnContext* shark, const eSharkUTurnID& id, float limit = 10.0f) {
        float elapsed = 0.0f;
        // The state is tested before stepping, so a shark that is already there gives 0. The limit
        // ends a run that never arrives: 10 s is about 200 steps, after which the expectation
        // fails and names the state.
        while (!In(shark, id) && elapsed < limit) {
            Step();
            elapsed += kSharkStep;
        }
        EXPECT_TRUE(In(shark, id)) << "never reached " << id.Value();
        return elapsed;
    }
    // One enabled receiver collider is enough to make the mouth count as shut; it is open when all
    // of them are disabled.
    static bool MouthOpen(const SharkUTurnContext* shark) {
        bool anyOn = false;
        for (const auto& receiver : shark->CollisionCastReceivers())
            anyOn = anyOn || receiver->AssociatedCollider()->enabled();
        return !anyOn;
    }
    // Reads through the track material, which Cleanup sets to null, so this must not be called on
    // a cleaned-up shark.
    static float WarningRatio(const SharkUTurnContext* shark) {
        return shark->TrackMaterial()->GetFloat(SharkUTurnContext::TRACK_WARNING_RATIO_PROPERTY_NAME);
    }
    // The recorded events don't say which shark they came from, so this is the total for all
    // sharks since the test began.
    int Bites() const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), MachineSound::SHARK_BITE)); }
    template <typename T>
    T* SceneContext() {
        return MakeSceneContext<T>(*wrapper);
    }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::shared_ptr<MaterialDuplicator> duplicator;
    std::vector<MachineSound> sounds;
    // The piece placed last. Validate and Step act on this one alone, so a piece placed earlier in
    // the same test stands still.
    TrackPieceComponent* piece = nullptr;
    // In the order of kSharkNames: 0 is right, 1 is middle, 2 is left. Placing another piece
    // replaces the contents.
    std::vector<SharkUTurnContext*> sharks;
};

TEST_F(SharkUTurnTest, TheUTurnJoinsTheRoadAtBothEndsOfItsBottomRow) {
    PlaceSharks(3, 3);                 // columns and rows 2 to 4
    for (const int column : {4, 2}) {  // in at the right column, out at the left one
        SCOPED_TRACE(column);
        // Row 1 lies directly under the piece's bottom row, so the straight borders it at this
        // column.
        TrackPieceComponent* straight = Place("1x1_Straight", column, 1);
        for (const TrackPath* lane : {LaneA(straight), LaneB(straight), LaneC(straight)}) {
            bool joined = false;
            // The lanes needn't pair up by letter: a link to any one of the piece's three lanes is
            // enough.
            for (const TrackPath* shark : {LaneA(piece), LaneB(piece), LaneC(piece)})
                joined = joined || Linked(lane, shark);
            EXPECT_TRUE(joined);
        }
    }
}

TEST_F(SharkUTurnTest, TheSharksWaitForTheDirectionThenStartInTurnsFromTheSideTheRaceEnters) {
    struct Case {
        bool backwards;
        std::vector<float> delays;  // right, middle, left
    };
    // The sharks start 0.75 s apart, counted from the side the race enters, so the backwards
    // delays are the forwards ones mirrored and the middle shark's stays the same.
    const std::vector<Case> cases{{false, {0.0f, 0.75f, 1.5f}}, {true, {1.5f, 0.75f, 0.0f}}};
    int column = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backwards ? "backwards" : "forwards");
        PlaceSharks(column, 1);
        // The piece is three columns wide: centred on 1 and then on 5 it covers columns 0 to 2 and
        // 4 to 6, so both pieces fit side by side in the grid of 8.
        column += 4;
        // 60 steps are 3 s, twice the longest delay, so a delay that was counted without a
        // direction would have run out by now.
        for (int frame = 0; frame < 60; ++frame) Step();
        for (const SharkUTurnContext* shark : sharks)
            EXPECT_TRUE(In(shark, eSharkUTurnID::INITIALIZATION)) << "no direction yet: no delay is counted";

        Validate(c.backwards);
        std::vector<float> left(sharks.size(), -1.0f);
        // The time is read after the step, so it starts at one step and a shark leaving at once is
        // recorded at 0.05 s. One that never leaves keeps -1 and fails the lower bound below.
        for (float elapsed = kSharkStep; elapsed < 2.0f; elapsed += kSharkStep) {
            Step();
            for (std::size_t i = 0; i < sharks.size(); ++i)
                if (left[i] < 0.0f && !In(sharks[i], eSharkUTurnID::INITIALIZATION)) left[i] = elapsed;
        }
        for (std::size_t i = 0; i < sharks.size(); ++i) {
            // A delay of d ends in the first step that reaches it; a delay of 0 in the first step.
            EXPECT_GE(left[i], c.delays[i] - 1e-4f) << kSharkNames[i];
            // The window is one step plus a tolerance for the summed floats: a delay of 0.75 s has
            // to end between 0.7499 and 0.8001.
            EXPECT_LT(left[i], c.delays[i] + kSharkStep + 1e-4f) << kSharkNames[i];
            // After about 2 s the first shark has had its 1 s of idling and may be warning
            // already, while the last one, which left at 1.5 s, is still idle. Both states are
            // therefore right.
            EXPECT_TRUE(In(sharks[i], eSharkUTurnID::IDLE) || In(sharks[i], eSharkUTurnID::WARNING)) << kSharkNames[i];
        }
    }
}

TEST_F(SharkUTurnTest, WithoutAPieceTheDelayStartsAtInitialisationButCountsOnlyWhileItIsCurrent) {
    auto* root = Engine::GameObject::Create("Shark");
    auto* shark = root->AddComponent<SharkUTurnContext>();
    auto* start = root->AddComponent<Shark::SharkUTurnInitialization>();
    auto* idle = root->AddComponent<Shark::SharkUTurnIdle>();
    start->SetSharkUTurnStateID(eSharkUTurnID::INITIALIZATION);
    idle->SetSharkUTurnStateID(eSharkUTurnID::IDLE);
    start->SetNextStateReference(idle);
    start->SetSharkPosition(Shark::SharkUTurnInitialization::eSharkPosition::LEFT);
    shark->AddState(start);
    shark->AddState(idle);
    shark->SetInitialState(start);
    // With both switches off, the updates come from the test alone and no state is current until
    // StartContext.
    shark->SetUseEngineUpdate(false);
    shark->SetStartMachineOnInitialize(false);
    shark->Initialize();
    EXPECT_TRUE(start->StartDelayTimerState().IsStarted());
    // With no piece to give a direction, the left shark has the delay it has forwards, the longest
    // one.
    EXPECT_FLOAT_EQ(start->StartDelayDuration(), 1.5f);
    // 40 steps are 2 s, more than the whole delay, so the shark would leave too early below if
    // this time counted.
    for (int frame = 0; frame < 40; ++frame) shark->UpdateContext(kSharkStep);  // no state is current yet

    shark->StartContext();
    // 29 steps are 1.45 s, one step short of the delay.
    for (int frame = 0; frame < 29; ++frame) shark->UpdateContext(kSharkStep);
    EXPECT_TRUE(In(shark, eSharkUTurnID::INITIALIZATION)) << "the 1.5 s count from the state's start";
    shark->UpdateContext(kSharkStep);
    // Step 30 brings the sum to 1.5 s; one more leaves room for the summed floats falling just
    // short of it.
    shark->UpdateContext(kSharkStep);
    EXPECT_TRUE(In(shark, eSharkUTurnID::IDLE));
    shark->Cleanup();
}

TEST_F(SharkUTurnTest, ASecondDirectionEventRestartsTheDelayWithTheNewDirection) {
    PlaceSharks();
    SharkUTurnContext* middle = sharks[1];
    SharkUTurnContext* left = sharks[2];
    Validate(false);
    for (int frame = 0; frame < 10; ++frame) Step();  // 0.5 s of 0.75 and of 1.5
    ASSERT_TRUE(In(middle, eSharkUTurnID::INITIALIZATION));

    piece->SetIsConnectedBackwards(true);
    // Raises the direction event without a validation, so the machines aren't restarted from
    // outside and what changes is the delay itself.
    piece->OnDirectionSet().Invoke();
    // The cast gives null if the left shark has moved on to another state, so the assertion below
    // also proves that it is still waiting.
    const auto* start = dynamic_cast<Shark::SharkUTurnInitialization*>(left->CurrentState());
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->StartDelayDuration(), 0.0f);
    Step();
    EXPECT_TRUE(In(left, eSharkUTurnID::IDLE)) << "backwards the left shark starts at once";
    // With the step above this makes 11 steps, 0.55 s since the event. The old delay had 0.25 s
    // left and would have ended after 5.
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_TRUE(In(middle, eSharkUTurnID::INITIALIZATION)) << "0.75 s again, not the 0.25 s that were left";
    // 17 steps since the event, 0.85 s, which is past the full 0.75 s.
    for (int frame = 0; frame < 6; ++frame) Step();
    EXPECT_TRUE(In(middle, eSharkUTurnID::IDLE));
}

TEST_F(SharkUTurnTest, APlacedPieceWarnsUntilTheStarsDieOutAndShutsTheMouthOnlyWhileChomping) {
    PlaceSharks();
    SharkUTurnContext* shark = sharks[0];
    ASSERT_NE(shark->TrackMaterial(), nullptr);
    EXPECT_NE(shark->TrackMaterial(), sharks[1]->TrackMaterial()) << "each shark tints its own road";
    EXPECT_NE(shark->ReopenMouthAnimState(), nullptr);
    Validate(false);
    for (const SharkUTurnContext* each : sharks) EXPECT_TRUE(MouthOpen(each));

    EXPECT_NEAR(RunTo(shark, eSharkUTurnID::WARNING), 1.05f, kSharkStep + 1e-4f) << "start, then idle 1 s";
    // The middle shark warns about 0.75 s later, so this one bite belongs to the right shark.
    EXPECT_EQ(Bites(), 1);
    Engine::ParticleSystem* stars = shark->StarBlinkParticles();
    stars->main().loop = true;  // stars that go on blinking hold the warning
    float warned = 0.0f;
    for (; warned < 3.0f; warned += kSharkStep) {
        Step();
        ASSERT_TRUE(In(shark, eSharkUTurnID::WARNING));
        EXPECT_TRUE(MouthOpen(shark));
        // The step just taken isn't in warned yet, so the last of these checks falls about 0.25 s
        // into the warning, still ahead of the stars.
        if (warned < 0.25f) {
            EXPECT_FALSE(stars->isPlaying()) << "the stars blink after 0.3 s";
        }
    }
    EXPECT_TRUE(stars->isPlaying());
    EXPECT_NEAR(WarningRatio(shark), 1.0f, 1e-4f);
    // The stars already in the air are cleared too; with emission merely stopped they would hold
    // the warning until they died.
    stars->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Step();
    ASSERT_TRUE(In(shark, eSharkUTurnID::CHOMP)) << "the warning ends once no star is left";

    float chomped = 0.0f;
    while (In(shark, eSharkUTurnID::CHOMP) && chomped < 3.0f) {
        EXPECT_FALSE(MouthOpen(shark)) << "at " << chomped;
        Step();
        chomped += kSharkStep;
    }
    EXPECT_NEAR(chomped, 1.5f, kSharkStep + 1e-4f);
    ASSERT_TRUE(In(shark, eSharkUTurnID::REOPEN_MOUTH));
    EXPECT_TRUE(MouthOpen(shark));
    Step();
    EXPECT_TRUE(In(shark, eSharkUTurnID::REOPEN_MOUTH)) << "it lasts as long as the animator's reopening";
    EXPECT_LT(RunTo(shark, eSharkUTurnID::IDLE, 1.0f), 1.0f);
    EXPECT_NEAR(WarningRatio(shark), 0.0f, 1e-4f) << "the reopening lowers the tint";
}

TEST_F(SharkUTurnTest, ARestartedMachineLeavesNoMouthShutAndIgnoresTheReopeningItLeft) {
    PlaceSharks();
    SharkUTurnContext* shark = sharks[0];
    Validate(false);
    // The warning lasts as long as the stars do, so a short burst brings the chomp on sooner.
    shark->StarBlinkParticles()->main().duration = 0.1f;
    RunTo(shark, eSharkUTurnID::CHOMP);
    ASSERT_FALSE(MouthOpen(shark));
    Validate(false);  // a new validation in mid-chomp
    EXPECT_TRUE(In(shark, eSharkUTurnID::INITIALIZATION));
    EXPECT_TRUE(MouthOpen(shark)) << "a cancelled chomp switches its receivers off";
    for (int frame = 0; frame < 6; ++frame) Step();
    EXPECT_NEAR(WarningRatio(shark), 0.0f, 1e-4f);

    // The middle shark waits 0.75 s after a validation, longer than the animator takes to leave its reopening.
    SharkUTurnContext* middle = sharks[1];
    RunTo(middle, eSharkUTurnID::REOPEN_MOUTH);
    Step();  // the animator is in its reopening now
    ASSERT_TRUE(In(middle, eSharkUTurnID::REOPEN_MOUTH));
    Validate(false);
    // 14 steps are 0.7 s, just under the middle shark's delay, so leaving the initial state within
    // this loop can't be the delay's own doing.
    for (int frame = 0; frame < 14; ++frame) {
        Step();
        ASSERT_TRUE(In(middle, eSharkUTurnID::INITIALIZATION)) << "the reopening it left does not end its delay";
    }
}

TEST_F(SharkUTurnTest, TheTrayPreviewRunsTheCycleWithoutTheBite) {
    // The preview is instantiated straight from the template and not placed on the grid. The
    // fixture's piece stays null, so this test has to use Frame and not Step.
    Engine::GameObject* preview = Engine::Instantiate(TrackPieceTemplates::LoadItem(kSharkItem));
    made.emplace_back(preview->GetComponent<GridObject>());
    preview->GetComponent<ContextComponent>()->InitializeForTray();
    sharks = SharksOf(preview);
    for (const SharkUTurnContext* shark : sharks) {
        EXPECT_TRUE(shark->IsInTray());
        EXPECT_TRUE(shark->UseEngineUpdate());
    }
    bool chomped = false;
    for (int frame = 0; frame < 200 && !chomped; ++frame) {
        Frame(kSharkStep);
        // Index 2 is the left shark, the one with the longest forwards delay. The loop allows it
        // 10 s to get to its chomp.
        chomped = In(sharks[2], eSharkUTurnID::CHOMP);
    }
    EXPECT_TRUE(chomped) << "every shark cycles on the engine's frames, the last one too";
    // The left shark has been through its warning by now, where a placed shark would have been
    // heard.
    EXPECT_EQ(Bites(), 0);

    const Shark::SharkUTurnIdleAnimation* waves = sharks[0]->IdleAnimation();
    ASSERT_NE(waves->WaveMaterial(), nullptr);
    EXPECT_GT(waves->WaveAmplitude(), 0.0f);
    // The material gets the amplitude in world size: the authored value times the object's world
    // scale along x.
    EXPECT_FLOAT_EQ(waves->WaveMaterial()->GetFloat("_Amplitude"),
                    waves->WaveAmplitude() * waves->transform()->lossyScale().x);
    const Vector3 right = waves->transform()->Find("WaveRight")->forward();
    const Engine::Vector4 fed = waves->WaveMaterial()->GetVector("_RightDir");
    ExpectNear({fed.x, fed.y, fed.z}, right);
    EXPECT_FLOAT_EQ(fed.w, 0.0f);
}

TEST_F(SharkUTurnTest, ARacePauseFreezesTheSharkAndTheTint) {
    auto* race = SceneContext<RacingModeContext>();
    const auto [play, pause] = AddPlayAndPauseStates(race);
    PlaceSharks();
    SharkUTurnContext* shark = sharks[0];
    shark->TweenTrackWarning(1.0f);
    Step(0.1f);
    race->SetState(pause);
    EXPECT_FLOAT_EQ(shark->SharkAnimator()->speed(), 0.0f);
    const float held = WarningRatio(shark);
    // Half a second is more than the tint needs, as the 0.2 s after the pause are enough to finish
    // it. An unchanged ratio therefore means that the tween stood still.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(WarningRatio(shark), held);
    race->SetState(play);
    EXPECT_FLOAT_EQ(shark->SharkAnimator()->speed(), 1.0f);
    Frame(0.2f);
    EXPECT_NEAR(WarningRatio(shark), 1.0f, 1e-4f);

    shark->Cleanup();
    race->SetState(pause);
    EXPECT_FLOAT_EQ(shark->SharkAnimator()->speed(), 1.0f) << "a cleaned-up shark no longer follows the race";
}

TEST_F(SharkUTurnTest, ANewTintReplacesOneStillRunningFromWhereItIs) {
    PlaceSharks();
    SharkUTurnContext* shark = sharks[0];
    shark->TweenTrackWarning(1.0f);
    Frame(0.1f);
    const float midway = WarningRatio(shark);
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);
    shark->TweenTrackWarning(0.0f);
    // The frame is kept short to catch the new tint early on its way down. Had it begun at 1 and
    // not at the midway value, the ratio could still lie above midway here.
    Frame(0.05f);
    EXPECT_LT(WarningRatio(shark), midway) << "the first tint no longer pulls it up";
    Frame(0.2f);
    EXPECT_NEAR(WarningRatio(shark), 0.0f, 1e-4f);
}

TEST_F(SharkUTurnTest, BuilderShadingAndCleanUp) {
    SceneContext<BuilderModeContext>();
    PlaceSharks();
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_IsBuilderMode"), 1.0f);
    SharkUTurnContext* shark = sharks[0];
    // Both ids are copied before the cleanup so that the same groups can be looked up again after
    // it.
    const std::string trackGroup = shark->TrackGroupID();
    const std::string waveGroup = shark->IdleAnimation()->GroupID();
    ASSERT_NE(duplicator->GetOriginalMaterial(trackGroup), nullptr);
    ASSERT_NE(duplicator->GetOriginalMaterial(waveGroup), nullptr);
    const auto* start = dynamic_cast<Shark::SharkUTurnInitialization*>(shark->GetState("INITIALIZATION"));
    ASSERT_NE(start, nullptr);

    shark->Cleanup();
    EXPECT_EQ(duplicator->GetOriginalMaterial(trackGroup), nullptr);
    EXPECT_EQ(duplicator->GetOriginalMaterial(waveGroup), nullptr);
    EXPECT_EQ(shark->TrackMaterial(), nullptr);
    EXPECT_EQ(shark->IdleAnimation()->WaveMaterial(), nullptr);
    EXPECT_EQ(shark->ReopenMouthAnimState(), nullptr);
    piece->OnDirectionSet().Invoke();  // a cleaned-up shark follows the piece no more
    EXPECT_FALSE(start->StartDelayTimerState().IsStarted());
    shark->Cleanup();  // twice is harmless

    wrapper->SetGameSceneContext(nullptr);
    // The flag follows the scene context at the time of the call: with none set, it goes back to
    // 0.
    Shark::SharkUTurnInitialization::SetVertexColorShaderProperty();
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_IsBuilderMode"), 0.0f);
}

}  // namespace
