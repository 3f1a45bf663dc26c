/*
 * Keeps a truck's surface status apart from the trail it shows: SetCarStatus only records and
 * times the status, while EnableParticleSystem runs the particles and the looping sound, so a
 * caller that wants both must call both. One trail is on record at a time, and starting another
 * ends it. Two timers, advanced by UpdateController, end a timed status and a trail that is
 * running out. Initialize hooks up the timers and the spin-out timeline, and CleanUp unhooks them.
 */
#include "game/stadium/sandbox/characters/CarStatusController.h"

#include <span>

#include "engine/Format.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/RXAudioManager.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"
#include "game/stadium/sandbox/utilities/RendererExtensions.h"

namespace KOVA::Characters {

// These are the eight names that SoundsOf returns, written out a second time, so a renamed sound
// has to be changed in both places.
RALLUX_CONTENT_NAMES(Sound, "KOVA_Car_Water_START", "KOVA_Car_Water_LOOP", "KOVA_Car_Water_END", "KOVA_Car_Mud_START",
                     "KOVA_Car_Mud_LOOP", "KOVA_Car_Mud_END", "RXNA_Race_OilSpill_LOOP", "RXNA_Race_OilSpill_END");

namespace {

using Tamsel::Racing::RXAudioManager;

// Asks whether an instance exists before fetching it; a null result makes the trails run without
// sound.
RXAudioManager* AudioManager() { return RXAudioManager::IsInstanceNull() ? nullptr : RXAudioManager::Instance(); }

}  // namespace

// MUDDY and SWAMPY share the mud sounds, and TAR uses its loop as the start sound too. The
// statuses left to the default get three empty names.
CarStatusController::StatusSounds CarStatusController::SoundsOf(eCarStatus status) {
    switch (status) {
        case eCarStatus::CLEAN:
            return {"KOVA_Car_Water_START", "KOVA_Car_Water_LOOP", "KOVA_Car_Water_END"};
        case eCarStatus::MUDDY:
        case eCarStatus::SWAMPY:
            return {"KOVA_Car_Mud_START", "KOVA_Car_Mud_LOOP", "KOVA_Car_Mud_END"};
        case eCarStatus::TAR:
            return {"RXNA_Race_OilSpill_LOOP", "RXNA_Race_OilSpill_LOOP", "RXNA_Race_OilSpill_END"};
        default:
            return {};
    }
}

// The name is the key by which a loop is started and later stopped, so both calls must build the
// same one. It depends on the current character, with NONE standing in when there is none, so the
// character must not change while a loop plays.
std::string CarStatusController::LoopName(eCarStatus status) const {
    const Character* character = m_Character.get();
    const eCharacterName name = character != nullptr ? character->CharacterName() : eCharacterName::NONE;
    return Tamsel::Format(LOOP_SFX_FORMAT, Engine::EnumToString(status), CharacterNameOf(name));
}

// The pointer leads to the member list itself, so callers can fill or change it in place.
CarStatusController::ParticleList* CarStatusController::TrailParticleSystems(eCarStatus status) {
    switch (status) {
        case eCarStatus::CLEAN:
            return &m_WaterParticlesSystems;
        case eCarStatus::MUDDY:
            return &m_MudParticleSystems;
        case eCarStatus::JUICY:
            return &m_FruitParticlesSystems;
        case eCarStatus::TAR:
            return &m_TarParticlesSystems;
        case eCarStatus::SWAMPY:
            return &m_SwampParticlesSystems;
        default:
            return nullptr;
    }
}

void CarStatusController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    m_StatusDurationTimer.SetIsHandlingPauseManager(true);
    // SetCarStatus refuses to leave GOLD while the duration timer counts as started, so this
    // fallback relies on the timer no longer being started when OnDone runs.
    m_StatusDurationTimer.OnDone = [this] { SetCarStatus(eCarStatus::CLEAN, 0.0f); };
    m_AudioData =
        Tamsel::Racing::AudioSourceData(true, 1.0f, 1.0f, 1.0f, AUDIO_RANGE, Engine::AudioRolloffMode::Linear);
    m_StopParticlesTimer.OnDone = [this] { StopTrail(); };
    m_MaterialDuplicator = Services::Locator::Get<Utilities::MaterialDuplicator>();
    if (m_MaterialDuplicator != nullptr)
        for (const auto& entry : m_CharacterMeshRenderers)
            if (Engine::MeshRenderer* renderer = entry.get())
                m_MaterialDuplicator->DuplicateRendererMaterials(renderer);
    if (Engine::Director* director = m_SpinOutTimeline.get()) {
        // Removing first keeps a repeated Initialize from subscribing twice, which would run the
        // spin-out ending twice for one stop.
        director->stopped.Remove({this, &CarStatusController::OnSpinOutStopped});
        director->stopped.Add({this, &CarStatusController::OnSpinOutStopped});
    }
    EnableDefaultParticleSystem();
}

void CarStatusController::CleanUp() {
    // Must come before the base forgets the character: LoopName needs it to build the name under
    // which the loop was started.
    if (m_TrailParticleSystemType != eCarStatus::NONE) EnableParticleSystem(m_TrailParticleSystemType, false);
    BaseCharacterController::CleanUp();
    m_StatusDurationTimer.Stop();
    // Both OnDone callbacks capture this, so they are dropped together with the stopped timers.
    m_StatusDurationTimer.OnDone = nullptr;
    m_StopParticlesTimer.Stop();
    m_StopParticlesTimer.OnDone = nullptr;
    if (m_MaterialDuplicator != nullptr)
        for (const auto& entry : m_CharacterMeshRenderers)
            if (Engine::MeshRenderer* renderer = entry.get()) m_MaterialDuplicator->RevertRenderer(renderer);
    m_MaterialDuplicator = nullptr;
    m_MudRatioTweener.Kill();
    m_GlintScreenRatioTweener.Kill();
    if (Engine::Director* director = m_SpinOutTimeline.get())
        director->stopped.Remove({this, &CarStatusController::OnSpinOutStopped});
}

void CarStatusController::UpdateController(float deltaTime) {
    m_StatusDurationTimer.UpdateTimer(deltaTime);
    m_StopParticlesTimer.UpdateTimer(deltaTime);
}

// A GOLD status is locked only while its timer runs: after GOLD for 5 seconds, MUDDY at second 2
// is ignored, but GOLD set with a duration of 0 can be replaced at once. A new GOLD is accepted
// during the lock and replaces the remaining time with its own. With a duration of 0 or less, the
// status stays until the next accepted call.
void CarStatusController::SetCarStatus(eCarStatus status, float duration) {
    if (m_StatusDurationTimer.IsStarted() && m_CurrentCarStatus == eCarStatus::GOLD && status != eCarStatus::GOLD)
        return;
    if (m_StatusDurationTimer.IsStarted()) m_StatusDurationTimer.Stop();
    m_CurrentCarStatus = status;
    if (duration > 0.0f) m_StatusDurationTimer.Start(duration);
}

void CarStatusController::RestartCarStatusDurationTimer() { m_StatusDurationTimer.Restart(); }

// For a list of A, null, B only A is played or stopped, so the order of the entries matters.
void CarStatusController::PlayList(const ParticleList& list, bool play) {
    for (const auto& entry : list) {
        Engine::ParticleSystem* system = entry.get();
        if (system == nullptr) return;  // the first missing entry ends the walk
        if (play)
            system->Play();
        else
            system->Stop();
    }
}

// Each call, even one that disables, cancels a pending timed stop and silences the default
// particles; bringing the defaults back is left to the caller, as StopTrail does. The colour is
// used only when JUICY is enabled.
void CarStatusController::EnableParticleSystem(eCarStatus vfxType, bool enable, std::optional<Engine::Color> color) {
    m_StopParticlesTimer.Stop();
    PlayList(_defaultParticleSystems, false);
    // Ends the recorded trail before the record is overwritten, since afterwards its list and loop
    // name could no longer be found. The inner call passes false, so it does not recurse further.
    // Enabling the running type again therefore restarts it.
    if (enable && m_TrailParticleSystemType != eCarStatus::NONE) EnableParticleSystem(m_TrailParticleSystemType, false);
    m_TrailParticleSystemType = enable ? vfxType : eCarStatus::NONE;

    ParticleList* list = TrailParticleSystems(vfxType);
    // GOLD is still recorded above, so enabling it ends the previous trail and shows nothing in
    // its place.
    if (list == nullptr) return;  // NONE and GOLD
    if (vfxType == eCarStatus::JUICY) {
        // The colour is set before Play so that the first particles already carry it. JUICY then
        // returns before the audio part and stays silent.
        if (enable && color)
            for (const auto& entry : *list)
                if (Engine::ParticleSystem* system = entry.get()) system->main().startColor = *color;
        PlayList(*list, enable);
        return;
    }
    if (RXAudioManager* audio = AudioManager()) {
        const StatusSounds sounds = SoundsOf(vfxType);
        const std::string loopName = LoopName(vfxType);
        if (enable)
            audio->Play3DLoopingSFXUnderTransform(gameObject(), Tamsel::Racing::eSfxType::SFX, transform(),
                                                  sounds.Start, sounds.Loop, sounds.End, loopName, m_AudioData);
        else
            audio->StopLooping3DSFX(loopName, gameObject());
    }
    PlayList(*list, enable);
}

// The trail keeps playing until the timer ends: 3 waits 3 seconds, while 0 or -1 waits 10. Any
// EnableParticleSystem call in the meantime cancels the stop.
void CarStatusController::EndParticleSystemWithTimer(float timer) {
    m_StopParticlesTimer.Start(timer > 0.0f ? timer : TRAIL_STOP_TIME);
}

// The order matters, because EnableParticleSystem also stops the defaults; started first, they
// would be switched off again.
void CarStatusController::StopTrail() {
    EnableParticleSystem(m_TrailParticleSystemType, false);
    EnableDefaultParticleSystem();
}

void CarStatusController::EnableDefaultParticleSystem() { PlayList(_defaultParticleSystems, true); }

// Works on the lists directly instead of through EnableParticleSystem, so the record survives and
// a later StopTrail can still end the matching loop.
void CarStatusController::DisableAllVFX() {
    for (const ParticleList* list : {&_defaultParticleSystems, &m_TarParticlesSystems, &m_MudParticleSystems,
                                     &m_SwampParticlesSystems, &m_WaterParticlesSystems, &m_FruitParticlesSystems})
        PlayList(*list, false);
}

void CarStatusController::DisableAll() {
    for (const eCarStatus status :
         {eCarStatus::TAR, eCarStatus::MUDDY, eCarStatus::SWAMPY, eCarStatus::JUICY, eCarStatus::GOLD})
        EnableParticleSystem(status, false);
}

void CarStatusController::EnableCleaningVFXs(bool enable) {
    if (enable) {
        if (Engine::ParticleSystem* explosion = m_StartExplosion.get()) explosion->Play();
        PlayList(m_GlintHints, true);
        PlayGlintSheen();
        return;
    }
    // A sheen already under way is not cut short here; it takes its material off the renderers
    // when its own tween completes.
    if (Engine::ParticleSystem* explosion = m_StartExplosion.get()) explosion->Stop();
    PlayList(m_GlintHints, false);
}

// Adds the sheen material to the truck's renderers, runs its ratio from 1 to 0 over 3.5 seconds,
// then takes it off again. The flag turns away calls during that time, which would add the
// material twice.
void CarStatusController::PlayGlintSheen() {
    if (m_IsPlayingGlintSheen) return;
    m_IsPlayingGlintSheen = true;
    Engine::Material* sheen = m_GlintSheenHint.get();
    // A view of the member itself, with one element or none, so no list has to be built for a
    // single material.
    const std::span<const std::shared_ptr<Engine::Material>> materials(&m_GlintSheenHint, sheen != nullptr ? 1 : 0);
    if (sheen != nullptr) sheen->SetFloat(GLINT_SCREEN_RATIO_SHADER_KEYWORD, 1.0f);
    for (const auto& entry : m_CharacterMeshRenderers)
        if (Engine::MeshRenderer* renderer = entry.get()) RendererExtensions::AddMaterials(*renderer, materials);
    // Reads m_GlintSheenHint anew when it runs, so the hint must not be replaced during a sheen,
    // or the material passed for removal is not the one that was added. Resetting the ratio to 1
    // leaves the material ready for the next sheen.
    auto done = [this] {
        if (Engine::Material* material = m_GlintSheenHint.get())
            material->SetFloat(GLINT_SCREEN_RATIO_SHADER_KEYWORD, 1.0f);
        const std::span<const std::shared_ptr<Engine::Material>> added(&m_GlintSheenHint, m_GlintSheenHint ? 1 : 0);
        for (const auto& entry : m_CharacterMeshRenderers)
            if (Engine::MeshRenderer* renderer = entry.get()) RendererExtensions::RemoveMaterials(*renderer, added);
        m_IsPlayingGlintSheen = false;
    };
    // With no material there is nothing to tween, so the ending runs at once to release the flag.
    if (sheen == nullptr) {
        done();
        return;
    }
    m_GlintScreenRatioTweener.Kill();
    m_GlintScreenRatioTweener =
        Engine::Tweening::DOFloat(sheen, 0.0f, GLINT_SCREEN_RATIO_SHADER_KEYWORD, GLINT_SHEEN_DURATION)
            .OnComplete(done);
}

// Only starts the sequence; the way back to IDLE is OnSpinOutStopped, which the timeline's stopped
// event calls.
void CarStatusController::TriggerSpinOutAnim() {
    if (Engine::Director* director = m_SpinOutTimeline.get()) director->Play();
    if (Character* character = m_Character.get())
        if (CharacterContext* context = character->GetCharacterContext())
            context->SetState(eCharacterStateID::NOT_MOVABLE.Value());
}

// Gives control back and starts the dizzy animation and particles once the timeline has stopped.
// Without a character nothing happens, not even the particles.
void CarStatusController::OnSpinOutStopped(Engine::Director* /*director*/) {
    Character* character = m_Character.get();
    if (character == nullptr) return;
    if (CharacterContext* context = character->GetCharacterContext())
        context->SetState(eCharacterStateID::IDLE.Value());
    if (auto* animation = character->GetCharacterController<CharacterAnimationController>())
        animation->TriggerAnimationEvent(Animation::eAnimationEvent::DIZZY.Value());
    PlayList(m_DizzyParticleSystems, true);
}

// Lists the template data only; the status, timers, tweens and audio data are run-time state and
// stay out.
void CarStatusController::DescribeFields(Engine::FieldTable<CarStatusController>& fields) {
    fields.Field("m_CharacterMeshRenderers", &CarStatusController::m_CharacterMeshRenderers);
    fields.Field("m_AllowVFXWhenNotCurrentCharacter", &CarStatusController::m_AllowVFXWhenNotCurrentCharacter);
    fields.Field("_defaultParticleSystems", &CarStatusController::_defaultParticleSystems);
    fields.Field("m_MudParticleSystems", &CarStatusController::m_MudParticleSystems);
    fields.Field("m_WaterParticlesSystems", &CarStatusController::m_WaterParticlesSystems);
    fields.Field("m_FruitParticlesSystems", &CarStatusController::m_FruitParticlesSystems);
    fields.Field("m_TarParticlesSystems", &CarStatusController::m_TarParticlesSystems);
    fields.Field("m_SwampParticlesSystems", &CarStatusController::m_SwampParticlesSystems);
    fields.Field("m_DizzyParticleSystems", &CarStatusController::m_DizzyParticleSystems);
    fields.Field("m_GlintHints", &CarStatusController::m_GlintHints);
    fields.Field("m_StartExplosion", &CarStatusController::m_StartExplosion);
    fields.Field("m_GlintSheenHint", &CarStatusController::m_GlintSheenHint);
    fields.Field("m_SpinOutTimeline", &CarStatusController::m_SpinOutTimeline);
}

}  // namespace KOVA::Characters
