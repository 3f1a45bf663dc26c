// The slammer pieces, loaded from their templates: the octopus's colliders
// per tentacle as its clip switches them (met by a car sweeping its capsule
// along a lane), its animator frozen while the race is paused; the
// triceratops's stomps narrowing the lanes and its roar's sound; the
// scorpion's shakes and claw sounds and the snowman's dust by race
// direction; the turbo tunnel's fan breaking for one car only.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Director.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Tile.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/hazards/BreakablePiece.h"
#include "game/tracks/hazards/BreakablePiecesController.h"
#include "game/tracks/machines/GorillaCatapult.h"
#include "game/tracks/slammers/AbominableSnowmanAnimationListener.h"
#include "game/tracks/slammers/OctopusGridObjectComponent.h"
#include "game/tracks/slammers/OctopusSlammerAnimationListener.h"
#include "game/tracks/slammers/OctopusSlammerAnimationListenerBuilderMode.h"
#include "game/tracks/slammers/ScorpionSpinAnimationListener.h"
#include "game/tracks/slammers/TriceratopsAnimationListener.h"
#include "game/tracks/slammers/TriceratopsTrackPiece.h"
#include "game/tracks/slammers/TurboTunnelBreakableCollisionCollider.h"
#include "game/tracks/slammers/TurboTunnelGridObjectComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/racing/tracks/RaceStatesTestScene.h"
#include "tests/game/racing/tracks/SweepingCarTest.h"
#include "tests/game/tracks/GridCar.h"

namespace {

using namespace RoadTesting;
namespace Special = Tamsel::Racing::Grids::SpecialPieces;
using Stadium = Audio::StadiumAudioEvents::eEventType;
using Racing = Audio::RacingAudioEvents::eEventType;
using Vignette = VehicleComponent::eTrackEffectVignette;

/// A human car on a lane that sweeps a capsule over each of its steps into the race's CollisionManager.
using SlammerTestCar = RoadTesting::SweepingCar;

// Fixture for the slammer tests. Audio events are recorded from SetUp on and never cleared, so an
// expectation on a whole list also proves that no other sound of that kind was sent earlier in the
// test.
class SlammerPieceTest : public SweepingCarTest {
protected:
    // The base scene comes up first, then the event handlers, then the grid, so sounds sent while
    // a test places its pieces are recorded too.
    void SetUp() override {
        SweepingCarTest::SetUp();
        // Type and sender are pushed together, so senders[i] is the node that sent stadium[i]. The
        // racing handler below keeps types only.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::StadiumAudioEvents>(
            {this, [this](auto& e) {
                 stadium.push_back(e.EventType());
                 senders.push_back(e.EventSenderSceneNode());
             }});
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) { racing.push_back(e.EventType()); }});
        // Eight columns leave room for tests that place several pieces side by side; the octopus
        // table uses columns 0 to 5.
        MakeGrid(8, 4);
    }
    // The lane may be null, which gives a car without a path; the turbo tunnel test uses that.
    SlammerTestCar& MakeCar(TrackPath* lane, eVehicleStateID state = eVehicleStateID::NORMAL_RACING) {
        return AddSweepingCar(lane, state);
    }

    /// Steps of 0.25 along the car's lane, each swept, for `distance`.
    void Drive(SlammerTestCar& car, float distance) { DriveSweeping(car, distance, manager.get()); }

    // Gives the receiver a hit by this car without driving there, so a test decides exactly which
    // car hits first and nothing is stepped between two hits.
    static void HitNow(CollisionCastReceiver* receiver, const SlammerTestCar& car) { HitWithCar(receiver, car); }

    /// A race scene with its play and pause states, set up before the pieces so that they find it.
    void MakeRace() {
        // AddPlayAndPauseStates turns the engine's own update of the race off, so the race changes
        // state where a test calls SetState. Tests that skip MakeRace keep all three pointers
        // null.
        race = MakeSceneContext<RacingModeContext>(*InstallSceneWrapper(), "Race");
        const PlayAndPause states = AddPlayAndPauseStates(race);
        play = states.play;
        pause = states.pause;
    }

    // Advances this animator alone; neither the race nor the grid objects move on. The 1e-4 margin
    // absorbs float error in the summed steps: 0.7 s must take 14 steps of 0.05, and a sum falling
    // just short of 0.7 would otherwise add a fifteenth. A length that is not a multiple of the
    // step is rounded up to the next one.
    static void Run(Engine::Animator* animator, float seconds, float step = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) animator->Update(step);
    }

    // In order of arrival, at matching indices with senders.
    std::vector<Stadium> stadium;
    std::vector<Engine::GameObject*> senders;
    std::vector<Racing> racing;
    // Null until MakeRace, as are play and pause.
    RacingModeContext* race = nullptr;
    RacingModePlayState* play = nullptr;
    RacingModePauseState* pause = nullptr;
};

// ---- octopus ---------------------------------------------------------------------------------

TEST_F(SlammerPieceTest, ACarMeetsTheCrushColliderUnderALiftedTentacleAndOnlyTheStopCollidersOfALyingOne) {
    // Messages are sent in the listed order before the car drives, and the car then meets tentacle
    // 1. A slam message names one tentacle, a lift message a group of four, so lifting 5678 must
    // leave tentacle 1 lying while lifting 1234 raises it. The last two rows differ in that
    // message alone.
    const struct {
        const char* name;
        std::vector<std::string> events;
        eVehicleStateID expected;
        bool vignette;
    } cases[] = {
        {"lifted", {}, eVehicleStateID::CRUSHED, false},
        {"slamming", {"TentacleSlamStart1"}, eVehicleStateID::CRUSHED, true},
        {"lying", {"TentacleSlamStart1", "TentacleSlam1"}, eVehicleStateID::STOP_WITH_TIMER, false},
        {"other group lifted",
         {"TentacleSlamStart1", "TentacleSlam1", "TentacleLift5678"},
         eVehicleStateID::STOP_WITH_TIMER,
         false},
        {"lifted again", {"TentacleSlamStart1", "TentacleSlam1", "TentacleLift1234"}, eVehicleStateID::CRUSHED, false},
    };
    // Every case stays in the same scene, so each takes a fresh column; otherwise a car would
    // share its road with the octopus of an earlier case. The five cases use columns 0 to 4 and
    // leave 5 for the check after the loop.
    int column = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackPieceComponent* piece = Place("1x2_Octopus_RM", column++, 1);
        ASSERT_NE(piece, nullptr);
        auto* octopus = piece->GetComponentInChildren<Special::OctopusSlammerAnimationListener>();
        ASSERT_NE(octopus, nullptr);
        // The state before any message, checked for all eight tentacles: crushing, with neither
        // splash nor stop. The "lifted" case sends nothing and rests on this.
        for (int n = 1; n <= Special::OctopusSlammerAnimationListener::TENTACLE_COUNT; ++n) {
            EXPECT_TRUE(octopus->CrushCollider(n)->enabled()) << n;
            EXPECT_FALSE(octopus->VignetteCollider(n)->enabled()) << n;
            ASSERT_EQ(octopus->StopColliders(n).size(), 2u);
            EXPECT_FALSE(octopus->StopColliders(n).front()->enabled()) << n;
        }
        // Sending the messages by hand puts the tentacle in an exact phase without running the
        // clip and its timing.
        for (const std::string& event : c.events)
            EXPECT_EQ(Engine::MessageTable::Send(octopus->gameObject(), event), 1);

        // Two units of road reach the first tentacle, not the second.
        SlammerTestCar& car = MakeCar(LaneA(piece));
        // Eight sweeps of 0.25. Driving further would bring in the second tentacle, which got no
        // slam message and could add a state of its own.
        Drive(car, 2.0f);
        // The whole history is compared, so the car must ask for one new state and no more: a
        // tentacle that both crushed and stopped it would make the list longer and fail.
        EXPECT_EQ(car.car->GetVehicleContext()->RequestedStates(),
                  (std::vector{eVehicleStateID::NORMAL_RACING, c.expected}));
        // The splash belongs to the time between slam start and slam. The "lying" case sends both
        // and expects no vignette, so the slam has to switch that collider off again.
        EXPECT_EQ(car.car->IsCameraVignetteShown(Vignette::WATER), c.vignette);
    }
    // Tentacle numbers outside 1 to 8 name nothing.
    auto* octopus =
        Place("1x2_Octopus_RM", column, 1)->GetComponentInChildren<Special::OctopusSlammerAnimationListener>();
    // These two calls pass by returning without harm. The lookups then show the two answers for a
    // bad number: null for a single collider, an empty list for the stop colliders.
    octopus->TentacleSlamStart(9);
    octopus->TentacleSlam(0);
    EXPECT_EQ(octopus->CrushCollider(9), nullptr);
    EXPECT_TRUE(octopus->StopColliders(0).empty());
}

TEST_F(SlammerPieceTest, TheOctopusClipSlamsAndLiftsEachGroupAndFreezesWhileTheRaceIsPaused) {
    // Must precede Place, since the octopus looks for its race while it is being set up; IsInRace
    // below confirms that it found one.
    MakeRace();
    TrackPieceComponent* piece = Place("1x2_Octopus_RM", 1, 1);
    ASSERT_NE(piece, nullptr);
    auto* grid = piece->OwnerGridObject()->GetGridObjectComponent<Special::OctopusGridObjectComponent>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsInRace());
    auto* octopus = piece->GetComponentInChildren<Special::OctopusSlammerAnimationListener>();
    Engine::Animator* animator = grid->OctopusAnimator();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->gameObject(), octopus->gameObject()) << "the clip's events reach the listener";

    // Both halves are needed: the crush collider has to be off and a stop collider on. The first
    // test looks at the front stop collider, this one at the back, so between them both of the
    // pair are covered.
    const auto lying = [&](int n) {
        return !octopus->CrushCollider(n)->enabled() && octopus->StopColliders(n).back()->enabled();
    };
    // 54 steps of 0.05. This stops after the slams of tentacles 1 to 4 but before those of 5 to 8,
    // and before the first lift at 3.6 s.
    Run(animator, 2.7f);  // the first group has slammed
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(lying(n)) << n;
    for (int n = 5; n <= 8; ++n) EXPECT_FALSE(lying(n)) << n;
    EXPECT_EQ(stadium, (std::vector{Stadium::OCTOPUS_RESURFACE, Stadium::OCTOPUS_SLAM, Stadium::OCTOPUS_SLAM,
                                    Stadium::OCTOPUS_SLAM, Stadium::OCTOPUS_SLAM}));
    // Index 0 is the resurfacing sound, so the slam of tentacle n stands at index n: senders[1]
    // for the first and senders[4] for the fourth.
    EXPECT_EQ(senders[1], octopus->CrushCollider(1)->gameObject()) << "a slam sounds from its tentacle";
    EXPECT_EQ(senders[4], octopus->CrushCollider(4)->gameObject());
    EXPECT_TRUE(octopus->SlamSplash(4)->isPlaying());

    // Pausing sets the animator's speed to 0 rather than stopping its updates. The two seconds run
    // next would take the clip from 2.7 s to 4.7 s, well past the lift, if the speed were ignored.
    race->SetState(pause);
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
    Run(animator, 2.0f);
    EXPECT_TRUE(lying(1)) << "frozen: the lift due at 3.6 s does not come";
    race->SetState(play);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    // The clip goes on from 2.7 s, where it froze, and reaches 3.7 s, just beyond the lift at 3.6
    // s. A shorter run would end before it.
    Run(animator, 1.0f);
    EXPECT_FALSE(lying(1)) << "lifted once the race plays again";
    EXPECT_TRUE(octopus->CrushCollider(1)->enabled());

    // Connected backwards, the creature turns about its middle; forwards it turns back.
    Engine::Transform* head = piece->transform()->Find("Octopus/Head");
    Engine::Transform* tentacles = piece->transform()->Find("Octopus/Tentacles");
    // The flag is set first and OnRaceValidated called by hand afterwards, as that is the moment
    // at which the creature takes its heading from the piece. Head and tentacles are separate
    // transforms and both have to turn.
    piece->SetIsConnectedBackwards(true);
    grid->OnRaceValidated();
    EXPECT_NEAR(head->localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_NEAR(tentacles->localEulerAngles().y, 180.0f, 1e-3f);
    piece->SetIsConnectedBackwards(false);
    grid->OnRaceValidated();
    EXPECT_NEAR(tentacles->localEulerAngles().y, 0.0f, 1e-3f);

    // The race is playing and the speed is 1 at this point, so a pause that still reached the
    // octopus would show as 0, as it did above. Pausing before the clean-up would prove nothing.
    piece->OwnerGridObject()->CleanUp();
    race->SetState(pause);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f) << "no longer listening once cleaned up";
}

TEST_F(SlammerPieceTest, TheBuildersOctopusOnlyBlinksItsStarsAtEachWarning) {
    TrackPieceComponent* piece = Place("1x2_Octopus", 1, 1);
    ASSERT_NE(piece, nullptr);
    // The builder's item carries a different listener in place of the race one, so the slam
    // handling tested above is absent from this piece.
    EXPECT_EQ(piece->GetComponentInChildren<Special::OctopusSlammerAnimationListener>(), nullptr);
    auto* octopus = piece->GetComponentInChildren<Special::OctopusSlammerAnimationListenerBuilderMode>();
    ASSERT_NE(octopus, nullptr);
    auto* animator = octopus->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    auto* stars = piece->transform()->Find("Octopus/StarBlink")->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(stars, nullptr);
    // The two runs add up: nothing at 0.7 s, blinking by 0.9 s, which pins the warning between
    // those times.
    Run(animator, 0.7f);
    EXPECT_FALSE(stars->isPlaying());
    Run(animator, 0.2f);
    EXPECT_TRUE(stars->isPlaying()) << "the first group's warning";
    EXPECT_TRUE(stadium.empty()) << "no slam sounds in the builder";
}

TEST_F(SlammerPieceTest, AnOctopusDestroyedWithoutACleanUpStopsListeningToTheRaceAndItsPiece) {
    MakeRace();
    // The control: its animator must freeze below, which proves that the pause was announced while
    // the other octopus was gone.
    TrackPieceComponent* keeper = Place("1x2_Octopus_RM", 1, 1);
    TrackPieceComponent* gone = Place("1x2_Octopus_RM", 3, 1);
    auto* grid = gone->OwnerGridObject()->GetGridObjectComponent<Special::OctopusGridObjectComponent>();
    // Destroys the component alone and skips CleanUp. The piece itself lives on and can still
    // raise events, which the last line of the test relies on.
    Engine::Object::DestroyImmediate(grid);
    race->SetState(pause);  // reaches only the live octopus
    EXPECT_FLOAT_EQ(keeper->GetComponentInChildren<Special::OctopusGridObjectComponent>()->OctopusAnimator()->speed(),
                    0.0f);
    SlammerTestCar& car = MakeCar(LaneA(gone));
    // Has no expectation of its own: it passes if the piece's event no longer calls into the
    // destroyed component.
    gone->TriggerVehicleDetachedEvents(car.car);
}

TEST_F(SlammerPieceTest, ACarLeavingTheOctopusLosesTheSplashVignette) {
    TrackPieceComponent* piece = Place("1x2_Octopus_RM", 1, 1);
    auto* octopus = piece->GetComponentInChildren<Special::OctopusSlammerAnimationListener>();
    // Slam start without the slam that follows keeps the vignette collider on, so two short steps
    // along the lane are enough to show the splash.
    Engine::MessageTable::Send(octopus->gameObject(), "TentacleSlamStart1");
    SlammerTestCar& car = MakeCar(LaneA(piece));
    Drive(car, 0.5f);
    ASSERT_TRUE(car.car->IsCameraVignetteShown(Vignette::WATER));
    // The detach event is raised directly rather than by driving off, so the vignette can go out
    // for no other reason than leaving the piece.
    piece->TriggerVehicleDetachedEvents(car.car);
    EXPECT_FALSE(car.car->IsCameraVignetteShown(Vignette::WATER));
    EXPECT_FALSE(
        Place("1x2_Octopus_RM", 4, 1)->GetComponentInChildren<Special::OctopusGridObjectComponent>()->IsInRace())
        << "outside a race it runs freely";
}

// ---- triceratops -----------------------------------------------------------------------------

TEST_F(SlammerPieceTest, TheTriceratopsStompsNarrowTheLanesAndEachRoarAnnouncesTheOtherFoot) {
    // The clip times in this test add up across the runs: 1.1, 2.6, 4.1 and 5.6 seconds.
    TrackPieceComponent* piece = Place("2x2_STriceratopsL_RM", 2, 1);
    ASSERT_NE(piece, nullptr);
    auto* stomper = piece->GetComponentInChildren<Special::TriceratopsAnimationListener>();
    ASSERT_NE(stomper, nullptr);
    Engine::Animator* animator = stomper->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    auto* shake = stomper->GetComponent<Engine::Rig::ImpulseSource>();
    const DoublePathGenerator* lanes = piece->PathGenerator();
    // No override before the first stomp, so the widths read later come from the stomps and not
    // from the template.
    EXPECT_EQ(lanes->OverrideTrackWidthSetup(), nullptr);

    Run(animator, 1.1f);  // the left stomp and its end
    EXPECT_EQ(shake->Impulses().size(), 1u);
    EXPECT_EQ(stomper->RockFX()->particleCount(), 60) << "30 at each of the two left feet";
    // A stomp pushes one edge inwards and leaves 2.5 units to drive on: -0.575 to 1.925 after the
    // left foot. The right foot later gives the mirror image, -1.925 to 0.575.
    const auto left = lanes->GetTrackWidth(0.5f, nullptr);
    EXPECT_NEAR(left.Min, -0.575f, 1e-4f);
    EXPECT_NEAR(left.Max, 1.925f, 1e-4f);
    // The side has already changed by the end of the stomp, so the roar that follows announces the
    // next foot and not the one that just landed.
    EXPECT_FALSE(stomper->StompingLeft());
    Run(animator, 1.5f);
    EXPECT_EQ(stadium, std::vector{Stadium::TRICERATOP_STOMP_R}) << "after a left stomp the right one is next";
    EXPECT_EQ(senders.back(), stomper->gameObject());

    Run(animator, 1.5f);  // the right stomp
    const auto right = lanes->GetTrackWidth(0.5f, nullptr);
    EXPECT_NEAR(right.Min, -1.925f, 1e-4f);
    EXPECT_NEAR(right.Max, 0.575f, 1e-4f);
    Run(animator, 1.5f);
    EXPECT_EQ(stadium.back(), Stadium::TRICERATOP_STOMP_L);
    // One impulse per stomp: the count was 1 after the left foot and is 2 after the right, so the
    // roars in between shook nothing.
    EXPECT_EQ(shake->Impulses().size(), 2u);

    auto* creature = dynamic_cast<Special::TriceratopsTrackPiece*>(piece);
    ASSERT_NE(creature, nullptr) << "the piece is the triceratops's own";
    piece->SetIsConnectedBackwards(true);
    piece->OnRaceValidated();
    // The reverse of the octopus: here the piece run backwards has no rotation, and the forward
    // one gets ROTATE_ORIENTATION.
    ExpectNear(creature->TriceratopsTransform()->localEulerAngles(), {0, 0, 0});
    piece->SetIsConnectedBackwards(false);
    piece->OnRaceValidated();
    ExpectNear(creature->TriceratopsTransform()->localEulerAngles(), creature->ROTATE_ORIENTATION);
}

TEST_F(SlammerPieceTest, TheTriceratopsRocksTakeTheColourOfTheTerrainUnderItUnlessToldNotTo) {
    using Gorilla = Special::GorillaCatapult::GorillaCatapultContext;
    TrackPieceComponent* piece = Place("2x2_STriceratopsL_RM", 2, 1);
    auto* stomper = piece->GetComponentInChildren<Special::TriceratopsAnimationListener>();
    // Found from the stomper's world position because the piece covers several tiles, and the
    // terrain has to be changed on the one the stomper stands over.
    Tile* tile = handler->GetTileFromWorldPosition(stomper->transform()->position());
    ASSERT_NE(tile, nullptr);
    const auto red = [&] { return stomper->RockFX()->main().startColor.color().r; };
    // The rocks' own alpha stays whatever colour the terrain gives them.
    Engine::Color faded = stomper->RockFX()->main().startColor.color();
    faded.a = 0.5f;
    stomper->RockFX()->main().startColor = faded;
    // The order matters: the second case follows one that coloured the rocks for pavement
    // (220/255, about 0.863), so it also shows that a stomp puts the default colour back instead
    // of keeping the last one.
    const struct {
        eTerrainType terrain;
        bool byTile;
        float red;
    } cases[] = {{eTerrainType::PAVEMENT, true, 220.0f / 255.0f},
                 {eTerrainType::PAVEMENT, false, Gorilla::DEFAULT_ROCK_COLOR.r},
                 {eTerrainType::GRASS, true, Gorilla::DEFAULT_ROCK_COLOR.r}};
    for (const auto& c : cases) {
        // Terrain and switch are set before the stomp because the stomp is what applies the
        // colour; the foot is called directly, with no clip running.
        tile->SetTerrainType(c.terrain);
        stomper->SetSetRockColorUsingTileType(c.byTile);
        stomper->OnRightStomp();
        EXPECT_FLOAT_EQ(red(), c.red) << static_cast<int>(c.terrain) << " " << c.byTile;
        EXPECT_FLOAT_EQ(stomper->RockFX()->main().startColor.color().a, 0.5f);
    }
}

// ---- scorpion and snowman --------------------------------------------------------------------

TEST_F(SlammerPieceTest, TheScorpionShakesTheCameraAndSoundsAClawTwiceATurn) {
    // The types are registered before the manager is asked for, and a frame has to pass before
    // sounds are played through it.
    RegisterGameAudioTypes();
    RXAudioManager* audio = RXAudioManager::Instance();
    Frame();  // the audio managers start
    TrackPieceComponent* piece = Place("1x1_ScorpionSpin", 1, 1);
    auto* scorpion = piece->GetComponentInChildren<Special::ScorpionSpinAnimationListener>();
    ASSERT_NE(scorpion, nullptr);
    const std::vector<std::string> claws{"RXNA_Race_Skyvane_ScorpionClaw_RIGHT", "RXNA_Race_Skyvane_ScorpionClaw_LEFT"};
    EXPECT_EQ(scorpion->SFXOnStomp(), claws);
    // The clips the scorpion's sounds are playing, one per sound.
    const auto clawsHeard = [&] {
        std::vector<std::string> heard;
        for (const auto& handler : audio->AudioSourcePool()) {
            const Engine::AudioSource* source = handler->AudioSource();
            // The pool may hold sources for other senders or idle ones, so a source counts when it
            // belongs to the scorpion, is playing and has a clip.
            if (handler->SfxId() == scorpion->gameObject() && source->isPlaying() && source->clip() != nullptr)
                heard.push_back(source->clip()->name());
        }
        return heard;
    };

    // 80 steps, in which the claws strike twice: two camera impulses and two sounds.
    Run(scorpion->GetComponent<Engine::Animator>(), 4.0f);
    EXPECT_EQ(scorpion->GetComponent<Engine::Rig::ImpulseSource>()->Impulses().size(), 2u);
    const std::vector<std::string> heard = clawsHeard();
    ASSERT_EQ(heard.size(), 2u);
    // Either claw is accepted for each sound; the test does not fix which one comes first.
    for (const std::string& clip : heard) EXPECT_NE(std::find(claws.begin(), claws.end(), clip), claws.end()) << clip;

    // SFXOnStomp gives access to the listener's own list, so clearing it here affects the next
    // stomp. No frame runs in between, so the two earlier sounds are still there to compare with.
    scorpion->SFXOnStomp().clear();
    scorpion->PlaySFXForStomp();
    EXPECT_EQ(clawsHeard(), heard) << "an empty list plays nothing";
}

TEST_F(SlammerPieceTest, TheSnowmansImpactDustSwapsSidesOnAPieceRunBackwards) {
    TrackPieceComponent* piece = Place("1x1_AbominableSnowman", 1, 1);
    auto* snowman = piece->GetComponentInChildren<Special::AbominableSnowmanAnimationListener>();
    ASSERT_NE(snowman, nullptr);
    // Backwards, each event plays the pair that the other event plays forwards: the first event
    // moves from particles 1 and 2 to 3 and 4.
    const struct {
        bool backwards;
        const char* event;
        std::vector<bool> playing;  // particles 1 to 4
    } cases[] = {{false, "TriggerImpactParticles1", {true, true, false, false}},
                 {false, "TriggerImpactParticles2", {false, false, true, true}},
                 {true, "TriggerImpactParticles1", {false, false, true, true}},
                 {true, "TriggerImpactParticles2", {true, true, false, false}}};
    for (const auto& c : cases) {
        // One snowman serves all the cases, so the pair started by the previous case must be
        // stopped or it would be counted again.
        for (int n = 1; n <= 4; ++n) snowman->ImpactParticles(n)->Stop(true);
        // Set without OnRaceValidated, so the listener has to look at the direction when the event
        // arrives.
        piece->SetIsConnectedBackwards(c.backwards);
        EXPECT_EQ(Engine::MessageTable::Send(snowman->gameObject(), c.event), 1);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(snowman->ImpactParticles(n)->isPlaying(), c.playing[n - 1]) << c.event << c.backwards << n;
    }
}

// ---- turbo tunnel ----------------------------------------------------------------------------

class TurboTunnelTest : public SlammerPieceTest {
protected:
    // The base SetUp has to run first because it makes the grid the tunnel stands on. A fatal
    // failure here keeps the test body from running, so the tests use the three pointers without
    // checking them.
    void SetUp() override {
        SlammerPieceTest::SetUp();
        tunnel = Place("1x1_TurboTunnel", 1, 1);
        ASSERT_NE(tunnel, nullptr);
        grid = tunnel->OwnerGridObject()->GetGridObjectComponent<Special::TurboTunnelGridObjectComponent>();
        ASSERT_NE(grid, nullptr);
        fan = tunnel->GetComponentInChildren<Special::TurboTunnelBreakableCollisionCollider>();
        ASSERT_NE(fan, nullptr);
    }
    // The broken state is kept by the controller of the fan's pieces, not by the collider.
    bool Broken() const { return fan->Controller()->IsBroken(); }

    TrackPieceComponent* tunnel = nullptr;
    Special::TurboTunnelGridObjectComponent* grid = nullptr;
    Special::TurboTunnelBreakableCollisionCollider* fan = nullptr;
};

TEST_F(TurboTunnelTest, TwoCarsInOneFrameTheFirstBreaksTheFanAndSpinsOutAndTheSecondPasses) {
    EXPECT_EQ(manager->GetCollisionCastReceiver(fan->AssociatedCollider()), fan) << "registered with the piece";
    EXPECT_TRUE(fan->IsPhysicsObstacle());
    ASSERT_NE(grid->TunnelSequence(), nullptr);
    EXPECT_TRUE(grid->TunnelSequence()->isPlaying());
    EXPECT_FALSE(Broken());

    SlammerTestCar& first = MakeCar(LaneA(tunnel));
    SlammerTestCar& second = MakeCar(LaneB(tunnel));
    // Both hits come with no update between them, so the first must mark the fan broken at once
    // for the second car to pass.
    HitNow(fan, first);
    HitNow(fan, second);
    EXPECT_TRUE(Broken());
    EXPECT_EQ(first.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
    EXPECT_EQ(second.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    // Two hits but one blade sound, one skid and one modifier: everything the fan does to a car
    // happens to the one that broke it.
    EXPECT_EQ(stadium, std::vector{Stadium::BLADE_HIT});
    EXPECT_EQ(senders.back(), fan->gameObject());
    EXPECT_EQ(racing, std::vector{Racing::OIL_SKID_SPIN_OUT});
    ASSERT_EQ(first.car->GetVehicleStatsHandler().Modifiers().size(), 1u);
    EXPECT_EQ(first.car->GetVehicleStatsHandler().Modifiers().front(), fan->CollisionStatsModifier());
    EXPECT_TRUE(second.car->GetVehicleStatsHandler().Modifiers().empty());

    // The blades fly on the stage's time; the tunnel's clip puts the fan back near the end of its turn.
    const Engine::Transform* blade = fan->Controller()->BreakablePieces().front()->transform();
    const Vector3 before = blade->position();
    // This update moves the blades and leaves the clip alone, while the Run below does the
    // reverse; each clock has to be advanced separately.
    tunnel->OwnerGridObject()->UpdateAllComponents(0.1f);
    EXPECT_GT((blade->position() - before).magnitude(), 0.0f);
    Run(fan->GetComponent<Engine::Animator>(), 6.0f);
    EXPECT_FALSE(Broken());
    // The second car is used again because it is still racing normally. The first is spinning out,
    // and such a car would not break the fan.
    HitNow(fan, second);
    EXPECT_TRUE(Broken()) << "whole again, it breaks for the next car";
    EXPECT_EQ(second.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
}

TEST_F(TurboTunnelTest, ASpinningCarPassesAndAnInvulnerableCarBreaksTheFanUnharmed) {
    // The two cars that must leave the fan whole come first, so the invulnerable one still has an
    // unbroken fan to hit.
    SlammerTestCar& spinning = MakeCar(LaneA(tunnel), eVehicleStateID::SPIN_OUT);
    HitNow(fan, spinning);
    EXPECT_FALSE(Broken()) << "a car already spinning out cannot trigger it";
    SlammerTestCar& offPath = MakeCar(nullptr);
    HitNow(fan, offPath);
    EXPECT_FALSE(Broken()) << "nor a car without a path";

    auto shield = std::make_shared<StatsModifiers>();
    shield->m_Invulnerable = true;
    SlammerTestCar& sturdy = MakeCar(LaneB(tunnel));
    sturdy.car->GetVehicleStatsHandler().AddModifier(shield, true);
    HitNow(fan, sturdy);
    EXPECT_TRUE(Broken());
    // The fan breaks as usual, but the hit is paid for with one use of the invulnerability instead
    // of a spin-out.
    EXPECT_EQ(sturdy.car->GetVehicleStatsHandler().InvulnerabilitiesUsed(), 1);
    EXPECT_EQ(sturdy.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    // The lists cover all three hits, so an invulnerable car that breaks the fan sets off neither
    // the blade sound nor the skid.
    EXPECT_TRUE(stadium.empty());
    EXPECT_TRUE(racing.empty());
}

TEST_F(TurboTunnelTest, ACarDrivingThroughTheTunnelMeetsTheFan) {
    SlammerTestCar& car = MakeCar(LaneC(tunnel));
    // 32 sweeps of 0.25 along the lane. Unlike the tests that hand the fan its hit, this one needs
    // the fan's collider to be registered and to lie in the car's way.
    Drive(car, 8.0f);
    EXPECT_TRUE(Broken());
    EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
}

}  // namespace
