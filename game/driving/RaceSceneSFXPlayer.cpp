/*
 * Turns racing audio events into sounds and lends pooled audio sources to the stadium player. An
 * event passes through a chain of handlers: OnEventReceived drops those of computer cars,
 * OnModeEvent may take the rest, then the flat-sound table is searched, and the switch in
 * PlaySharedCarEvent gets what is left. InitializeShared comes first, since it subscribes to the
 * events and builds the stadium player around GetAudioSource; CleanUp undoes both. Pause, resume
 * and stop walk the same two groups, the mode's voices and the source pool. Side-grind loops are
 * kept apart in a map from loop name to car object, so a restart or clean-up can stop loops that
 * never got their stop event.
 */
#include "game/driving/RaceSceneSFXPlayer.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/players/GameSFX.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Audio {

// The numbered side-impact and skid-turn sounds are not in this list, because their names are put
// together from a prefix when they are played.
RALLUX_CONTENT_NAMES(Sound, "RXNA_Race_CarTrampoBounce_1", "RXNA_Race_CarTrampoBounce_2", "RXNA_Race_CarTrampoBounce_3",
                     "RXNA_Race_Boost", "RXNA_Race_BoostReady", "RXNA_Race_Blue_Boosts", "RXNA_Race_JumpRamp",
                     "RXNA_Race_RWCollect", "RXNA_Race_EORPortal", "RXNA_Race_PoliceLights", "RXNA_Race_PositionIN",
                     "RXNA_Race_PositionOUT", "RXNA_Race_321", "RXNA_Race_Go", "RXNA_Race_CarLanding",
                     "RXNA_Race_CarFlip", "RXNA_Race_CarCrush", "RXNA_Race_CarExplosion", "RXNA_Race_CarRespawn",
                     "RXNA_Race_CarReset", "RXNA_Race_CarGroundBounce", "RXNA_Race_TimeIN", "RXNA_Race_TimeOUT",
                     "RXNA_Race_LapCounter", "RXNA_Race_LogoFlyBy", "RXNA_Race_OilSkid", "RXNA_Race_QuakeSend",
                     "RXNA_Race_QuakeHit", "RXNA_Race_ShieldOn", "RXNA_Race_ShieldOff", "RXNA_Race_ShieldHit",
                     "RXNA_Race_RocketBoost", "RXNA_Race_NitroBoost", "RXNA_Race_CarFlipTrack", "RXNA_Race_LaunchPad",
                     "RXNA_Race_Speedbump", "RXNA_Race_SideGrind_START", "RXNA_Race_SideGrind_LOOP",
                     "RXNA_Race_SideGrind_END", "RXNA_Race_Teleport", "RXNA_Race_PrisonCellSlide",
                     "RXNA_Race_PrisonCellCrash", "RXNA_Race_FirehoseHit", "RXNA_Race_OilSpill_LOOP",
                     "RXNA_Race_OilSpill_END", "RXNA_Race_Skid360");

namespace {

const std::vector<std::string>& RaceSceneTrampolineBounces() {
    // Built on the first bounce and kept from then on, so the returned reference stays valid and
    // later bounces allocate nothing here.
    static const std::vector<std::string> s_Keys = {"RXNA_Race_CarTrampoBounce_1", "RXNA_Race_CarTrampoBounce_2",
                                                    "RXNA_Race_CarTrampoBounce_3"};
    return s_Keys;
}

// Asks whether the manager exists before fetching it. The result can be null, so callers test it
// before use.
RXAudioManager* RaceSceneRXAudio() { return RXAudioManager::IsInstanceNull() ? nullptr : RXAudioManager::Instance(); }

/// An event that plays one flat sound, after a delay.
struct sFlatSound {
    RacingAudioEvents::eEventType event;
    // A view is enough because the table's keys are string literals, which live as long as the
    // program.
    std::string_view key;
    // Rows that leave this out play at once; RACE_POSITION_IN is the one row that sets it, to 1.0.
    float delay = 0.0f;
};

/// The shared events that play one flat sound, in the order of the events.
constexpr sFlatSound kFlatSounds[] = {
    {RacingAudioEvents::eEventType::CAR_BOOST, "RXNA_Race_Boost"},
    {RacingAudioEvents::eEventType::CAR_BOOST_READY, "RXNA_Race_BoostReady"},
    {RacingAudioEvents::eEventType::CAR_ZIPPER_BOOST, "RXNA_Race_Blue_Boosts"},
    {RacingAudioEvents::eEventType::JUMP_RAMP, "RXNA_Race_JumpRamp"},
    {RacingAudioEvents::eEventType::RED_WHEEL_COLLECTED, "RXNA_Race_RWCollect"},
    {RacingAudioEvents::eEventType::EOR_PORTAL, "RXNA_Race_EORPortal"},
    {RacingAudioEvents::eEventType::POLICE_LIGHT, "RXNA_Race_PoliceLights"},
    {RacingAudioEvents::eEventType::RACE_POSITION_IN, "RXNA_Race_PositionIN", 1.0f},
    {RacingAudioEvents::eEventType::RACE_POSITION_OUT, "RXNA_Race_PositionOUT"},
    {RacingAudioEvents::eEventType::COUNTDOWN_321, "RXNA_Race_321"},
    {RacingAudioEvents::eEventType::COUNTDOWN_GO, "RXNA_Race_Go"},
    {RacingAudioEvents::eEventType::CAR_LANDING, "RXNA_Race_CarLanding"},
    {RacingAudioEvents::eEventType::CAR_FLIP, "RXNA_Race_CarFlip"},
    {RacingAudioEvents::eEventType::CAR_CRUSHED, "RXNA_Race_CarCrush"},
    {RacingAudioEvents::eEventType::CAR_EXPLOSION, "RXNA_Race_CarExplosion"},
    {RacingAudioEvents::eEventType::CAR_RESPAWN, "RXNA_Race_CarRespawn"},
    {RacingAudioEvents::eEventType::CAR_RESET_FROM_CRUSH, "RXNA_Race_CarReset"},
    {RacingAudioEvents::eEventType::CAR_TILE_BOUNCE, "RXNA_Race_CarGroundBounce"},
    {RacingAudioEvents::eEventType::RACE_TIME_IN, "RXNA_Race_TimeIN"},
    {RacingAudioEvents::eEventType::RACE_TIME_OUT, "RXNA_Race_TimeOUT"},
    {RacingAudioEvents::eEventType::LAP_COUNTER, "RXNA_Race_LapCounter"},
    {RacingAudioEvents::eEventType::LOGO_FLY_BY, "RXNA_Race_LogoFlyBy"},
    {RacingAudioEvents::eEventType::OIL_SKID_SPIN_OUT, "RXNA_Race_OilSkid"},
    {RacingAudioEvents::eEventType::QUAKE_SEND, "RXNA_Race_QuakeSend"},
    {RacingAudioEvents::eEventType::QUAKE_HIT, "RXNA_Race_QuakeHit"},
    {RacingAudioEvents::eEventType::SHIELD_ON, "RXNA_Race_ShieldOn"},
    {RacingAudioEvents::eEventType::SHIELD_OFF, "RXNA_Race_ShieldOff"},
    {RacingAudioEvents::eEventType::SHIELD_HIT, "RXNA_Race_ShieldHit"},
    {RacingAudioEvents::eEventType::ROCKET_BOOST, "RXNA_Race_RocketBoost"},
    {RacingAudioEvents::eEventType::NITRO_BOOST, "RXNA_Race_NitroBoost"},
    {RacingAudioEvents::eEventType::FLIP_ON_TRACK, "RXNA_Race_CarFlipTrack"},
    {RacingAudioEvents::eEventType::LAUNCH_PAD, "RXNA_Race_LaunchPad"},
    {RacingAudioEvents::eEventType::SPEED_BUMP, "RXNA_Race_Speedbump"},
};

// Takes the first row that matches, so a second row for the same event would never be played. Null
// is the normal answer for events that need more than one flat sound, and sends them on to
// PlaySharedCarEvent.
const sFlatSound* FindFlatSound(RacingAudioEvents::eEventType event) {
    for (const sFlatSound& sound : kFlatSounds)
        if (sound.event == event) return &sound;
    return nullptr;
}

/// Free: neither playing nor paused part-way (its position is 0 or at its clip's end).
bool RaceSceneSourceIsFree(const Engine::AudioSource& source) {
    if (source.isPlaying()) return false;
    // A paused source also reports that it is not playing, so the position has to tell the two
    // apart. Paused at sample 12000 of a 48000-sample clip it is still in use; at 0 or 48000 it
    // can be lent again. Without a clip only position 0 counts as free.
    const int position = source.timeSamples();
    return position == 0 || (source.clip() != nullptr && position >= source.clip()->samples());
}

}  // namespace

RaceSceneSFXPlayer::RaceSceneSFXPlayer() = default;

// The dispatcher's handler holds a plain pointer to this object, so it has to be gone before the
// object is, even when CleanUp was never called.
RaceSceneSFXPlayer::~RaceSceneSFXPlayer() { Subscribe(false); }

void RaceSceneSFXPlayer::Subscribe(bool subscribe) {
    using Utilities::GameEventDispatcher;
    // Makes repeated calls harmless: initialising twice registers one handler, so no sound is
    // doubled, and the destructor after CleanUp has nothing left to remove.
    if (subscribe == m_IsSubscribed) return;
    m_IsSubscribed = subscribe;
    if (subscribe)
        GameEventDispatcher::AddEventHandler<RacingAudioEvents>({this, &RaceSceneSFXPlayer::OnEventReceived});
    else
        GameEventDispatcher::RemoveEventHandler<RacingAudioEvents>({this, &RaceSceneSFXPlayer::OnEventReceived});
}

CarSFXPlayer* RaceSceneSFXPlayer::VoiceOf(const VehicleComponent* vehicle) const {
    // Without this test a null car would match a voice that follows no car itself.
    if (vehicle == nullptr) return nullptr;
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr && voice->GetVehicleComponent() == vehicle) return voice;
    return nullptr;
}

// Reaches both seats whichever car raised the event; a mode with one voice leaves the other entry
// null, and it is skipped.
void RaceSceneSFXPlayer::ChangeAllVoices(eEngineState state) {
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr) voice->ChangeEngineState(state);
}

void RaceSceneSFXPlayer::InitializeShared(const StadiumSFXPlayer::CameraList& cameras) {
    Subscribe(true);
    // On a repeated initialisation the previous stadium player is cleaned up before the new one
    // takes its place.
    if (m_StadiumSFX != nullptr) m_StadiumSFX->CleanUp();
    m_StadiumSFX = std::make_unique<StadiumSFXPlayer>();
    using Keys = StadiumSFXPlayer::InitializationParameters;
    ParameterDictionary parameters;
    parameters.emplace(std::string(Keys::AUDIO_MIXER), m_Mixer);
    parameters.emplace(std::string(Keys::RACING_CAMERAS), cameras);
    parameters.emplace(std::string(Keys::DISTANCE_ATTENUATION_CURVE), m_DistanceAttenuation);
    parameters.emplace(std::string(Keys::DIRECTION_ATTENUATION_CURVE), m_DirectionAttenuation);
    // The stadium player draws from this object's pool, so its sources count towards
    // MAX_AUDIOSOURCES and are paused, stopped and destroyed with the others. The function
    // captures this object, which is why the player must not be used after its owner is gone.
    parameters.emplace(std::string(Keys::GET_AUDIO_SOURCE_FUNCTION),
                       StadiumSFXPlayer::GetAudioSourceFunction([this] { return GetAudioSource(); }));
    m_StadiumSFX->Initialize(parameters);
    // The snapshot is looked up once here; RestartShared tests it for null, which covers a scene
    // without a mixer.
    if (m_Mixer != nullptr) m_DefaultSnapshot = m_Mixer->FindSnapshot(DEFAULT_SNAPSHOT);
    m_IsInitialized = true;
}

void RaceSceneSFXPlayer::UpdateShared(float deltaTime) {
    if (m_StadiumSFX != nullptr) m_StadiumSFX->UpdateStadiumSFXPlayer(deltaTime);
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr) voice->UpdateCarSFX(deltaTime);
}

// Stops the loops but leaves the map as it is, since erasing inside the walk would invalidate the
// iteration. CleanUp clears the map afterwards; a restart keeps the entries. An owner that is
// already gone is skipped.
void RaceSceneSFXPlayer::StopLooping3DSFX() {
    RXAudioManager* rx = RaceSceneRXAudio();
    if (rx == nullptr) return;
    for (const auto& [name, owner] : m_Looping3DSFXToSceneNode)
        if (owner.get() != nullptr) rx->StopLooping3DSFX(name, owner.get());
}

void RaceSceneSFXPlayer::RestartShared() {
    StopLooping3DSFX();
    if (m_StadiumSFX != nullptr) m_StadiumSFX->OnRaceRestarted();
    // A transition time of 0 switches the mix at once instead of fading into the new race.
    if (m_DefaultSnapshot != nullptr) m_DefaultSnapshot->TransitionTo(0.0f);
    ChangeAllVoices(eEngineState::NONE);
    // Both seats' cooldowns start afresh, so an impact time from the race before does not carry
    // over.
    m_LastTimePlayedCollisionSFXPlayerOne = 0.0f;
    m_LastTimePlayedCollisionSFXPlayerTwo = 0.0f;
}

void RaceSceneSFXPlayer::OnGamePause() {
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr) voice->OnGamePause();
    // The stadium player gets no pause call of its own; the sources it borrowed are held here,
    // through the pool. Paused part-way they do not count as free, so they are not lent to anyone
    // else before OnGameResume.
    for (const auto& source : m_AudioSourcePool)
        if (source.get() != nullptr) source->Pause();
}

void RaceSceneSFXPlayer::OnGameResume() {
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr) voice->OnGameResume();
    for (const auto& source : m_AudioSourcePool)
        if (source.get() != nullptr) source->UnPause();
}

// Silences the voices and the pool but keeps the sources and the subscription, so later events are
// still heard. CleanUp is the call that lets go of them.
void RaceSceneSFXPlayer::StopSFX() {
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr) voice->StopSFX();
    for (const auto& source : m_AudioSourcePool)
        if (source.get() != nullptr) source->Stop();
}

void RaceSceneSFXPlayer::CleanUp() {
    for (CarSFXPlayer* voice : Voices())
        if (voice != nullptr) voice->CleanUp();
    // Unsubscribing comes before the teardown below, so no event can start a new loop or sound
    // while the pool and the map are being emptied.
    Subscribe(false);
    if (m_StadiumSFX != nullptr) m_StadiumSFX->CleanUp();
    // The stadium player goes before the pool, because it may still hold sources that the next
    // loop destroys.
    m_StadiumSFX.reset();
    for (const auto& source : m_AudioSourcePool)
        if (Engine::AudioSource* audio = source.get()) Engine::Object::Destroy(audio);
    m_AudioSourcePool.clear();
    // Has to run before the map is cleared, as the map is the only record of which loop belongs to
    // which car.
    StopLooping3DSFX();
    m_Looping3DSFXToSceneNode.clear();
}

// Nothing marks a lent source as taken: it counts as free until it plays. The caller should
// therefore start it before the next request, or the same source may be handed out twice. The
// caller must also expect null.
Engine::AudioSource* RaceSceneSFXPlayer::GetAudioSource() {
    Engine::AudioSource* found = nullptr;
    for (auto it = m_AudioSourcePool.rbegin(); it != m_AudioSourcePool.rend() && found == nullptr; ++it)
        if (Engine::AudioSource* source = it->get(); source != nullptr && RaceSceneSourceIsFree(*source))
            found = source;
    // The pool grows only when no source is free, one at a time. With 32 entries, all busy, the
    // request gets null rather than cutting off a sound.
    if (found == nullptr && static_cast<int>(m_AudioSourcePool.size()) < MAX_AUDIOSOURCES) {
        // New sources sit on the parent set in the scene, or on this component's own object when
        // none is set.
        Engine::GameObject* host = m_AudioSourceParent.get() != nullptr ? m_AudioSourceParent.get() : gameObject();
        found = host->AddComponent<Engine::AudioSource>();
        m_AudioSourcePool.emplace_back(found);
    }
    if (found == nullptr) return nullptr;
    // Clears what the last borrower may have left, such as a pitch or a loop flag. Settings not
    // listed here are not reset, so a borrower that changes another one has to put it back.
    found->setClip(nullptr);
    found->setOutputAudioMixerGroup(nullptr);
    found->setPanStereo(0.0f);
    found->setLoop(false);
    found->setPitch(1.0f);
    found->setVolume(1.0f);
    return found;
}

// ---- events ---------------------------------------------------------------------------------

void RaceSceneSFXPlayer::OnEventReceived(RacingAudioEvents& audioEvent) {
    // A computer car's own events stay silent; events without a car are heard.
    if (const VehicleComponent* vehicle = audioEvent.Vehicle(); vehicle != nullptr && !vehicle->IsHuman()) return;
    // The mode is asked first, so it can replace a shared sound by returning true; the shared rows
    // then never see the event.
    if (OnModeEvent(audioEvent)) return;
    PlaySharedEvent(audioEvent);
}

void RaceSceneSFXPlayer::PlaySideImpact(const VehicleComponent* vehicle) {
    // An event without a car gets past OnEventReceived, but an impact needs a seat for its
    // cooldown, so it stays silent here.
    if (vehicle == nullptr || !vehicle->IsHuman()) return;
    // Bound by reference, so the cooldown check works on the seat's own field. Each human seat has
    // its own time: an impact of player one does not mute one of player two within the same 0.05.
    // Any seat other than PLAYER_ONE uses the second field.
    float& lastTime = vehicle->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE ? m_LastTimePlayedCollisionSFXPlayerOne
                                                                              : m_LastTimePlayedCollisionSFXPlayerTwo;
    if (!RXAudioManager::CanPlaySFXWithCooldown(lastTime, COLLISION_SFX_COOLDOWN_TIME)) return;
    GameSFX::PlayFlat(GameSFX::Numbered(PREFIX_SIDE_IMPACT_SFX_STRING, 1, 6));
}

void RaceSceneSFXPlayer::StartSideGrind(VehicleComponent* vehicle) {
    RXAudioManager* rx = RaceSceneRXAudio();
    if (rx == nullptr || vehicle == nullptr) return;
    Engine::GameObject* car = vehicle->gameObject();
    // The loop's name is the fixed prefix followed by the name of the car's VehicleID.
    // StopSideGrind has to build exactly the same name to find the loop again.
    const std::string name =
        std::string(LOOPING_SIDE_GRINDING_SFX_ID) + std::string(Engine::EnumName(vehicle->VehicleID()));
    // A repeated start event while the car is still grinding leaves the running loop alone, so its
    // start sound is not heard again.
    if (rx->IsLooping3DSFXPlaying(name, car)) return;
    m_Looping3DSFXToSceneNode.try_emplace(name, car);
    rx->Play3DLoopingSFXUnderTransform(car, eSfxType::SFX, car->transform(), "RXNA_Race_SideGrind_START",
                                       "RXNA_Race_SideGrind_LOOP", "RXNA_Race_SideGrind_END", name, std::nullopt);
}

void RaceSceneSFXPlayer::StopSideGrind(VehicleComponent* vehicle) {
    RXAudioManager* rx = RaceSceneRXAudio();
    if (rx == nullptr || vehicle == nullptr) return;
    const std::string name =
        std::string(LOOPING_SIDE_GRINDING_SFX_ID) + std::string(Engine::EnumName(vehicle->VehicleID()));
    // Only a loop recorded by StartSideGrind is stopped, so a stop without a start does nothing.
    // The name is a local copy and stays valid after the entry is erased.
    if (const auto found = m_Looping3DSFXToSceneNode.find(name); found != m_Looping3DSFXToSceneNode.end()) {
        m_Looping3DSFXToSceneNode.erase(found);
        rx->StopLooping3DSFX(name, vehicle->gameObject());
    }
}

void RaceSceneSFXPlayer::PlaySharedEvent(RacingAudioEvents& audioEvent) {
    // The table is searched before the switch, so a case added there for an event that also has a
    // row here would never be reached.
    if (const sFlatSound* sound = FindFlatSound(audioEvent.EventType()))
        return GameSFX::PlayFlat(sound->key, sound->delay);
    PlaySharedCarEvent(audioEvent);
}

void RaceSceneSFXPlayer::PlaySharedCarEvent(RacingAudioEvents& audioEvent) {
    using E = RacingAudioEvents::eEventType;
    // May be null, as events without a car are let through; each case that needs the car tests it
    // or calls a method that does.
    VehicleComponent* vehicle = audioEvent.Vehicle();
    RXAudioManager* rx = RaceSceneRXAudio();
    switch (audioEvent.EventType()) {
        case E::ENGINE_IDLE:
            return ChangeAllVoices(eEngineState::IDLE);
        case E::START_ENGINE:
            return ChangeAllVoices(eEngineState::START);
        case E::CAR_TRAMPOLINE_BOUNCE:
            return GameSFX::PlayFlat(GameSFX::Pick(RaceSceneTrampolineBounces()));
        case E::TELEPORT:
            // Ends the car's grind loop before the jump to another place. It is called without
            // asking whether there is one, since StopSideGrind ignores a car that is not grinding,
            // and a null one.
            StopSideGrind(vehicle);
            return GameSFX::PlayFlat("RXNA_Race_Teleport");
        case E::SIDE_IMPACT:
            return PlaySideImpact(vehicle);
        case E::START_LOOP_SIDE_GRIND:
            return StartSideGrind(vehicle);
        case E::STOP_LOOP_SIDE_GRIND:
            return StopSideGrind(vehicle);
        case E::SKID_TURN:
            if (vehicle != nullptr && vehicle->IsHuman())
                GameSFX::PlayFlat(GameSFX::Numbered(PREFIX_SKID_TURN_SFX_STRING, 1, 6));
            return;
        case E::PRISON_CELL_CRASH:
            // The crash cuts off the slide, which is stopped on the object that sent the event, so
            // the sender has to be the one the slide was played on.
            if (rx != nullptr && rx->IsSFXPlaying("RXNA_Race_PrisonCellSlide"))
                rx->Stop3DSFX("RXNA_Race_PrisonCellSlide", audioEvent.EventSender());
            return GameSFX::PlayFlat("RXNA_Race_PrisonCellCrash");
        case E::FIRE_HOSE_HIT:
            // Not restarted while it is still sounding, so a stream of hits gives one sound at a
            // time. Without the manager this cannot be asked, and the sound is requested anyway.
            if (rx == nullptr || !rx->IsSFXPlaying("RXNA_Race_FirehoseHit")) GameSFX::PlayFlat("RXNA_Race_FirehoseHit");
            return;
        case E::OIL_SPILL_START:
            if (vehicle == nullptr) return;
            // The tag carries the player's ID, so two players can each have an oil loop and end it
            // separately. The oil spill has no START sound among the names above, so the LOOP name
            // is passed twice.
            return GameSFX::PlayLoop(
                std::string(OIL_SLICK_LOOPING_SFX_TAG_PREFIX) + std::string(Engine::EnumName(vehicle->PlayerID())),
                "RXNA_Race_OilSpill_LOOP", "RXNA_Race_OilSpill_LOOP", "RXNA_Race_OilSpill_END");
        case E::OIL_SPILL_STOP: {
            if (vehicle == nullptr) return;
            const std::string tag =
                std::string(OIL_SLICK_LOOPING_SFX_TAG_PREFIX) + std::string(Engine::EnumName(vehicle->PlayerID()));
            // Stops the loop only if this player's tag is playing, so a stop event without a
            // running loop has no effect.
            if (!Tamsel::Audio::AudioManager::IsInstanceNull() &&
                Tamsel::Audio::AudioManager::Instance()->IsLoopingSFXPlaying(tag))
                GameSFX::StopLoop(tag);
            return;
        }
        case E::SKID_360:
            if (rx == nullptr || !rx->IsSFXPlaying("RXNA_Race_Skid360")) GameSFX::PlayFlat("RXNA_Race_Skid360");
            return;
        default:
            return;  // VEHICLE_UPDATE and the rest are silent
    }
}

// Lists the four members set on the scene object; the pool, the loops and the cooldowns are
// run-time state and stay out. The strings are separate from the member names, so renaming a
// member does not change the name the table knows it by.
void RaceSceneSFXPlayer::DescribeFields(Engine::FieldTable<RaceSceneSFXPlayer>& f) {
    f.Field("m_Mixer", &RaceSceneSFXPlayer::m_Mixer);
    f.Field("m_AudioSourceParent", &RaceSceneSFXPlayer::m_AudioSourceParent);
    f.Field("m_DistanceAttenuation", &RaceSceneSFXPlayer::m_DistanceAttenuation);
    f.Field("m_DirectionAttenuation", &RaceSceneSFXPlayer::m_DirectionAttenuation);
}

}  // namespace Tamsel::Racing::Audio
