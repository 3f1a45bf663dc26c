/*
 * Turns one car's speed and events into engine sound. UpdateCarSFX reads the speed ratio and
 * either changes the engine state at once or asks through TrySetNextState, whose timer later calls
 * ChangeEngineState; the event handlers call ChangeEngineState directly. That method is the one
 * gate to the current state: it drops refused requests, fetches the new clips and has them
 * scheduled. Initialize must run first, since without a car ChangeEngineState does nothing, and
 * CleanUp or the destructor takes the event handlers off again.
 */
#include "game/driving/CarSFXPlayer.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/meta/settings/UserPreferences.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Tamsel::Racing::Audio {

namespace {

constexpr std::string_view kCarSFXPlayerLogTag = "CarSFXPlayer";

}  // namespace

// While the car is fast, UpdateCarSFX keeps asking for ACCEL, which would cut off a start or boost
// sound once the delay had passed. SLOWED is guarded against DECEL in the same way. Other requests
// get through, so BOOST can still become BOOST_END, JUMP or IDLE.
bool CarSFXPlayer::ShouldNotInterrupt(eEngineState current, eEngineState next) {
    switch (current) {
        case eEngineState::START:
        case eEngineState::BOOST:
        case eEngineState::BOOST_END:
            return next == eEngineState::ACCEL;
        case eEngineState::SLOWED:
            return next == eEngineState::DECEL;
        default:
            return false;
    }
}

CarSFXPlayer::CarSFXPlayer() = default;

// The dispatcher's handlers hold this object's address, so they must be gone before it is. After
// CleanUp the call finds nothing to remove and returns.
CarSFXPlayer::~CarSFXPlayer() { Subscribe(false); }

VehicleComponent* CarSFXPlayer::GetVehicleComponent() const { return m_Vehicle.get(); }

// Null for an index out of range as well as for an empty slot. The size is cast to int so that a
// negative index is compared as a signed number.
Engine::AudioSource* CarSFXPlayer::EngineSource(int index) const {
    if (index < 0 || index >= static_cast<int>(m_EngineSource.size())) return nullptr;
    return m_EngineSource[static_cast<std::size_t>(index)].get();
}

void CarSFXPlayer::Initialize(const ParameterDictionary& initParameters) {
    if (const auto* vehicle =
            FindParameter<VehicleComponent*>(initParameters, InitializationParameters::VEHICLE_COMPONENT))
        m_Vehicle = *vehicle;
    int numPlayers = 1;
    if (const auto* players = FindParameter<int>(initParameters, InitializationParameters::NUM_PLAYERS))
        numPlayers = *players;
    // The setting is read once here, and SetUpSources copies it to the sources, so it must be read
    // before that call. The car must also be known by then, because the pan depends on it.
    m_IsSFXMuted = !Settings::UserPreferences::SoundEffectsEnabled();
    if (const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>())
        if (GameSceneContext* scene = wrapper->GetGameSceneContext<GameSceneContext>();
            scene != nullptr && scene->RaceModeQueries() != nullptr)
            m_RaceContext = scene;
    SetUpSources(numPlayers);
    Subscribe(true);
    m_ChangeStateDelayTimer.SetIsHandlingPauseManager(true);
    // m_NextEngineState is read when the timer runs out, not now, so the callback is set once and
    // serves each later request.
    m_ChangeStateDelayTimer.OnDone = [this] { ChangeEngineState(m_NextEngineState); };
}

void CarSFXPlayer::Subscribe(bool subscribe) {
    using Utilities::GameEventDispatcher;
    // Makes repeated calls harmless: a second Initialize adds no second set of handlers, and
    // CleanUp followed by the destructor removes them once. A handler added below needs its
    // matching removal in the other branch.
    if (subscribe == m_IsSubscribed) return;
    m_IsSubscribed = subscribe;
    if (subscribe) {
        GameEventDispatcher::AddEventHandler<BoostEvent>({this, &CarSFXPlayer::OnBoost});
        GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
            {this, &CarSFXPlayer::OnVehicleStateChanged});
        GameEventDispatcher::AddEventHandler<VehicleStatsModifierAddedGameEvent>(
            {this, &CarSFXPlayer::OnStatsModifierAdded});
        GameEventDispatcher::AddEventHandler<VehicleStatsModifierRemovedGameEvent>(
            {this, &CarSFXPlayer::OnStatsModifierRemoved});
    } else {
        GameEventDispatcher::RemoveEventHandler<BoostEvent>({this, &CarSFXPlayer::OnBoost});
        GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>(
            {this, &CarSFXPlayer::OnVehicleStateChanged});
        GameEventDispatcher::RemoveEventHandler<VehicleStatsModifierAddedGameEvent>(
            {this, &CarSFXPlayer::OnStatsModifierAdded});
        GameEventDispatcher::RemoveEventHandler<VehicleStatsModifierRemovedGameEvent>(
            {this, &CarSFXPlayer::OnStatsModifierRemoved});
    }
}

void CarSFXPlayer::CleanUp() {
    Subscribe(false);
    StopEngineSFX();
    // From here on ChangeEngineState and the event handlers return early, so a late call cannot
    // start a sound.
    m_Vehicle = nullptr;
    m_RaceContext = nullptr;
    m_ChangeStateDelayTimer.OnDone = nullptr;
    m_ChangeStateDelayTimer.Stop();
    m_EngineClipsToPlay.clear();
}

// With two players, player one gets -0.5 and the other car 0.5; a single player, or a missing car,
// stays centred at 0.
void CarSFXPlayer::SetUpSources(int numPlayers) {
    m_Pan = 0.0f;
    if (numPlayers > 1 && m_Vehicle.get() != nullptr)
        m_Pan = m_Vehicle->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE ? -0.5f : 0.5f;
    for (const auto& source : m_EngineSource)
        if (Engine::AudioSource* audio = source.get()) {
            audio->setPanStereo(m_Pan);
            audio->setMute(m_IsSFXMuted);
        }
}

bool CarSFXPlayer::IsRacing() const {
    const GameSceneContext* context = m_RaceContext.get();
    return context != nullptr && context->CurrentState() != nullptr &&
           context->CurrentState()->StateID() == RACING_PLAY_STATE_ID;
}

void CarSFXPlayer::UpdateCarSFX(float deltaTime) {
    const VehicleComponent* vehicle = m_Vehicle.get();
    // A car without a maximum speed has no ratio: it keeps its state.
    if (IsRacing() && vehicle != nullptr && vehicle->IsAttachedToTrack() && vehicle->GetRawMaxVelocity() > 0.0f) {
        // The ratio uses the raw maximum, not the current one, so a modifier that lowers the car's
        // maximum speed also lowers the ratio it can reach.
        const float ratio = vehicle->CurrentVelocity() / vehicle->GetRawMaxVelocity();
        // Standing still takes effect at once, and the call also cancels a waiting ACCEL or DECEL,
        // even if the state is IDLE already.
        if (ratio == 0.0f)
            ChangeEngineState(eEngineState::IDLE);
        else if (m_LastVelocityRatio != 0.0f)
            TrySetNextState(ratio >= DECELERATION_VELOCITY_RATIO_THRESHOLD ? eEngineState::ACCEL : eEngineState::DECEL);
        else
            ChangeEngineState(eEngineState::START);
        // Updated only while racing on the track, so a car that lands after a jump still has its
        // old ratio and does not play START again.
        m_LastVelocityRatio = ratio;
    }
    // Runs outside the condition, so a change already waiting can complete after the car leaves
    // the track.
    m_ChangeStateDelayTimer.UpdateTimer(deltaTime);
}

void CarSFXPlayer::ChangeEngineState(eEngineState newEngineState) {
    if (m_Vehicle.get() == nullptr) return;
    // Comes before the refusal checks: even a refused request cancels the one that is waiting.
    m_ChangeStateDelayTimer.Stop();
    if (newEngineState == m_CurrentEngineState || ShouldNotInterrupt(m_CurrentEngineState, newEngineState)) return;
    m_EngineClipsToPlay.clear();
    // Without settings the list stays empty: the old sound stops, the state still changes and
    // nothing new plays.
    if (m_EngineSFXSettings != nullptr)
        m_EngineSFXSettings->GetEngineClips(newEngineState, m_Vehicle->VehicleSFXCollection(), m_EngineClipsToPlay);
    StopEngineSFX();
    // Set before PlayEngineClips, whose error message names the current state.
    m_CurrentEngineState = newEngineState;
    PlayEngineClips();
}

// Repeating the waiting request lets the timer run on; a different one stops it and starts a full
// wait. If the ratio goes 0.9, 0.8, 0.9 within the delay while the state is ACCEL, the DECEL
// request is dropped and no new wait begins.
void CarSFXPlayer::TrySetNextState(eEngineState nextState) {
    if (m_ChangeStateDelayTimer.IsStarted()) {
        if (nextState == m_NextEngineState) return;
        m_ChangeStateDelayTimer.Stop();
    }
    if (nextState == m_CurrentEngineState) return;
    m_NextEngineState = nextState;
    m_ChangeStateDelayTimer.Start(CHANGE_STATE_DELAY_TIME);
}

void CarSFXPlayer::PlayEngineClips() {
    if (static_cast<int>(m_EngineClipsToPlay.size()) > ENGINE_SOURCE_COUNT)
        Debugging::Detamsel::LogErrorFormat(
            kCarSFXPlayerLogTag, "The engine state {0} has {1} clips; only the first {2} play.",
            Engine::EnumName(m_CurrentEngineState), m_EngineClipsToPlay.size(), ENGINE_SOURCE_COUNT);
    double start = Engine::AudioSettings::dspTime();
    const std::size_t count =
        std::min({m_EngineClipsToPlay.size(), m_EngineSource.size(), static_cast<std::size_t>(ENGINE_SOURCE_COUNT)});
    for (std::size_t i = 0; i < count; ++i) {
        Engine::AudioSource* source = m_EngineSource[i].get();
        const EngineClip& clip = m_EngineClipsToPlay[i];
        // Clip i belongs to source i. If either is null, the pair is skipped and adds no time, so
        // the next clip moves up to its start.
        if (source == nullptr || clip.Clip == nullptr) continue;
        source->setClip(clip.Clip);
        source->setLoop(clip.Loop);
        source->PlayScheduled(start);
        // Samples divided by samples per second give the clip's length: 22050 samples at 44100 put
        // the next clip 0.5 seconds later. The frequency check avoids a division by zero.
        if (clip.Clip->frequency() > 0) start += static_cast<double>(clip.Clip->samples()) / clip.Clip->frequency();
    }
}

void CarSFXPlayer::PauseEngineSFX() {
    for (const auto& source : m_EngineSource)
        if (Engine::AudioSource* audio = source.get()) audio->Pause();
}

void CarSFXPlayer::ResumeEngineSFX() {
    for (const auto& source : m_EngineSource)
        if (Engine::AudioSource* audio = source.get()) audio->UnPause();
}

void CarSFXPlayer::StopEngineSFX() {
    for (const auto& source : m_EngineSource)
        if (Engine::AudioSource* audio = source.get()) audio->Stop();
}

void CarSFXPlayer::EnableLowPassFilters(float value) {
    for (const auto& filter : m_EngineLowPassFilters)
        if (Engine::AudioLowPassFilter* lowPass = filter.get()) {
            lowPass->setEnabled(true);
            lowPass->setCutoffFrequency(value);
        }
}

void CarSFXPlayer::DisableLowPassFilters() {
    for (const auto& filter : m_EngineLowPassFilters)
        if (Engine::AudioLowPassFilter* lowPass = filter.get()) lowPass->setEnabled(false);
}

void CarSFXPlayer::OnBoost(BoostEvent& boostEvent) {
    // The event may concern another car, so only one that carries this car is acted on.
    if (m_Vehicle.get() == nullptr || boostEvent.m_VehicleComponent != m_Vehicle.get()) return;
    if (boostEvent.Key() == BoostEvent::BOOST_STARTED)
        ChangeEngineState(eEngineState::BOOST);
    else if (boostEvent.Key() == BoostEvent::BOOST_ENDED)
        ChangeEngineState(eEngineState::BOOST_END);
}

void CarSFXPlayer::OnVehicleStateChanged(VehicleContextChangeStateEvent& stateEvent) {
    const VehicleComponent* vehicle = m_Vehicle.get();
    if (vehicle == nullptr || stateEvent.m_VehicleComponent != vehicle) return;
    const std::string& next = stateEvent.m_NewStateID;
    if (IsPhysicsSimulation(next))
        ChangeEngineState(eEngineState::JUMP);
    else if (IsPhysicsSimulation(vehicle->PreviousStateID()))
        ChangeEngineState(eEngineState::ACCEL);
    // Checked after the landing case so that these states win: a car that crashes out of a jump
    // asks for ACCEL first and then NONE, and ends in NONE.
    if (next == Engine::EnumName(eVehicleStateID::CRASH)) ChangeEngineState(eEngineState::NONE);
    if (next == Engine::EnumName(eVehicleStateID::RESPAWN)) ChangeEngineState(eEngineState::START);
}

void CarSFXPlayer::OnStatsModifierAdded(VehicleStatsModifierAddedGameEvent& modifierEvent) {
    const VehicleComponent* vehicle = m_Vehicle.get();
    if (vehicle == nullptr || modifierEvent.Vehicle != vehicle) return;
    // A negative modifier alone is not enough. If other modifiers keep the maximum at or above the
    // raw one, the car is not really slower and the sound stays.
    if (modifierEvent.StatsModifier != nullptr && modifierEvent.StatsModifier->m_VelocityDifference < 0.0f &&
        vehicle->GetMaxVelocity() < vehicle->GetRawMaxVelocity() && vehicle->IsAttachedToTrack())
        ChangeEngineState(eEngineState::SLOWED);
}

// Removal changes nothing by itself. SLOWED gives way to the next request it accepts, such as an
// ACCEL that has waited out its delay.
void CarSFXPlayer::OnStatsModifierRemoved(VehicleStatsModifierRemovedGameEvent&) {}

void CarSFXPlayer::DescribeFields(Engine::FieldTable<CarSFXPlayer>& f) {
    f.Field("m_EngineSFXSettings", &CarSFXPlayer::m_EngineSFXSettings);
    f.Field("m_EngineSource", &CarSFXPlayer::m_EngineSource);
    f.Field("m_EngineLowPassFilters", &CarSFXPlayer::m_EngineLowPassFilters);
}

}  // namespace Tamsel::Racing::Audio
