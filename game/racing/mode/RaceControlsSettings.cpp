/*
 * Reads and writes the race-control preferences through the global save manager. A seat is first
 * turned into a player mode, and the mode turns a setting's name into its save key, so one-player
 * races and the two sides of a two-player race keep separate values. Loads fall back to the shared
 * defaults, and saves do nothing without a store. Nothing is cached here, so a load goes back to
 * the store each time.
 */
#include "game/racing/mode/RaceControlsSettings.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/stage/IRaceParticipants.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kSettingsLogTag = "RaceControls";
using Keys = RaceControlSaveKeys;
using Defaults = RaceControlsDefaultValues;

/// The save manager, made on first use like the other global services.
Saving::SaveManager* ControlsStore() { return Saving::SaveManager::Instance(); }

// The fallback serves twice: it is returned when there is no store, and handed to Load for a key
// that has no value.
bool LoadControlFlag(std::string_view key, RaceControlsSettings::ePlayerMode mode, bool fallback) {
    Saving::SaveManager* store = ControlsStore();
    return store != nullptr ? store->Load(Keys::GetSaveKeyForPlayerMode(key, mode), fallback) : fallback;
}

void SaveControlFlag(std::string_view key, RaceControlsSettings::ePlayerMode mode, bool value) {
    if (Saving::SaveManager* store = ControlsStore()) store->Save(Keys::GetSaveKeyForPlayerMode(key, mode), value);
}

}  // namespace

// Missing participants count as a one-player race, so the seat then makes no difference to the
// keys used.
RaceControlsSettings::ePlayerMode RaceControlsSettings::GetPlayerMode(GameEnums::ePlayerID playerId) {
    const IRaceParticipants* participants = IRaceParticipants::Current();
    return Keys::GetPlayerMode(playerId, participants != nullptr && participants->IsMultiplayer());
}

float RaceControlsSettings::LoadSteeringSensitivity(ePlayerMode mode) {
    Saving::SaveManager* store = ControlsStore();
    if (store == nullptr) return Defaults::STEERING_SENSITIVITY_MULTIPLIER;
    const std::string key = Keys::GetSaveKeyForPlayerMode(Keys::STEERING_SENSITIVITY, mode);
    const float value = store->Load(key, Defaults::STEERING_SENSITIVITY_MULTIPLIER);
    // Both tests are needed: infinity is above 0 and only isfinite stops it, while 0 and -2 are
    // finite and only the second test stops them. A saved 0.4 passes unchanged. The bad value
    // stays in the store, so the warning returns on the next load.
    if (std::isfinite(value) && value > 0.0f) return value;
    Debugging::Detamsel::LogWarning(
        kSettingsLogTag, fmt::format("The saved {0} is not a positive number ({1}); the default applies.", key, value));
    return Defaults::STEERING_SENSITIVITY_MULTIPLIER;
}

bool RaceControlsSettings::LoadShowGuidingArrow(ePlayerMode mode) {
    return LoadControlFlag(Keys::SHOW_GUIDING_ARROW, mode, Defaults::SHOW_GUIDING_ARROW);
}

bool RaceControlsSettings::LoadShowSteeringWheel(ePlayerMode mode) {
    return LoadControlFlag(Keys::SHOW_STEERING_WHEEL, mode, Defaults::SHOW_STEERING_WHEEL);
}

bool RaceControlsSettings::LoadUseFingerControlScheme(ePlayerMode mode) {
    return LoadControlFlag(Keys::USE_FINGER_CONTROL_SCHEME, mode, Defaults::USE_FINGER_STEERING_CONTROL_SCHEME);
}

RaceControlsSettingsGameEvent RaceControlsSettings::LoadAll(ePlayerMode mode) {
    // The values fill the event by position. The three flags share one type, so swapping two of
    // them would still compile and send the wrong settings.
    return {LoadSteeringSensitivity(mode), LoadShowGuidingArrow(mode), LoadShowSteeringWheel(mode),
            LoadUseFingerControlScheme(mode), mode};
}

bool RaceControlsSettings::HasChosenControlScheme() {
    const Saving::SaveManager* store = ControlsStore();
    // Asks for the key and not its value: a saved false is a choice too, and a load could not tell
    // it from the default. A scheme saved only for a two-player mode does not count.
    return store != nullptr && store->ContainsKey(Keys::GetSaveKeyForPlayerMode(Keys::USE_FINGER_CONTROL_SCHEME,
                                                                                ePlayerMode::SINGLEPLAYER));
}

int RaceControlsSettings::LoadSinglePlayerUILocation() {
    Saving::SaveManager* store = ControlsStore();
    // The key is used without a player mode, as the setting exists for one-player races only.
    return store != nullptr ? store->Load(Keys::SINGLE_PLAYER_UI_LOCATION, Defaults::DEFAULT_CONTROLS_ORIENTATION)
                            : Defaults::DEFAULT_CONTROLS_ORIENTATION;
}

void RaceControlsSettings::SaveSteeringSensitivity(ePlayerMode mode, float value, float sliderRatio) {
    Saving::SaveManager* store = ControlsStore();
    if (store == nullptr) return;
    // The multiplier and the slider's position go under separate keys and must be saved together
    // to stay in step. The multiplier is not checked here; LoadSteeringSensitivity does that on
    // reading.
    store->Save(Keys::GetSaveKeyForPlayerMode(Keys::STEERING_SENSITIVITY, mode), value);
    store->Save(Keys::GetSaveKeyForPlayerMode(Keys::STEERING_SENSITIVITY_RATIO, mode), sliderRatio);
}

void RaceControlsSettings::SaveShowGuidingArrow(ePlayerMode mode, bool value) {
    SaveControlFlag(Keys::SHOW_GUIDING_ARROW, mode, value);
}

void RaceControlsSettings::SaveShowSteeringWheel(ePlayerMode mode, bool value) {
    SaveControlFlag(Keys::SHOW_STEERING_WHEEL, mode, value);
}

void RaceControlsSettings::SaveUseFingerControlScheme(ePlayerMode mode, bool value) {
    SaveControlFlag(Keys::USE_FINGER_CONTROL_SCHEME, mode, value);
}

}  // namespace Tamsel::Racing
