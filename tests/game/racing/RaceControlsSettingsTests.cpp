// The race-control preferences: a fresh installation's defaults in every
// player mode, the seat's mode, the keys one seat's change writes, whether a
// scheme was ever chosen, and a saved sensitivity that cannot be used.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/saving/SaveManager.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "tests/game/racing/RaceTestScene.h"

namespace RaceTesting {
namespace {

using Mode = eRaceControlsPlayerMode;
using Settings = RaceControlsSettings;

// Exercises the stored race-control preferences directly, with no panel or widget, by calling the
// static load and save functions and looking at the raw keys beneath them. Keys end in the name of
// the player mode, and the mode follows from the seat and the number of player cars, so the tests
// vary both.
class RaceControlsSettingsTest : public RaceTest {
protected:
    static Tamsel::Saving::SaveManager* Saves() { return Tamsel::Saving::SaveManager::Instance(); }
};

// Nothing is saved beforehand, so every value read here is a fallback, and it must be the same for
// all three modes.
TEST_F(RaceControlsSettingsTest, AFreshInstallationReadsTheDefaultsInEveryMode) {
    for (Mode mode : {Mode::SINGLEPLAYER, Mode::MULTIPLAYER_1P, Mode::MULTIPLAYER_2P}) {
        SCOPED_TRACE(Engine::EnumToString(mode));
        const RaceControlsSettingsGameEvent all = Settings::LoadAll(mode);
        EXPECT_FLOAT_EQ(all.m_SteeringSensitivity, 1.0f);
        EXPECT_FALSE(all.m_ShowGuidingArrow);
        EXPECT_TRUE(all.m_ShowSteeringWheel);
        EXPECT_TRUE(all.m_UseFingerSteeringControlScheme);
        EXPECT_EQ(all.m_PlayerMode, mode);
    }
    EXPECT_EQ(Settings::LoadSinglePlayerUILocation(), 0);
    EXPECT_FALSE(Settings::HasChosenControlScheme());
}

// The same seat changes mode as cars join: player one is SINGLEPLAYER when alone and
// MULTIPLAYER_1P once a second player's car exists.
TEST_F(RaceControlsSettingsTest, SeatsHaveTheirOwnModeAndKeysOnlyInATwoPlayerRace) {
    Car(ePlayerID::PLAYER_ONE, true);
    EXPECT_EQ(Settings::GetPlayerMode(ePlayerID::PLAYER_ONE), Mode::SINGLEPLAYER);
    Car(ePlayerID::PLAYER_TWO, true);
    EXPECT_EQ(Settings::GetPlayerMode(ePlayerID::PLAYER_ONE), Mode::MULTIPLAYER_1P);
    EXPECT_EQ(Settings::GetPlayerMode(ePlayerID::PLAYER_TWO), Mode::MULTIPLAYER_2P);
    // Without current participants there is no count to go by, so even the second seat falls back
    // to the one-player mode.
    IRaceParticipants::SetCurrent(nullptr);
    EXPECT_EQ(Settings::GetPlayerMode(ePlayerID::PLAYER_TWO), Mode::SINGLEPLAYER) << "no game status";

    Settings::SaveUseFingerControlScheme(Mode::MULTIPLAYER_2P, false);
    Settings::SaveSteeringSensitivity(Mode::MULTIPLAYER_2P, 1.5f, 0.75f);
    // Neither valid value is 7, so a 0 can only come from the save.
    EXPECT_EQ(Saves()->Load("UseFingerControlSchemeMULTIPLAYER_2P", 7), 0) << "booleans are stored as 0 and 1";
    EXPECT_FLOAT_EQ(Saves()->Load("SteeringSensitivityRatioMULTIPLAYER_2P", 0.0f), 0.75f);
    EXPECT_FALSE(Saves()->ContainsKey("UseFingerControlSchemeMULTIPLAYER_1P"));
    EXPECT_FALSE(Settings::HasChosenControlScheme()) << "only the one-player key counts";
    EXPECT_TRUE(Settings::LoadUseFingerControlScheme(Mode::MULTIPLAYER_1P));
    // Saves the same value as the default. It still counts as a choice, so what matters is that
    // the key exists and not what it holds.
    Settings::SaveUseFingerControlScheme(Mode::SINGLEPLAYER, true);
    EXPECT_TRUE(Settings::HasChosenControlScheme());
}

TEST_F(RaceControlsSettingsTest, AnUnusableSavedSensitivityReadsAsTheDefault) {
    // NaN is listed because it compares false with everything, so a check for values of zero or
    // less would let it through; infinity passes such a check as well.
    for (float saved : {0.0f, -2.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(saved);
        Saves()->Save("SteeringSensitivitySINGLEPLAYER", saved);
        // A new capture for each value, so one logged message cannot satisfy the check for the
        // next.
        Engine::ScopedLogCapture log;
        EXPECT_FLOAT_EQ(Settings::LoadSteeringSensitivity(Mode::SINGLEPLAYER), 1.0f);
        EXPECT_TRUE(log->Contains("SteeringSensitivitySINGLEPLAYER is not a positive number"));
    }
    // A small but positive number is returned as stored, so loading rejects unusable values
    // without clamping the others.
    Saves()->Save("SteeringSensitivitySINGLEPLAYER", 0.25f);
    EXPECT_FLOAT_EQ(Settings::LoadSteeringSensitivity(Mode::SINGLEPLAYER), 0.25f);
}

}  // namespace
}  // namespace RaceTesting
