// The race-scene sound players and the machine sounds: computer cars' own
// events silent, launch taps climbing and falling, side-impact cooldowns
// per seat, the mud loop's toggle, the monster-truck countdown, and the
// machines' loops, cooldowns and placement.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/meta/settings/UserPreferences.h"
#include "game/audio/players/MonsterTruckSFXPlayer.h"
#include "game/driving/StadiumSFXPlayer.h"
#include "game/racing/RacingSFXPlayer.h"
#include "game/racing/RacingTypes.h"
#include "tests/game/driving/RaceSceneSFXTestScene.h"

namespace {

using namespace SFXTesting;
using M = StadiumAudioEvents::eEventType;

/// The race-scene scene with the race's types registered, so that the race's player loads from its template
/// whatever ran before.
class RacingSFXTest : public RaceSceneSFXTest {
protected:
    void SetUp() override {
        RaceSceneSFXTest::SetUp();
        RegisterRacingTypes();
    }
};

TEST_F(RacingSFXTest, OnlyHumanCarsAndGeneralEventsAreHeard) {
    VehicleComponent* human = Car(GameEnums::eVehicleID::Pelmaro, GameEnums::ePlayerID::PLAYER_ONE, true);
    std::vector<VehicleComponent*> computers;
    // The computers sit in the PLAYER_TWO seat, yet the right player gets no car further down: the
    // seat alone does not earn a voice.
    for (int i = 0; i < 3; ++i)
        computers.push_back(Car(GameEnums::eVehicleID::Quintrel, GameEnums::ePlayerID::PLAYER_TWO, false));
    auto* race = FromTemplate<RacingSFXPlayer>("Templates/Audio/RacingSFXPlayer");
    ASSERT_NE(race, nullptr);
    race->Initialize();
    ASSERT_TRUE(race->IsInitialized());
    for (VehicleComponent* computer : computers) Race(E::CAR_FLIP, computer);
    Race(E::CAR_LANDING, human);
    // The countdown is sent without a car, which marks it as a general event and not one to be
    // filtered by its driver.
    Race(E::COUNTDOWN_321);
    EXPECT_EQ(Heard(), (Keys{"RXNA_Race_CarLanding", "RXNA_Race_321"}));
    Race(E::START_ENGINE);
    EXPECT_EQ(race->m_LeftPlayer->CurrentEngineState(), eEngineState::START) << "the human's voice";
    EXPECT_EQ(race->m_RightPlayer->GetVehicleComponent(), nullptr) << "one player: no right car";
    race->CleanUp();
}

TEST_F(RacingSFXTest, LaunchTapsClimbWithFastTapsAndFallBackEachSecond) {
    VehicleComponent* human = Car(GameEnums::eVehicleID::Pelmaro, GameEnums::ePlayerID::PLAYER_ONE, true);
    auto* race = FromTemplate<RacingSFXPlayer>("Templates/Audio/RacingSFXPlayer");
    race->Initialize();
    const auto update = [race](float dt) { race->UpdateRacingSFX(dt); };
    // Nine taps 0.1 s apart take 0.9 s, so no idle second passes and the level never falls during
    // the climb. The first tap also plays the pull sound ahead of its own.
    for (int tap = 0; tap < 9; ++tap) {
        Race(E::LAUNCH_TAP, human);
        Run(0.1f, update);
    }
    Keys expected{"RXNA_Race_LaunchPull"};
    for (int tap = 1; tap <= 8; ++tap) expected.push_back("RXNA_Race_LaunchTap_" + std::to_string(tap));
    expected.push_back("RXNA_Race_LaunchTap_8");
    EXPECT_EQ(Heard(), expected) << "eight taps in a second climb to the eighth; a ninth stays there";
    // The extra 0.05 s puts the run clearly past the third second despite rounding, so the level
    // has dropped from 8 to 5. Heard then lists only what sounded since its previous call.
    Run(3.05f, update);
    Race(E::LAUNCH_TAP, human);
    EXPECT_EQ(Heard(), (Keys{"RXNA_Race_LaunchTap_5"})) << "three idle seconds lowered it by three";
    race->OnRaceRestarted();
    EXPECT_TRUE(race->VehicleTapCounts().empty());
    race->CleanUp();
}

TEST_F(RacingSFXTest, SideImpactsCoolDownPerSeatAndTheMudLoopToggles) {
    VehicleComponent* one = Car(GameEnums::eVehicleID::Pelmaro, GameEnums::ePlayerID::PLAYER_ONE, true);
    VehicleComponent* two = Car(GameEnums::eVehicleID::Quintrel, GameEnums::ePlayerID::PLAYER_TWO, true);
    auto* race = FromTemplate<RacingSFXPlayer>("Templates/Audio/RacingSFXPlayer");
    race->Initialize();
    const auto update = [race](float dt) { race->UpdateRacingSFX(dt); };
    Run(0.5f, update);
    Race(E::SIDE_IMPACT, one);
    Run(0.0167f, update);
    // Player two's impact comes 0.0167 s after player one's and is still heard, which a cooldown
    // shared by both seats would swallow.
    Race(E::SIDE_IMPACT, two);
    Run(0.0167f, update);
    Race(E::SIDE_IMPACT, one);
    const Keys impacts = Heard();
    ASSERT_EQ(impacts.size(), 2u) << "player one twice 0.03 s apart is heard once; player two in between";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the ending of the key is left open.
    for (const auto& key : impacts) EXPECT_EQ(key.rfind("RXNA_Race_SideImpact_", 0), 0u) << key;
    EXPECT_FLOAT_EQ(race->m_RightPlayer->Pan(), 0.5f);

    Race(E::DINO_MUD);
    EXPECT_TRUE(audio->IsLoopingSFXPlaying(RacingSFXPlayer::DINO_MUD_SFX_TAG));
    // The same event starts and stops the loop. Stopping is a fade, so the sound moves to the
    // fading list and does not vanish at once.
    Race(E::DINO_MUD);
    EXPECT_FALSE(audio->FadingSFXs().empty()) << "the second one fades the loop out";
    race->CleanUp();
}

TEST_F(RacingSFXTest, TheMonsterTruckStadiumHearsOnlyTheCountdown) {
    auto* trucks = Engine::GameObject::Create("Stadium")->AddComponent<MonsterTruckSFXPlayer>();
    trucks->Initialize();
    // The second Initialize must not listen twice, or each countdown sound would appear two times
    // in the list below.
    trucks->Initialize();
    Race(E::COUNTDOWN_321);
    Race(E::CAR_FLIP);
    Race(E::COUNTDOWN_GO);
    EXPECT_EQ(Heard(), (Keys{"RXNA_Race_321", "RXNA_Race_Go"}));
    trucks->CleanUp();
}

class StadiumSFXTest : public RaceSceneSFXTest {
protected:
    void SetUp() override {
        RaceSceneSFXTest::SetUp();
        machines.Initialize();
    }
    // The machines are cleaned up before the base scene goes away. Sound effects are switched on
    // again because one test turns them off, and the preference would otherwise carry over to
    // later tests.
    void TearDown() override {
        machines.CleanUp();
        Tamsel::Settings::UserPreferences::SetSoundEffectsEnabled(true);
        RaceSceneSFXTest::TearDown();
    }
    static void Machine(M type, Engine::GameObject* sender) { StadiumAudioEvents::TriggerEvent(type, sender); }
    int LoopsOf(std::string_view id) const {
        int count = 0;
        // A stopped loop can still be in the list, so it is filtered out here and only running
        // loops with the tag are counted.
        for (const auto& loop : rx->LoopingSFX3Ds())
            if (!loop->IsStopped() && loop->m_LoopingSFX->Tag == id) ++count;
        return count;
    }

    StadiumSFXPlayer machines;
};

TEST_F(StadiumSFXTest, BankLoopsPlayOncePerBankAndARestartStopsEveryBanksLoop) {
    Engine::GameObject* first = Engine::GameObject::Create("Bank1");
    Engine::GameObject* second = Engine::GameObject::Create("Bank2");
    Machine(M::START_LOOP_BANK_MONEY, first);
    // The sender is what tells banks apart: two starts from the first bank give one loop, and one
    // start from the second makes it two.
    Machine(M::START_LOOP_BANK_MONEY, first);
    EXPECT_EQ(LoopsOf("LoopingBankMoneySFX"), 1) << "the same bank's second start starts nothing";
    Machine(M::START_LOOP_BANK_MONEY, second);
    EXPECT_EQ(LoopsOf("LoopingBankMoneySFX"), 2);
    machines.OnRaceRestarted();
    EXPECT_EQ(LoopsOf("LoopingBankMoneySFX"), 0) << "both banks' loops, not only the first recorded";
}

TEST_F(StadiumSFXTest, TheTrackBoostCoolsDownAndTheWavyWaterLoopSurvivesTheWood) {
    Machine(M::BOOST_TRACK, nullptr);
    EXPECT_TRUE(Heard().empty()) << "silent in the first second after the scene loaded";
    // 70 frames are about 1.17 s, past the silent first second. The next 30 are only about half a
    // second, so the third trigger falls inside the cooldown of the second.
    Frames(70);
    Machine(M::BOOST_TRACK, nullptr);
    Frames(30);
    Machine(M::BOOST_TRACK, nullptr);
    EXPECT_EQ(Heard(), (Keys{"RXNA_Race_BoostTrack"})) << "twice within a second plays once";

    Machine(M::START_WAVY_WATER_LOOP, nullptr);
    Machine(M::START_WAVY_WOOD_LOOP, nullptr);
    // The wood loop starts and stops while the water loop is on. Water is checked right away and
    // again two frames later, so a stop that took effect late would show too.
    Machine(M::STOP_WAVY_WOOD_LOOP, nullptr);
    EXPECT_TRUE(audio->IsLoopingSFXPlaying("WavyWaterLoop"));
    Frames(2);
    EXPECT_TRUE(audio->IsLoopingSFXPlaying("WavyWaterLoop")) << "the water loop runs again after the wood";
}

TEST_F(StadiumSFXTest, TheOctopusSoundsBelowItsMachineWhichStaysWhereItIs) {
    Engine::GameObject* octopus = Engine::GameObject::Create("Octopus");
    octopus->transform()->setPosition({10.0f, 6.0f, 3.0f});
    // Three repeats expose any drift: if the machine itself were moved down by 4 each time, its
    // height would go from 6 to 2, -2 and -6.
    for (int resurface = 0; resurface < 3; ++resurface) Machine(M::OCTOPUS_RESURFACE, octopus);
    EXPECT_EQ(octopus->transform()->position(), Engine::Vector3(10.0f, 6.0f, 3.0f));
    int found = 0;
    // A pooled handler may have no clip, so the null check has to come before the name is read.
    for (const auto& handler : rx->AudioSourcePool())
        if (handler->AudioSource()->clip() != nullptr &&
            handler->AudioSource()->clip()->name() == "RXNA_Race_Octopus") {
            EXPECT_EQ(handler->transform()->position(), Engine::Vector3(10.0f, 2.0f, 3.0f));
            ++found;
        }
    // All three sounds sit at height 2, 4 below the machine, each on its own pooled source.
    EXPECT_EQ(found, 3);
}

TEST_F(StadiumSFXTest, WithSoundEffectsOffAtTheStartNoMachineIsHeard) {
    // SetUp has already initialized the machines with sound effects on, so they are cleaned up
    // first and the next Initialize reads the changed preference.
    machines.CleanUp();
    Tamsel::Settings::UserPreferences::SetSoundEffectsEnabled(false);
    machines.Initialize();
    Tamsel::Settings::UserPreferences::SetSoundEffectsEnabled(true);
    // Waits out the silent first second, so the silence checked below comes from the preference
    // and not from the scene having just loaded.
    Frames(70);
    Machine(M::BANK_DOOR_OPEN, nullptr);
    Machine(M::START_LOOP_BANK_MONEY, Engine::GameObject::Create("Bank"));
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(LoopsOf("LoopingBankMoneySFX"), 0) << "the switch was read once, at the start";
}

}  // namespace
