// The car engine's voice: the engine states and their clip chains back to
// back on the audio clock with the V8 fallback, the speed ratio under the
// 0.75 s wait (held while paused), the states that may not be replaced, the
// car's events, a car without a maximum speed, and the pan of two players.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/driving/CarSFXPlayer.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/states/MachineState.h"
#include "game/racing/RacingModeContext.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleGameEvents.h"
#include "tests/game/audio/GameAudioTestSupport.h"

namespace {

using namespace GameAudioTesting;
using namespace Tamsel::Racing;
using Tamsel::Racing::Audio::CarSFXPlayer;
using Tamsel::Racing::Audio::eEngineState;
using Tamsel::Racing::Audio::EngineSFXSettings;
using S = eEngineState;

// Sets up cars and their engine voices in a race and checks which state, clip chain and pan a
// voice ends up with. SetUp puts a race context into PLAY and publishes it through RacingServices,
// then MakeCar builds a human car on the track and MakeVoice attaches a voice to it. The tests
// move the voice in three ways: by calling ChangeEngineState, by setting a velocity and stepping
// UpdateCarSFX, and by dispatching game events. Results are read from the voice's state, its clip
// list and its audio sources.
class CarSFXPlayerTest : public GameAudioTest {
protected:
    // Both states are added before Initialize, and PLAY is entered after it. The wrapper gets its
    // context before it is set as the service, so whoever asks the service finds a running race.
    void SetUp() override {
        GameAudioTest::SetUp();
        auto* race = Engine::GameObject::Create("Race");
        context = race->AddComponent<RacingModeContext>();
        auto* countdown = race->AddComponent<MachineState>();
        countdown->SetStateID("COUNTDOWN");
        auto* play = race->AddComponent<MachineState>();
        play->SetStateID("PLAY");
        context->AddState(countdown);
        context->AddState(play);
        context->Initialize();
        context->SetState("PLAY");
        auto* wrapper = race->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set(wrapper);
    }
    // The raw and the current maximum both start at 20, so a speed ratio of 0.9 is a velocity of
    // 18. Tests that need a slowed car or one without a maximum change one of the two afterwards.
    VehicleComponent* MakeCar(GameEnums::eVehicleSFXCollection set, GameEnums::ePlayerID seat) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->GetVehicleDefinition()->m_ID = GameEnums::eVehicleID::Pelmaro;
        car->GetVehicleDefinition()->m_VehicleCollection = set;
        car->SetPlayerID(seat);
        car->SetIsHuman(true);
        car->SetRawMaxVelocity(20.0f);
        car->SetMaxVelocity(20.0f);
        car->SetIsAttachedToTrack(true);
        return car;
    }
    // The sources and the settings are in place before Initialize is called. Sources are added in
    // index order, so EngineSource(0) is the first child. The player count defaults to one, which
    // leaves the voice centred.
    CarSFXPlayer* MakeVoice(VehicleComponent* car, int players = 1) {
        auto* object = Engine::GameObject::Create("Voice");
        auto* voice = object->AddComponent<CarSFXPlayer>();
        for (int i = 0; i < CarSFXPlayer::ENGINE_SOURCE_COUNT; ++i) {
            auto* child = Engine::GameObject::Create("Source" + std::to_string(i));
            child->transform()->SetParent(object->transform());
            voice->m_EngineSource.emplace_back(child->AddComponent<Engine::AudioSource>());
        }
        voice->m_EngineSFXSettings = Engine::Content::LoadAsset<EngineSFXSettings>(EngineSFXSettings::RESOURCE_PATH);
        ParameterDictionary parameters;
        parameters.emplace(std::string(CarSFXPlayer::InitializationParameters::VEHICLE_COMPONENT), car);
        parameters.emplace(std::string(CarSFXPlayer::InitializationParameters::NUM_PLAYERS), players);
        voice->Initialize(parameters);
        return voice;
    }
    /// Drives the voice at a speed ratio for `seconds` in 0.05 s steps.
    void Drive(CarSFXPlayer& voice, VehicleComponent& car, float ratio, float seconds) {
        // The ratio is taken from the raw maximum, so lowering only the current maximum would not
        // change the velocity set here.
        car.SetCurrentVelocity(ratio * car.GetRawMaxVelocity());
        // The small slack absorbs rounding in the summed float, which could otherwise add a step:
        // 0.7 s gives 14 updates and 1.0 s gives 20.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) voice.UpdateCarSFX(0.05f);
    }
    static std::vector<std::string> Chain(const CarSFXPlayer& voice) {
        std::vector<std::string> names;
        for (const auto& clip : voice.EngineClipsToPlay()) names.push_back(clip.Clip->name());
        return names;
    }

    RacingModeContext* context = nullptr;
};

TEST_F(CarSFXPlayerTest, AStatePlaysItsChainBackToBackWithTheV8Fallback) {
    VehicleComponent* car = MakeCar(GameEnums::eVehicleSFXCollection::HR, GameEnums::ePlayerID::PLAYER_ONE);
    CarSFXPlayer* voice = MakeVoice(car);
    voice->ChangeEngineState(S::START);
    EXPECT_EQ(Chain(*voice),
              (std::vector<std::string>{"RXNA_Race_Engine_Accel_Start_HR", "RXNA_Race_Engine_MaxSpeedLoop_HR"}));
    Engine::AudioSource* first = voice->EngineSource(0);
    Engine::AudioSource* second = voice->EngineSource(1);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(first->loop());
    // Only the second of the two clips loops, so the start sound plays once and the loop then
    // holds until the state changes.
    EXPECT_TRUE(second->loop());
    EXPECT_EQ(second->clip()->name(), "RXNA_Race_Engine_MaxSpeedLoop_HR");
    Frames(10);  // 0.17 s: the first clip (0.75 s) still plays, the loop waits for its seam
    EXPECT_GT(first->time(), 0.0f);
    EXPECT_FLOAT_EQ(second->time(), 0.0f);

    // The Buggy set has no clips: every prefix falls back to V8.
    VehicleComponent* buggy = MakeCar(GameEnums::eVehicleSFXCollection::Buggy, GameEnums::ePlayerID::PLAYER_ONE);
    CarSFXPlayer* buggyVoice = MakeVoice(buggy);
    buggyVoice->ChangeEngineState(S::IDLE);
    EXPECT_EQ(Chain(*buggyVoice), (std::vector<std::string>{"RXNA_Race_Engine_Idle_V8"}));
}

TEST_F(CarSFXPlayerTest, SpeedChangesWaitForTheSameRequestAndSomeStatesRefuseThem) {
    VehicleComponent* car = MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_ONE);
    CarSFXPlayer* voice = MakeVoice(car);
    // A single 0.05 s step is enough, so leaving standstill does not go through the 0.75 s wait.
    Drive(*voice, *car, 0.9f, 0.05f);
    EXPECT_EQ(voice->CurrentEngineState(), S::START) << "the car has just started moving";
    // One second is longer than the wait, so START is kept by the refusal of ACCEL and not by a
    // timer that is still running.
    Drive(*voice, *car, 0.9f, 1.0f);
    EXPECT_EQ(voice->CurrentEngineState(), S::START) << "ACCEL may not replace START";
    // The lower ratio is a new request and starts its own wait: 14 steps make 0.70 s, just short
    // of 0.75 s, and the two steps of the next drive bring it to 0.80 s.
    Drive(*voice, *car, 0.5f, 0.7f);
    EXPECT_EQ(voice->CurrentEngineState(), S::START);
    Drive(*voice, *car, 0.5f, 0.1f);
    EXPECT_EQ(voice->CurrentEngineState(), S::DECEL) << "DECEL after 0.75 s of a steady request";

    // A direct call takes effect at once, without the wait that speed changes go through.
    voice->ChangeEngineState(S::ACCEL);
    // Each leg lasts 0.5 s, less than the wait, so a request is replaced before it falls due. The
    // six legs add up to 3 s, enough for a timer that ignored the changes to fire.
    for (int flap = 0; flap < 6; ++flap) Drive(*voice, *car, flap % 2 ? 0.9f : 0.8f, 0.5f);
    EXPECT_EQ(voice->CurrentEngineState(), S::ACCEL) << "a ratio flapping around 0.85 never changes the state";
    Drive(*voice, *car, 0.6f, 0.5f);
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    // Of this wait 0.5 s has passed before the pause. The 2 s spent paused must not count, and the
    // 0.3 s afterwards completes it at 0.8 s. If pausing restarted the wait, 0.3 s would be too
    // short.
    Drive(*voice, *car, 0.6f, 2.0f);
    EXPECT_EQ(voice->CurrentEngineState(), S::ACCEL) << "the wait stands still while the game is paused";
    pause.Resume();
    Drive(*voice, *car, 0.6f, 0.3f);
    EXPECT_EQ(voice->CurrentEngineState(), S::DECEL);

    // A wait must be running before the boost, or the later check that it was cancelled would
    // prove nothing, hence the ASSERT.
    Drive(*voice, *car, 0.95f, 0.3f);
    ASSERT_TRUE(voice->ChangeStateDelayTimer().IsStarted());
    BoostEvent boost;
    boost.m_VehicleComponent = car;
    boost.SetKey(BoostEvent::BOOST_STARTED);
    Utilities::GameEventDispatcher::DispatchEvent(boost);
    EXPECT_EQ(voice->CurrentEngineState(), S::BOOST) << "a boost plays at once";
    EXPECT_FALSE(voice->ChangeStateDelayTimer().IsStarted()) << "and cancels the wait";
    // One step at zero velocity replaces BOOST, so idling skips the wait as well.
    car->SetCurrentVelocity(0.0f);
    voice->UpdateCarSFX(0.05f);
    EXPECT_EQ(voice->CurrentEngineState(), S::IDLE) << "a stopped car idles";
}

TEST_F(CarSFXPlayerTest, StateEventsOfItsOwnCarChangeTheVoice) {
    VehicleComponent* car = MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_ONE);
    VehicleComponent* other = MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_TWO);
    CarSFXPlayer* voice = MakeVoice(car);
    voice->ChangeEngineState(S::ACCEL);
    // The event is given only the new state, so the old one is stored on the vehicle before the
    // dispatch. The pair matters: leaving TRACK_BASED for PHYSICS_SIMULATION is a jump, while
    // leaving PHYSICS_SIMULATION is a landing.
    const auto change = [](VehicleComponent* vehicle, const char* from, const char* to) {
        vehicle->SetPreviousStateID(from);
        VehicleContextChangeStateEvent event;
        event.m_VehicleComponent = vehicle;
        event.m_NewStateID = to;
        Utilities::GameEventDispatcher::DispatchEvent(event);
    };
    change(other, "TRACK_BASED", "CRASH");
    EXPECT_EQ(voice->CurrentEngineState(), S::ACCEL) << "another car's events are not its own";
    change(car, "TRACK_BASED", "PHYSICS_SIMULATION");
    EXPECT_EQ(voice->CurrentEngineState(), S::JUMP);
    change(car, "PHYSICS_SIMULATION", "CRASH");
    EXPECT_EQ(voice->CurrentEngineState(), S::NONE) << "ACCEL on landing, then NONE: it ends silent";
    EXPECT_TRUE(voice->EngineClipsToPlay().empty());
    change(car, "CRASH", "RESPAWN");
    EXPECT_EQ(voice->CurrentEngineState(), S::START);

    // The current maximum drops from 20 to 10 while the raw one stays at 20, in step with the
    // modifier's difference of -10, so car and event tell the same story.
    car->SetMaxVelocity(10.0f);
    auto slowing = Engine::DataAsset::CreateInstance<StatsModifiers>();
    slowing->m_VelocityDifference = -10.0f;
    VehicleStatsModifierAddedGameEvent slowed;
    slowed.Vehicle = car;
    // The event holds a plain pointer; the local owner keeps the modifier alive through the
    // dispatch.
    slowed.StatsModifier = slowing.get();
    Utilities::GameEventDispatcher::DispatchEvent(slowed);
    EXPECT_EQ(voice->CurrentEngineState(), S::SLOWED);
    voice->ChangeEngineState(S::DECEL);
    EXPECT_EQ(voice->CurrentEngineState(), S::SLOWED) << "DECEL may not replace SLOWED";
}

TEST_F(CarSFXPlayerTest, ACarWithoutAMaximumSpeedKeepsItsStateAndTwoPlayersArePanned) {
    VehicleComponent* car = MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_ONE);
    car->SetRawMaxVelocity(0.0f);
    CarSFXPlayer* voice = MakeVoice(car, 2);
    voice->ChangeEngineState(S::DECEL);
    car->SetCurrentVelocity(5.0f);
    // 40 steps make 2 s, well past the 0.75 s wait, so an unchanged state cannot be put down to a
    // change still pending.
    for (int step = 0; step < 40; ++step) voice->UpdateCarSFX(0.05f);
    EXPECT_EQ(voice->CurrentEngineState(), S::DECEL) << "no ratio to divide by 0 with";
    EXPECT_FLOAT_EQ(voice->EngineSource(0)->panStereo(), -0.5f) << "player one on the left";

    CarSFXPlayer* right = MakeVoice(MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_TWO), 2);
    // The three pan checks read sources 2, 1 and 0 on different voices, so the pan is not tied to
    // the first source alone.
    EXPECT_FLOAT_EQ(right->EngineSource(2)->panStereo(), 0.5f);
    CarSFXPlayer* alone = MakeVoice(MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_ONE), 1);
    EXPECT_FLOAT_EQ(alone->EngineSource(1)->panStereo(), 0.0f) << "one player: centred";
}

TEST_F(CarSFXPlayerTest, AChainLongerThanThreeSourcesPlaysItsFirstThreeAndIsLogged) {
    VehicleComponent* car = MakeCar(GameEnums::eVehicleSFXCollection::V8, GameEnums::ePlayerID::PLAYER_ONE);
    CarSFXPlayer* voice = MakeVoice(car);
    auto settings = Engine::DataAsset::CreateInstance<EngineSFXSettings>();
    EngineSFXSettings::StateSFXData jump;
    jump.EngineState = S::JUMP;
    // Five prefixes against three sources: the missing one drops out and leaves four clips, of
    // which the first three play.
    for (const char* prefix : {"RXNA_Race_Engine_Idle_", "RXNA_Race_Engine_Jump_", "RXNA_Race_Engine_Boost_",
                               "RXNA_Race_Engine_Slowed_", "RXNA_Race_Engine_Missing_"})
        jump.ClipDatas.push_back({prefix, false});
    settings->StateSFXDatas.push_back(jump);
    // The settings are swapped after Initialize, so this test relies on ChangeEngineState reading
    // them at the moment of the change.
    voice->m_EngineSFXSettings = settings;
    // The capture must exist before the state change, since both messages are logged during that
    // call.
    Engine::ScopedLogCapture log;
    voice->ChangeEngineState(S::JUMP);
    // The list keeps the fourth clip although no source is left for it, so its size is not the
    // number of clips that sound.
    EXPECT_EQ(voice->EngineClipsToPlay().size(), 4u) << "the missing prefix is skipped";
    EXPECT_TRUE(log->Contains("Cannot find audio clip of prefix: RXNA_Race_Engine_Missing_"));
    EXPECT_TRUE(log->Contains("only the first 3 play"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(voice->EngineSource(i)->isPlaying()) << i;
}

}  // namespace
