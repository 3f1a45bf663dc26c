/*
 * Turns stadium audio events into sounds for the track machines and the computer cars' engines,
 * and runs ambient loops whose volume follows the racing cameras. An event passes the mute and
 * manager checks in OnEventReceived, then goes to a constant table of rows; an event without a row
 * goes to a switch for sounds that depend on a cooldown, on what is already playing or on the
 * sender. Positional loops are recorded by id and owner, so that a restart or clean-up can stop
 * them without their stop events. Ambient loops take a separate path: they are started and stopped
 * by direct calls, shared by tag, and need UpdateStadiumSFXPlayer to be called regularly to keep
 * their volume current. Initialize must come before the first ambient loop, because each loop
 * copies the cameras and curves when it is created.
 */
#include "game/driving/StadiumSFXPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/meta/settings/UserPreferences.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/players/GameSFX.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Audio {

// The computer cars' engine clips are absent from this list because PlayAIEngineSFX builds their
// names at run time from a prefix and the car's sound collection.
RALLUX_CONTENT_NAMES(
    Sound, "RXNA_Race_TentacleSlam_1", "RXNA_Race_TentacleSlam_2", "RXNA_Race_TentacleSlam_3",
    "RXNA_Race_DinoLeftStomp_1", "RXNA_Race_DinoLeftStomp_2", "RXNA_Race_DinoRightStomp_1",
    "RXNA_Race_DinoRightStomp_2", "RXNA_Race_Frostlings_StalactiteMoutain_01",
    "RXNA_Race_Frostlings_StalactiteMoutain_02", "RXNA_Race_Frostlings_StalactiteMoutain_03",
    "RXNA_Race_Frostlings_AvalancheMountain_Impact_01", "RXNA_Race_Frostlings_AvalancheMountain_Impact_02",
    "RXNA_Race_Frostlings_AvalancheMountain_Impact_03", "RXNA_Race_LaserDriveBy_01", "RXNA_Race_LaserDriveBy_02",
    "RXNA_Race_LaserDriveBy_03", "RXNA_Race_LaserDriveBy_04", "RXNA_Race_BankDoorOpen", "RXNA_Race_SharkWaves_Intro",
    "RXNA_Race_SharkWaves_LOOP", "RXNA_Race_SharkWaves_END", "RXNA_Race_SharkBite", "RXNA_Race_GorillaUp",
    "RXNA_Race_GorillaSlam", "RXNA_Race_BankMoney_START", "RXNA_Race_BankMoney_LOOP", "RXNA_Race_BankMoney_END",
    "RXNA_Race_Aquarium_START", "RXNA_Race_Aquarium_LOOP", "RXNA_Race_Aquarium_END", "RXNA_Race_FuelStop_START",
    "RXNA_Race_FuelStop_LOOP", "RXNA_Race_FuelStop_END", "RXNA_Race_TurboTunnel_START", "RXNA_Race_TurboTunnel_LOOP",
    "RXNA_Race_TurboTunnel_END", "RXNA_Race_TruckWreck_START", "RXNA_Race_TruckWreck_LOOP", "RXNA_Race_TruckWreck_END",
    "RXNA_Race_PoliceDoorIN", "RXNA_Race_PoliceDoorOUT", "RXNA_Race_WaterfallCross", "RXNA_Race_BladeHit",
    "RXNA_Race_Firehose_START", "RXNA_Race_Firehose_LOOP", "RXNA_Race_Firehose_END", "RXNA_Race_VolcanoErupt",
    "RXNA_Race_Atlantis_WaterCurrent_START", "RXNA_Race_Atlantis_WaterCurrent_LOOP",
    "RXNA_Race_Atlantis_WaterCurrent_END", "RXNA_Race_Atlantis_WavyDescent_WaterDrive_START",
    "RXNA_Race_Atlantis_WavyDescent_WaterDrive_LOOP", "RXNA_Race_Atlantis_WavyDescent_WaterDrive_END",
    "RXNA_Race_Atlantis_SharkTemple_UP", "RXNA_Race_Atlantis_SharkTemple_DOWN", "RXNA_Race_Atlantis_WavyDescent_Jump",
    "RXNA_Race_Atlantis_Submerge", "RXNA_Race_Atlantis_Emerge", "RXNA_Race_Frostlings_AvalancheMountain_START",
    "RXNA_Race_Frostlings_AvalancheMountain_LOOP", "RXNA_Race_Frostlings_AvalancheMountain_END",
    "RXNA_Race_Frostlings_Yeti_Slam", "RXNA_Race_Frostlings_Yeti_Jump", "RXNA_Race_AMB_PlasmaDome_START",
    "RXNA_Race_AMB_PlasmaDome_LOOP", "RXNA_Race_AMB_PlasmaDome_END", "RXNA_Race_PlasmaDomeCore", "RXNA_Race_JumpRamp",
    "RXNA_Race_SignCrash", "RXNA_Race_IllusionTunnel_START", "RXNA_Race_IllusionTunnel_LOOP",
    "RXNA_Race_IllusionTunnel_END", "RXNA_Race_AMB_DangerLaser_START", "RXNA_Race_AMB_DangerLaser_LOOP",
    "RXNA_Race_AMB_DangerLaser_END", "RXNA_Race_Blue_Boosts", "RXNA_Race_KD_CrocoSlammer_WaterAMB_START",
    "RXNA_Race_KD_CrocoSlammer_WaterAMB_LOOP", "RXNA_Race_KD_CrocoSlammer_WaterAMB_END", "RXNA_Race_KD_TTT_WindowBreak",
    "RXNA_Race_KD_TTT_DoorBreak", "RXNA_Race_KD_TTT_Alarm", "RXNA_Race_KD_TTT_Fire_START", "RXNA_Race_KD_TTT_Fire_LOOP",
    "RXNA_Race_KD_TTT_Fire_END", "RXNA_Race_BoostTrack", "RXNA_Race_Octopus", "RXNA_Race_PrisonCellCrash",
    "RXNA_Race_PrisonCellSlide", "RXNA_Race_Atlantis_WavyDescent_WoodDrive_START",
    "RXNA_Race_Atlantis_WavyDescent_WoodDrive_LOOP", "RXNA_Race_Atlantis_WavyDescent_WoodDrive_END");

/// How a machine's event sounds: a flat sound, a positional one (or one of a list) under the
/// machine, a positional loop under it or its end, a tagged flat loop (restarted or not) or its end.
enum class eMachineSound {
    // Flat sounds ignore the sender, so these events play even when the sender is null.
    FLAT,
    POSITIONAL,
    POSITIONAL_PICKED,
    // Loops of this kind go through Play3DLoop, which records the owner under the loop's id; the
    // flat kinds below are addressed by tag alone and are not recorded.
    POSITIONAL_LOOP,
    STOP_POSITIONAL_LOOP,
    FLAT_LOOP,
    // Goes through RestartLoop, which stops the tag before playing it, whereas FLAT_LOOP calls
    // PlayLoop directly.
    RESTARTED_FLAT_LOOP,
    STOP_FLAT_LOOP
};

/// One row of the machines' sounds.
struct sMachineSound {
    using KeyList = const std::vector<std::string>& (*)();
    StadiumAudioEvents::eEventType event{};
    eMachineSound kind{};
    // The views point at string literals in the table, so a row owns no text and stays valid for
    // the whole run. A start row and its stop row must carry the same key, or the stop would
    // address a different loop.
    std::string_view key{};  // the sound, or the loop's id or tag
    // The three clips are filled only in rows that start a loop; the other kinds leave them empty
    // and never read them.
    std::string_view start{};
    std::string_view loop{};
    std::string_view end{};
    // Held as an address, which is a constant even though the presets themselves are built at run
    // time; that is what lets the table be constexpr. The value is read only when an event is
    // played.
    const AudioSourceData* preset = nullptr;  // none: the handler keeps its own settings
    // Must be set in each POSITIONAL_PICKED row, since PlayMachineSound calls it without a test.
    // Rows of other kinds leave it null.
    KeyList keys = nullptr;                   // the keys one is picked from
};

namespace {

// A function rather than a plain list, because a constexpr row can hold a function's address but
// not a vector of strings. The list is built on the first call, and the same one is returned by
// reference afterwards.
const std::vector<std::string>& StadiumOctopusSlamSFX() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_TentacleSlam_1", "RXNA_Race_TentacleSlam_2",
                                                    "RXNA_Race_TentacleSlam_3"};
    return s_Keys;
}
const std::vector<std::string>& StadiumDinoLeftStomp() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_DinoLeftStomp_1", "RXNA_Race_DinoLeftStomp_2"};
    return s_Keys;
}
const std::vector<std::string>& StadiumDinoRightStomp() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_DinoRightStomp_1", "RXNA_Race_DinoRightStomp_2"};
    return s_Keys;
}
const std::vector<std::string>& StadiumStalactiteFall() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_Frostlings_StalactiteMoutain_01",
                                                    "RXNA_Race_Frostlings_StalactiteMoutain_02",
                                                    "RXNA_Race_Frostlings_StalactiteMoutain_03"};
    return s_Keys;
}
const std::vector<std::string>& StadiumSnowballImpact() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_Frostlings_AvalancheMountain_Impact_01",
                                                    "RXNA_Race_Frostlings_AvalancheMountain_Impact_02",
                                                    "RXNA_Race_Frostlings_AvalancheMountain_Impact_03"};
    return s_Keys;
}
// Used by PlayMachineEvent instead of a table row, because the picked clip has to serve as start,
// loop and end of a positional loop, which no row kind expresses.
const std::vector<std::string>& StadiumLaserDriveBy() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_LaserDriveBy_01", "RXNA_Race_LaserDriveBy_02",
                                                    "RXNA_Race_LaserDriveBy_03", "RXNA_Race_LaserDriveBy_04"};
    return s_Keys;
}

// Callers must test the result, as the manager may not exist, for instance when loops are cleaned
// up late. PlayMachineEvent does without this helper because OnEventReceived has already checked.
RXAudioManager* StadiumRXAudio() { return RXAudioManager::IsInstanceNull() ? nullptr : RXAudioManager::Instance(); }

// The rows of the machines' table, by the kind of sound.
namespace MachineSoundRows {

using E = StadiumAudioEvents::eEventType;
using Kind = eMachineSound;
using Sound = sMachineSound;
using Keys = sMachineSound::KeyList;
using Player = StadiumSFXPlayer;

// These builders fill the row's fields by position, so reordering the fields of sMachineSound
// means changing each of them. Each one takes just the values its kind reads, which keeps a row
// from carrying data that would be ignored.
constexpr Sound Flat(E event, std::string_view key) { return {event, Kind::FLAT, key}; }
constexpr Sound Positional(E event, std::string_view key, const AudioSourceData* preset) {
    // The three empty values skip start, loop and end so that the preset lands in its own field.
    return {event, Kind::POSITIONAL, key, {}, {}, {}, preset};
}
constexpr Sound Picked(E event, Keys keys, const AudioSourceData* preset) {
    return {event, Kind::POSITIONAL_PICKED, {}, {}, {}, {}, preset, keys};
}
constexpr Sound Loop3D(E event, std::string_view id, std::string_view start, std::string_view loop,
                       std::string_view end, const AudioSourceData* preset) {
    // The loop's id goes into the key field, where Stop3D puts it too; that shared id is what
    // pairs a start event with its stop event.
    return {event, Kind::POSITIONAL_LOOP, id, start, loop, end, preset};
}
constexpr Sound Stop3D(E event, std::string_view id) { return {event, Kind::STOP_POSITIONAL_LOOP, id}; }
constexpr Sound FlatLoop(E event, std::string_view tag, std::string_view start, std::string_view loop,
                         std::string_view end) {
    // No preset is set: flat loops have no position, and GameSFX::PlayLoop is given none.
    return {event, Kind::FLAT_LOOP, tag, start, loop, end};
}
constexpr Sound RestartedLoop(E event, std::string_view tag, std::string_view start, std::string_view loop,
                              std::string_view end) {
    return {event, Kind::RESTARTED_FLAT_LOOP, tag, start, loop, end};
}
constexpr Sound StopLoop(E event, std::string_view tag) { return {event, Kind::STOP_FLAT_LOOP, tag}; }

/// The machines' events that play one sound, a loop or its end, in the order of the events.
constexpr Sound kMachineSounds[] = {
    Flat(E::BANK_DOOR_OPEN, "RXNA_Race_BankDoorOpen"),
    Loop3D(E::START_LOOP_SHARK_WAVES, "LoopingSharkWavesSFX", "RXNA_Race_SharkWaves_Intro", "RXNA_Race_SharkWaves_LOOP",
           "RXNA_Race_SharkWaves_END", &Player::GENERIC_LOOPING_SOURCE),
    Stop3D(E::STOP_LOOP_SHARK_WAVES, "LoopingSharkWavesSFX"),
    Positional(E::SHARK_BITE, "RXNA_Race_SharkBite", &Player::SHARK_BITE_SOURCE),
    Positional(E::GORILLA_LIFT_UP, "RXNA_Race_GorillaUp", &Player::GORILLA_SOURCE),
    Positional(E::GORILLA_SMASH, "RXNA_Race_GorillaSlam", &Player::GORILLA_SOURCE),
    Loop3D(E::START_LOOP_BANK_MONEY, "LoopingBankMoneySFX", "RXNA_Race_BankMoney_START", "RXNA_Race_BankMoney_LOOP",
           "RXNA_Race_BankMoney_END", &Player::BANK_LOOP_SOURCE),
    Stop3D(E::STOP_LOOP_BANK_MONEY, "LoopingBankMoneySFX"),
    Loop3D(E::START_LOOP_AQUARIUM, "LoopingAquariumSFX", "RXNA_Race_Aquarium_START", "RXNA_Race_Aquarium_LOOP",
           "RXNA_Race_Aquarium_END", &Player::GENERIC_LOOPING_SOURCE),
    Stop3D(E::STOP_LOOP_AQUARIUM, "LoopingAquariumSFX"),
    Loop3D(E::START_LOOP_FUEL, "LoopingFuelSFX", "RXNA_Race_FuelStop_START", "RXNA_Race_FuelStop_LOOP",
           "RXNA_Race_FuelStop_END", nullptr),
    Stop3D(E::STOP_LOOP_FUEL, "LoopingFuelSFX"),
    Loop3D(E::START_LOOP_TURBO_TUNNEL, "LoopingTurboTunnelSFX", "RXNA_Race_TurboTunnel_START",
           "RXNA_Race_TurboTunnel_LOOP", "RXNA_Race_TurboTunnel_END", &Player::GENERIC_LOOPING_SOURCE),
    Stop3D(E::STOP_LOOP_TURBO_TUNNEL, "LoopingTurboTunnelSFX"),
    Loop3D(E::START_LOOP_TRUCK_WRECK, "LoopingTruckWreckSFX", "RXNA_Race_TruckWreck_START", "RXNA_Race_TruckWreck_LOOP",
           "RXNA_Race_TruckWreck_END", &Player::GENERIC_LOOPING_SOURCE),
    Stop3D(E::STOP_LOOP_TRUCK_WRECK, "LoopingTruckWreckSFX"),
    Positional(E::POLICE_DOOR_IN, "RXNA_Race_PoliceDoorIN", nullptr),
    Positional(E::POLICE_DOOR_OUT, "RXNA_Race_PoliceDoorOUT", nullptr),
    Positional(E::WATERFALL_CROSS, "RXNA_Race_WaterfallCross", nullptr),
    Positional(E::BLADE_HIT, "RXNA_Race_BladeHit", nullptr),
    Loop3D(E::FIRE_HOSE_LOOP, "LoopingFireHoseSFX", "RXNA_Race_Firehose_START", "RXNA_Race_Firehose_LOOP",
           "RXNA_Race_Firehose_END", nullptr),
    Picked(E::OCTOPUS_SLAM, &StadiumOctopusSlamSFX, &Player::OCTOPUS_SLAM_AUDIO_SOURCE),
    Positional(E::VOLCANO_ERUPT, "RXNA_Race_VolcanoErupt", &Player::VOLCANO_AUDIO_SOURCE),
    Picked(E::TRICERATOP_STOMP_L, &StadiumDinoLeftStomp, &Player::TRICERATOPS_STOMP_AUDIO_SOURCE),
    Picked(E::TRICERATOP_STOMP_R, &StadiumDinoRightStomp, &Player::TRICERATOPS_STOMP_AUDIO_SOURCE),
    FlatLoop(E::START_WATER_CURRENT_LOOP, "waterCurrentLoop", "RXNA_Race_Atlantis_WaterCurrent_START",
             "RXNA_Race_Atlantis_WaterCurrent_LOOP", "RXNA_Race_Atlantis_WaterCurrent_END"),
    StopLoop(E::STOP_WATER_CURRENT_LOOP, "waterCurrentLoop"),
    FlatLoop(E::START_WAVY_WATER_LOOP, "WavyWaterLoop", "RXNA_Race_Atlantis_WavyDescent_WaterDrive_START",
             "RXNA_Race_Atlantis_WavyDescent_WaterDrive_LOOP", "RXNA_Race_Atlantis_WavyDescent_WaterDrive_END"),
    StopLoop(E::STOP_WAVY_WATER_LOOP, "WavyWaterLoop"),
    Positional(E::SHARK_POP_UP, "RXNA_Race_Atlantis_SharkTemple_UP", &Player::SHARK_UP_DOWN_SOURCE),
    Positional(E::SHARK_POP_DOWN, "RXNA_Race_Atlantis_SharkTemple_DOWN", &Player::SHARK_UP_DOWN_SOURCE),
    Flat(E::WAVY_JUMP_START, "RXNA_Race_Atlantis_WavyDescent_Jump"),
    Flat(E::SUBMERGE_WATER, "RXNA_Race_Atlantis_Submerge"),
    Flat(E::EMERGE_WATER, "RXNA_Race_Atlantis_Emerge"),
    Loop3D(E::START_AVALANCHE_MOUNTAIN_LOOP, "AvalancheMountainLoop", "RXNA_Race_Frostlings_AvalancheMountain_START",
           "RXNA_Race_Frostlings_AvalancheMountain_LOOP", "RXNA_Race_Frostlings_AvalancheMountain_END",
           &Player::SNOWBALL_AUDIO_SOURCE),
    Stop3D(E::STOP_AVALANCHE_MOUNTAIN_LOOP, "AvalancheMountainLoop"),
    Picked(E::STALACTITE_FALL, &StadiumStalactiteFall, &Player::STALACTITE_FALL_AUDIO_SOURCE),
    Picked(E::SNOWBALL_IMPACT, &StadiumSnowballImpact, &Player::SNOWBALL_IMPACT_AUDIO_SOURCE),
    Positional(E::YETI_SLAM, "RXNA_Race_Frostlings_Yeti_Slam", &Player::YETI_SOURCE),
    Positional(E::YETI_JUMP, "RXNA_Race_Frostlings_Yeti_Jump", &Player::YETI_SOURCE),
    RestartedLoop(E::START_PLASMA_DOME_LOOP, "PlasmaDomeLoop", "RXNA_Race_AMB_PlasmaDome_START",
                  "RXNA_Race_AMB_PlasmaDome_LOOP", "RXNA_Race_AMB_PlasmaDome_END"),
    StopLoop(E::STOP_PLASMA_DOME_LOOP, "PlasmaDomeLoop"),
    Flat(E::PLASMA_CORE_ENTER, "RXNA_Race_PlasmaDomeCore"),
    Flat(E::RACE_JUMP_START, "RXNA_Race_JumpRamp"),
    Flat(E::SIGN_CRASH, "RXNA_Race_SignCrash"),
    RestartedLoop(E::START_ILLUSION_TUNNEL_LOOP, "IllusionTunnelLoop", "RXNA_Race_IllusionTunnel_START",
                  "RXNA_Race_IllusionTunnel_LOOP", "RXNA_Race_IllusionTunnel_END"),
    StopLoop(E::STOP_ILLUSION_TUNNEL_LOOP, "IllusionTunnelLoop"),
    RestartedLoop(E::START_DANGER_LASER_LOOP, "DangerLaserLoop", "RXNA_Race_AMB_DangerLaser_START",
                  "RXNA_Race_AMB_DangerLaser_LOOP", "RXNA_Race_AMB_DangerLaser_END"),
    StopLoop(E::STOP_DANGER_LASER_LOOP, "DangerLaserLoop"),
    Flat(E::BARRIER_CRASH, "RXNA_Race_Blue_Boosts"),
    Stop3D(E::STOP_DANGER_LASER_FIRST_LOOP, "FirstLaserLoop"),
    Stop3D(E::STOP_DANGER_LASER_SECOND_LOOP, "SecondLaserLoop"),
    RestartedLoop(E::START_CROCOSLAMMER_LOOP, "CrocoSlammerLoop", "RXNA_Race_KD_CrocoSlammer_WaterAMB_START",
                  "RXNA_Race_KD_CrocoSlammer_WaterAMB_LOOP", "RXNA_Race_KD_CrocoSlammer_WaterAMB_END"),
    StopLoop(E::STOP_CROCOSLAMMER_LOOP, "CrocoSlammerLoop"),
    Flat(E::TTT_WINDOWBREAK, "RXNA_Race_KD_TTT_WindowBreak"),
    Flat(E::TTT_DOORBREAK, "RXNA_Race_KD_TTT_DoorBreak"),
    Flat(E::TTT_ALARM, "RXNA_Race_KD_TTT_Alarm"),
    RestartedLoop(E::START_TTT_FIRE_LOOP, "TTTLoop", "RXNA_Race_KD_TTT_Fire_START", "RXNA_Race_KD_TTT_Fire_LOOP",
                  "RXNA_Race_KD_TTT_Fire_END"),
    StopLoop(E::STOP_TTT_FIRE_LOOP, "TTTLoop"),
};

}  // namespace MachineSoundRows

// Scans the rows in order and returns the first match, so a second row for the same event would
// never be reached. Null means that the event has no row and sends it on to PlayMachineEvent. The
// pointer refers to the static table and stays valid.
const sMachineSound* FindMachineSound(StadiumAudioEvents::eEventType event) {
    for (const sMachineSound& sound : MachineSoundRows::kMachineSounds)
        if (sound.event == event) return &sound;
    return nullptr;
}

}  // namespace

// ---- ambient loops --------------------------------------------------------------------------

StadiumSFXPlayer::AmbientLoopingSFX::AmbientLoopingSFX(std::string tag, const CameraList& cameras,
                                                       const Engine::AnimationCurve& distance,
                                                       const Engine::AnimationCurve& direction)
    : m_Tag(std::move(tag)), m_Cameras(cameras), m_DistanceAttenuation(distance), m_DirectionAttenuation(direction) {}

// Ignores null and a source already listed, so a machine that reports its start twice still needs
// only one RemoveSource to leave the loop.
void StadiumSFXPlayer::AmbientLoopingSFX::AddSource(Engine::Transform* source) {
    if (source == nullptr) return;
    for (const auto& existing : m_SourceTransforms)
        if (existing.get() == source) return;
    m_SourceTransforms.emplace_back(source);
}

bool StadiumSFXPlayer::AmbientLoopingSFX::RemoveSource(Engine::Transform* source) {
    // Entries whose transform has been destroyed go at the same time. ComputeVolume skips them, so
    // if they stayed they would keep a silent loop from ever counting as empty.
    std::erase_if(m_SourceTransforms, [source](const auto& entry) { return entry.get() == source || !entry; });
    return m_SourceTransforms.empty();
}

// Takes the maximum rather than a sum, so several machines or split cameras do not make the loop
// louder than its loudest pairing: products of 0.4 and 0.3 give 0.4, not 0.7. Without a live
// camera or source the result is 0, and a negative product cannot pull it lower.
float StadiumSFXPlayer::AmbientLoopingSFX::ComputeVolume() const {
    float loudest = 0.0f;
    for (const auto& cameraRef : m_Cameras) {
        const Engine::Camera* camera = cameraRef.get();
        // Destroyed cameras and sources are skipped instead of removed, since this method is
        // const.
        if (camera == nullptr) continue;
        const Engine::Transform* view = camera->transform();
        const float halfFov = camera->fieldOfView / 2.0f;
        for (const auto& sourceRef : m_SourceTransforms) {
            const Engine::Transform* source = sourceRef.get();
            if (source == nullptr) continue;
            const Engine::Vector3 offset = source->position() - view->position();
            const float distance = offset.magnitude();
            const float a = m_DistanceAttenuation.Evaluate(distance);
            Engine::Vector3 projected = offset;
            const Engine::Vector3 up = view->up();
            // Removes the part of the offset along the camera's up direction, so that a source
            // high above or far below the view axis is judged only by how far it lies to the side.
            // The distance above still uses the full offset. An up vector of almost no length
            // defines no plane, and the offset is then used as it is.
            if (up.sqrMagnitude() > 1e-12f) projected = Engine::Vector3::ProjectOnPlane(offset, up);
            const Engine::Vector3 forward = view->forward();
            // Stays 0, as if straight ahead, when the source sits at the camera or directly above
            // or below it, because no angle can be formed with a vector of no length.
            float angle = 0.0f;
            if (static_cast<double>(projected.sqrMagnitude()) * forward.sqrMagnitude() >= 1e-15)
                angle = Engine::Vector3::Angle(projected, forward);
            // Maps the angle to 0 while the source is inside half the field of view and to 1 when
            // it is directly behind. With a field of view of 60, half is 30, so an angle of 105
            // gives (105 - 30) / (180 - 30) = 0.5. The clamp covers angles below half the view,
            // which would come out negative, and the test for 180 prevents a division by zero or
            // by a negative range.
            const float u = halfFov >= 180.0f ? 0.0f : std::clamp((angle - halfFov) / (180.0f - halfFov), 0.0f, 1.0f);
            loudest = std::max(loudest, a * m_DirectionAttenuation.Evaluate(u));
        }
    }
    return loudest;
}

void StadiumSFXPlayer::AmbientLoopingSFX::Update() {
    // The volume is set through the tag, so it affects the one shared loop and not a single
    // source. Without the manager the volume is not computed at all.
    if (RXAudioManager* rx = StadiumRXAudio()) rx->ChangeLoopingSFXVolume(m_Tag, ComputeVolume());
}

// The loop is stopped only while the audio manager still exists, but the lists are emptied in
// either case. The cameras cleared here are this loop's own copy, so the player and the other
// ambient loops keep theirs.
void StadiumSFXPlayer::AmbientLoopingSFX::CleanUp() {
    if (!Tamsel::Audio::AudioManager::IsInstanceNull()) GameSFX::StopLoop(m_Tag);
    m_SourceTransforms.clear();
    m_Cameras.clear();
}

// ---- life cycle ---------------------------------------------------------------------------------

StadiumSFXPlayer::StadiumSFXPlayer() = default;
StadiumSFXPlayer::~StadiumSFXPlayer() = default;

void StadiumSFXPlayer::Initialize(const ParameterDictionary& initParameters) {
    using Keys = InitializationParameters;
    // A parameter that is absent leaves its member as it was, which is why the overload without
    // parameters can share this method.
    if (const auto* lend = FindParameter<GetAudioSourceFunction>(initParameters, Keys::GET_AUDIO_SOURCE_FUNCTION))
        m_GetAudioSource = *lend;
    if (const auto* mixer = FindParameter<std::shared_ptr<Engine::AudioMixer>>(initParameters, Keys::AUDIO_MIXER))
        if (*mixer != nullptr) {
            // The first group found is taken; with no match the channel stays unset.
            const auto groups = (*mixer)->FindMatchingGroups(SFX_DEFAULT_CHANNEL);
            if (!groups.empty()) m_SFXDefaultChannel = groups.front();
        }
    if (const auto* cameras = FindParameter<CameraList>(initParameters, Keys::RACING_CAMERAS))
        m_RacingCameras = *cameras;
    if (const auto* curve = FindParameter<Engine::AnimationCurve>(initParameters, Keys::DISTANCE_ATTENUATION_CURVE))
        m_DistanceAttenuation = *curve;
    if (const auto* curve = FindParameter<Engine::AnimationCurve>(initParameters, Keys::DIRECTION_ATTENUATION_CURVE))
        m_DirectionAttenuation = *curve;
    EventSFXPlayer::Initialize();
    // Read once here, so switching sound effects on or off later changes nothing for this player
    // until it is initialised again.
    m_IsSFXMuted = !Settings::UserPreferences::SoundEffectsEnabled();
}

// The elapsed time is unused because the volume depends only on where cameras and sources are now;
// there is no fading state to advance.
void StadiumSFXPlayer::UpdateStadiumSFXPlayer(float) {
    for (const auto& ambient : m_AmbientSFXs) ambient->Update();
}

// Calls the manager directly instead of Stop3DLoop, which erases from the same map and would break
// this iteration. The computer cars' engine loops and the fire hose loop have no stop row, so
// within this class this is where they end. Owners that no longer exist are skipped.
void StadiumSFXPlayer::StopRecordedLoops() {
    RXAudioManager* rx = StadiumRXAudio();
    if (rx == nullptr) return;
    for (const auto& [id, owners] : m_Looping3DSFXToSceneNode)
        for (const auto& owner : owners)
            if (owner.get() != nullptr) rx->StopLooping3DSFX(id, owner.get());
}

// Cameras, curves and the mute flag are kept, so loops can start again after a restart without
// another Initialize.
void StadiumSFXPlayer::OnRaceRestarted() {
    StopRecordedLoops();
    // Each loop must be cleaned up before the list is cleared, because destroying an
    // AmbientLoopingSFX does not stop its sound.
    for (const auto& ambient : m_AmbientSFXs) ambient->CleanUp();
    m_AmbientSFXs.clear();
}

// Clearing the player's cameras before the ambient loops are cleaned up does no harm, as each loop
// works on its own copy and stops by tag.
void StadiumSFXPlayer::CleanUp() {
    StopRecordedLoops();
    m_GetAudioSource = nullptr;
    m_RacingCameras.clear();
    for (const auto& ambient : m_AmbientSFXs) ambient->CleanUp();
    m_AmbientSFXs.clear();
    m_SFXDefaultChannel.reset();
    EventSFXPlayer::CleanUp();
}

void StadiumSFXPlayer::StartAmbientSFX(std::string_view tag, std::string_view startClip, std::string_view loopClip,
                                       std::string_view endClip, Engine::Transform* sourceTransform) {
    // One loop plays per tag, however many machines ask for it. A later call with the same tag
    // only adds its source, and its clip names are ignored: two machines sharing a tag give one
    // loop with two sources.
    for (const auto& ambient : m_AmbientSFXs)
        if (ambient->Tag() == tag) {
            ambient->AddSource(sourceTransform);
            return;
        }
    auto ambient = std::make_unique<AmbientLoopingSFX>(std::string(tag), m_RacingCameras, m_DistanceAttenuation,
                                                       m_DirectionAttenuation);
    // Added before Update runs, so that the first volume already takes this source into account. A
    // null source is not added, which leaves the loop playing at volume 0 until a real one joins.
    ambient->AddSource(sourceTransform);
    // Comes before the channel and the volume are set, since both address the loop by its tag.
    GameSFX::PlayLoop(tag, startClip, loopClip, endClip);
    if (RXAudioManager* rx = StadiumRXAudio()) rx->SetLoopingSFXChannel(tag, SFX_DEFAULT_CHANNEL);
    // Sets the volume at once instead of leaving the loop at its starting level until the next
    // UpdateStadiumSFXPlayer.
    ambient->Update();
    m_AmbientSFXs.push_back(std::move(ambient));
}

// The loop goes on while another source remains: with two machines on a tag, the first stop only
// removes a source and the second ends the sound. An unknown tag does nothing.
void StadiumSFXPlayer::StopAmbientSFX(std::string_view tag, Engine::Transform* sourceTransform) {
    for (auto it = m_AmbientSFXs.begin(); it != m_AmbientSFXs.end(); ++it)
        if ((*it)->Tag() == tag) {
            if ((*it)->RemoveSource(sourceTransform)) {
                (*it)->CleanUp();
                // Erasing invalidates the iterator, so the method must return right after it; this
                // is enough because a tag occurs at most once in the list.
                m_AmbientSFXs.erase(it);
            }
            return;
        }
}

// ---- the machines ---------------------------------------------------------------------------------

void StadiumSFXPlayer::Play3DLoop(Engine::GameObject* sender, std::string_view id, std::string_view start,
                                  std::string_view loop, std::string_view end,
                                  const std::optional<AudioSourceData>& preset, bool unlessPlaying) {
    RXAudioManager* rx = StadiumRXAudio();
    if (rx == nullptr) return;
    // By default a repeated start for the same id and sender is dropped, so the loop plays on
    // without beginning again. Returning before the record is touched is fine, because the call
    // that started the loop made the record.
    if (unlessPlaying && rx->IsLooping3DSFXPlaying(id, sender)) return;
    // The same id can have several owners, for example two aquariums on one track, so each id maps
    // to a list. The first start of an id creates that list.
    auto& owners = m_Looping3DSFXToSceneNode[std::string(id)];
    // Keeps at most one record per sender and id, which matters when unlessPlaying is false and
    // the same sender starts its loop repeatedly.
    if (std::none_of(owners.begin(), owners.end(), [sender](const auto& owner) { return owner.get() == sender; }))
        owners.emplace_back(sender);
    // The id follows the three clips in this call, unlike in Play3DLoop's own parameters. All of
    // them are string views, so the compiler would not notice a swap.
    rx->Play3DLoopingSFXUnderTransform(sender, eSfxType::SFX, sender != nullptr ? sender->transform() : nullptr, start,
                                       loop, end, id, preset);
}

void StadiumSFXPlayer::Stop3DLoop(Engine::GameObject* sender, std::string_view id) {
    // The map's transparent comparison lets the view be looked up without building a string.
    if (auto found = m_Looping3DSFXToSceneNode.find(id); found != m_Looping3DSFXToSceneNode.end()) {
        // Records of destroyed owners are dropped along with the sender's. An id with no owner
        // left is removed, so the map lists only ids that still have someone to stop.
        std::erase_if(found->second, [sender](const auto& owner) { return owner.get() == sender || !owner; });
        if (found->second.empty()) m_Looping3DSFXToSceneNode.erase(found);
    }
    // Asked even when no record was found, so a stop event still reaches a loop that this player
    // did not record.
    if (RXAudioManager* rx = StadiumRXAudio()) rx->StopLooping3DSFX(id, sender);
}

void StadiumSFXPlayer::RestartLoop(std::string_view tag, std::string_view start, std::string_view loop,
                                   std::string_view end) {
    // The order matters: stopping after PlayLoop would end the loop that has just begun, as both
    // calls use the same tag.
    GameSFX::StopLoop(tag);
    GameSFX::PlayLoop(tag, start, loop, end);
}

void StadiumSFXPlayer::PlayAIEngineSFX(StadiumAudioEvents& audioEvent) {
    // The sender is the computer car's object; its car component names the car
    // (the same car as the event's player data).
    Engine::GameObject* sender = audioEvent.EventSenderSceneNode();
    const VehicleComponent* vehicle = sender != nullptr ? sender->GetComponent<VehicleComponent>() : nullptr;
    // A sender without a car component or a definition gets no engine sound, since both the id and
    // the clip names come from the definition.
    if (vehicle == nullptr || vehicle->GetVehicleDefinition() == nullptr) return;
    const VehicleDefinition& car = *vehicle->GetVehicleDefinition();
    // The clips depend on the car's sound collection while the id depends on the car itself, so
    // two cars sharing a collection use the same clips under different ids. A collection named X
    // would give "RXNA_Race_Engine_Accel_Start_X".
    const std::string set(Engine::EnumName(car.VehicleSFXCollection()));
    const std::string id = std::string(AI_ENGINE_LOOP_PREFIX) + std::string(Engine::EnumName(car.VehicleID()));
    // Passing false sends each acceleration event to the manager even while the loop is playing.
    // The end clip is empty. The joined names are temporaries that live until this call returns,
    // which is long enough for the views made from them.
    Play3DLoop(sender, id, std::string(START_ACCEL_AI_ENGINE_PREFIX) + set,
               std::string(LOOP_ACCEL_AI_ENGINE_PREFIX) + set, {}, AI_ENGINE_AUDIO_SOURCE, false);
}

void StadiumSFXPlayer::OnEventReceived(StadiumAudioEvents& audioEvent) {
    // Both managers are checked here once, so the methods below may use RXAudioManager::Instance()
    // without a test.
    if (m_IsSFXMuted || Tamsel::Audio::AudioManager::IsInstanceNull() || RXAudioManager::IsInstanceNull()) return;
    Engine::GameObject* sender = audioEvent.EventSenderSceneNode();
    // The table is consulted first, so a case added to PlayMachineEvent has no effect while its
    // event still has a row.
    if (const sMachineSound* sound = FindMachineSound(audioEvent.EventType())) return PlayMachineSound(*sound, sender);
    PlayMachineEvent(audioEvent, sender);
}

void StadiumSFXPlayer::PlayMachineSound(const sMachineSound& sound, Engine::GameObject* sender) {
    // Without a preset an empty optional is passed on, which is different from passing a preset
    // with default values.
    const std::optional<AudioSourceData> preset =
        sound.preset != nullptr ? std::optional<AudioSourceData>(*sound.preset) : std::nullopt;
    // Lists each kind and has no default, so a new kind needs its own case here or its rows would
    // play nothing.
    switch (sound.kind) {
        case eMachineSound::FLAT:
            return GameSFX::PlayFlat(sound.key);
        case eMachineSound::POSITIONAL:
            return GameSFX::Play3D(sender, sound.key, preset);
        case eMachineSound::POSITIONAL_PICKED:
            return GameSFX::Play3D(sender, GameSFX::Pick(sound.keys()), preset);
        case eMachineSound::POSITIONAL_LOOP:
            // Leaves unlessPlaying at true, so a repeated start event does not disturb a loop that
            // is already playing for this sender.
            return Play3DLoop(sender, sound.key, sound.start, sound.loop, sound.end, preset);
        case eMachineSound::STOP_POSITIONAL_LOOP:
            return Stop3DLoop(sender, sound.key);
        case eMachineSound::FLAT_LOOP:
            return GameSFX::PlayLoop(sound.key, sound.start, sound.loop, sound.end);
        case eMachineSound::RESTARTED_FLAT_LOOP:
            return RestartLoop(sound.key, sound.start, sound.loop, sound.end);
        case eMachineSound::STOP_FLAT_LOOP:
            return GameSFX::StopLoop(sound.key);
    }
}

void StadiumSFXPlayer::PlayMachineEvent(StadiumAudioEvents& audioEvent, Engine::GameObject* sender) {
    RXAudioManager* rx = RXAudioManager::Instance();
    using E = StadiumAudioEvents::eEventType;
    switch (audioEvent.EventType()) {
        case E::BOOST_TRACK:
            // One time stamp serves all boost tracks, so the limit of 1 second is not per machine:
            // a second track reached 0.4 seconds after the first stays silent.
            if (RXAudioManager::CanPlaySFXWithCooldown(m_LastTimePlayedTrackBoost, BOOST_TRACK_SFX_COOLDOWN_TIME))
                GameSFX::PlayFlat("RXNA_Race_BoostTrack");
            return;
        // A null sender gives no sound, because the position is read from its transform. A machine
        // at height 10 is heard from height 6.
        case E::OCTOPUS_RESURFACE:
            // Only the sound is placed 4 units below the machine; the machine itself stays where it is.
            if (sender != nullptr)
                rx->Play3DSFXAtPosition(sender, eSfxType::SFX,
                                        sender->transform()->position() - OCTOPUS_RESURFACE_OFFSET, "RXNA_Race_Octopus",
                                        OCTOPUS_RESURFACE_AUDIO_SOURCE);
            return;
        case E::PRISON_CELL_SLIDE:
            // The test goes by sound name and not by sender, so a cell sliding while another one
            // crashes or slides adds no second sound.
            if (!rx->IsSFXPlaying("RXNA_Race_PrisonCellCrash") && !rx->IsSFXPlaying("RXNA_Race_PrisonCellSlide"))
                GameSFX::Play3D(sender, "RXNA_Race_PrisonCellSlide", PRISON_DOOR_SLIDE_AUDIO_SOURCE);
            return;
        case E::ACCEL_AI_ENGINE:
            return PlayAIEngineSFX(audioEvent);
        // Wood replaces water while the car is on it, so the two drive loops do not overlap. Both
        // tags must match those used elsewhere: "WavyWaterLoop" is also started and stopped by
        // table rows.
        case E::START_WAVY_WOOD_LOOP:
            GameSFX::StopLoop("WavyWaterLoop");
            return GameSFX::PlayLoop("WavyWoodLoop", "RXNA_Race_Atlantis_WavyDescent_WoodDrive_START",
                                     "RXNA_Race_Atlantis_WavyDescent_WoodDrive_LOOP",
                                     "RXNA_Race_Atlantis_WavyDescent_WoodDrive_END");
        // Brings the water loop back whether or not it was playing before the wood began;
        // STOP_WAVY_WATER_LOOP ends it through the same tag. The clips repeat those of the
        // START_WAVY_WATER_LOOP row and have to change together with them.
        case E::STOP_WAVY_WOOD_LOOP:
            GameSFX::StopLoop("WavyWoodLoop");
            return GameSFX::PlayLoop("WavyWaterLoop", "RXNA_Race_Atlantis_WavyDescent_WaterDrive_START",
                                     "RXNA_Race_Atlantis_WavyDescent_WaterDrive_LOOP",
                                     "RXNA_Race_Atlantis_WavyDescent_WaterDrive_END");
        case E::START_DANGER_LASER_FIRST_LOOP:
        case E::START_DANGER_LASER_SECOND_LOOP: {
            // One drive-by is picked per start and used for all three parts, so the loop does not
            // change sound midway. If this sender's loop is still playing, Play3DLoop drops the
            // pick.
            const std::string& key = GameSFX::Pick(StadiumLaserDriveBy());
            const bool first = audioEvent.EventType() == E::START_DANGER_LASER_FIRST_LOOP;
            // Separate ids let both lasers sound at once under the same sender, and the stop rows
            // in the table end each one by its id.
            return Play3DLoop(sender, first ? "FirstLaserLoop" : "SecondLaserLoop", key, key, key,
                              DANGER_LASER_OBSTACLE_SOURCE);
        }
        // An event type that has neither a row nor a case ends up here and plays nothing, without
        // any warning.
        default:
            return;  // NONE, the pick-ups and the hazard wheel are silent
    }
}

}  // namespace Tamsel::Racing::Audio
