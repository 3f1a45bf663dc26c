// The game audio manager's pools of 3D sound handlers, its looping 3D
// sounds, the vehicle sound swap and the switches it follows every frame.
// The music, triggers and cooldowns are in RXAudioManagerMusic.cpp.
#include "game/audio/RXAudioManager.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Instantiate.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/types/routines/StoppableRoutine.h"
#include "game/audio/AudioHandlerPlacement.h"
#include "game/audio/players/GameSFX.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(DataAsset, RXAudioManager::AUDIO_MIXER_PATH);

namespace {

// The template of a handler: the component on its root, or null (silently) when it is missing.
template <typename T>
const T* RXAudioHandlerTemplate(std::string_view path) {
    if (!Engine::Resources::Exists(path)) return nullptr;
    return Engine::Resources::Load<T>(path);
}

// Clips are matched by name, not by pointer. A source without a clip matches no name, not even an
// empty one.
bool RXAudioSourceHoldsClipNamed(const Engine::AudioSource* source, std::string_view name) {
    return source != nullptr && source->clip() != nullptr && source->clip()->name() == name;
}

}  // namespace

// ---- LoopingSFX3D ------------------------------------------------------------------------------------

RXAudioManager::LoopingSFX3D::LoopingSFX3D(std::unique_ptr<Tamsel::Audio::LoopingSFX> loopingSFX,
                                           LoopingSFX3DHandler* looping3DSFXHandler, Engine::GameObject* sfxId)
    : m_LoopingSFX(std::move(loopingSFX)),
      m_LoopingSFX3DHandler(looping3DSFXHandler),
      m_SfxId(sfxId),
      m_HasOwner(sfxId != nullptr) {}

// Reads the volumes instead of a flag. One source with a volume other than 0 makes the sound
// unmuted; missing sources are skipped, so a sound with none set counts as muted.
bool RXAudioManager::LoopingSFX3D::IsMuted() const {
    if (!m_LoopingSFX) return false;
    for (const Engine::AudioSource* source : {m_LoopingSFX->BeginAudioSource.get(), m_LoopingSFX->LoopAudioSource.get(),
                                              m_LoopingSFX->EndAudioSource.get()})
        if (source != nullptr && source->volume() != 0.0f) return false;
    return true;
}

void RXAudioManager::LoopingSFX3D::Mute(bool muteOverride) {
    if (m_LoopingSFX) m_LoopingSFX->Mute();
    // An override marks a mute asked for by name in SetMuteLoopingSFX. A later Mute(false) from
    // the global switch leaves the mark standing.
    if (muteOverride) m_IsMuteOverriden = true;
}

void RXAudioManager::LoopingSFX3D::TryRestoreVolume(bool force) {
    // The global switch calls with force false, so it cannot lift a mute asked for by name.
    // SetMuteLoopingSFX calls with force true, which clears the mark and restores the volume.
    if (!force && m_IsMuteOverriden) return;
    m_IsMuteOverriden = false;
    if (m_LoopingSFX) m_LoopingSFX->RestoreVolume();
}

bool RXAudioManager::LoopingSFX3D::IsPlayingOrPaused() const {
    return m_LoopingSFX3DHandler && m_LoopingSFX3DHandler->IsLoopingSFXPlayingOrPaused();
}

bool RXAudioManager::LoopingSFX3D::IsPlayingEndAudioSource() const {
    return m_LoopingSFX3DHandler && m_LoopingSFX3DHandler->IsEndAudioSourcePlaying();
}

void RXAudioManager::LoopingSFX3D::Stop() {
    // Set before the check for a sound, so that an entry without one is also marked for
    // CleanLoopingSFX3Ds.
    m_IsStopped = true;
    if (!m_LoopingSFX) return;
    // The begin and loop sources are cut directly. The end source is left to the sound's own Stop,
    // and CleanLoopingSFX3Ds keeps the entry for as long as an end part plays.
    if (Engine::AudioSource* begin = m_LoopingSFX->BeginAudioSource.get()) begin->Stop();
    if (Engine::AudioSource* loop = m_LoopingSFX->LoopAudioSource.get()) loop->Stop();
    m_LoopingSFX->Stop();
}

// ---- life cycle --------------------------------------------------------------------------------------

void RXAudioManager::Initialize() {
    SingletonComponent<RXAudioManager>::Initialize();
    TimeSinceSceneLoaded();  // starts following scene loads
    m_RaceModeLastLapMusicTimer.SetIsHandlingPauseManager(true);
}

void RXAudioManager::Start() { SubscribeToAudioManager(); }

void RXAudioManager::SubscribeToAudioManager() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    audio->PostDestroy.Add({this, &RXAudioManager::HandleAudioManagerPostDestroy});
    audio->PostAwake.Add({this, &RXAudioManager::HandleAudioManagerPostAwake});
    // Remembers which manager holds the handlers, so they are later removed from that same object
    // even if Instance() has changed in the meantime.
    m_SubscribedAudioManager = audio;
}

void RXAudioManager::OnDestroy() {
    // Null when the subscription was never made, or when HandleAudioManagerPostDestroy has already
    // ended it.
    if (Tamsel::Audio::AudioManager* audio = m_SubscribedAudioManager.get()) {
        audio->PostDestroy.Remove({this, &RXAudioManager::HandleAudioManagerPostDestroy});
        audio->PostAwake.Remove({this, &RXAudioManager::HandleAudioManagerPostAwake});
    }
    m_SubscribedAudioManager = nullptr;
    StopAllCoroutines();
    m_MusicRoutines.clear();
    SingletonComponent<RXAudioManager>::OnDestroy();
}

void RXAudioManager::HandleAudioManagerPostAwake() { RebuildPools(); }

void RXAudioManager::HandleAudioManagerPostDestroy() {
    m_RaceModeLastLapMusicTimer.OnDone = nullptr;
    m_RaceModeLastLapMusicTimer.Stop();
    _audioCooldowns.clear();
    if (Tamsel::Audio::AudioManager* audio = m_SubscribedAudioManager.get()) {
        audio->PostDestroy.Remove({this, &RXAudioManager::HandleAudioManagerPostDestroy});
        audio->PostAwake.Remove({this, &RXAudioManager::HandleAudioManagerPostAwake});
    }
    m_SubscribedAudioManager = nullptr;
}

void RXAudioManager::RebuildPools() {
    // A handler that was destroyed along with its owner leaves a null entry, which is skipped.
    // Looping entries that used a handler destroyed here are dropped by a later
    // CleanLoopingSFX3Ds, which treats a missing handler as gone.
    for (const auto& handler : m_AudioSourcePool)
        if (handler) Engine::Object::Destroy(handler->gameObject());
    for (const auto& handler : m_LoopingSFX3DHandlerPool)
        if (handler) Engine::Object::Destroy(handler->gameObject());
    m_AudioSourcePool.clear();
    m_LoopingSFX3DHandlerPool.clear();
    // When a template is missing, its pool stays empty instead of filling with null entries. The
    // two pools are filled independently, so one missing template does not hold up the other.
    for (int i = 0; i < DEFAULT_AUDIO_SOURCE_POOL_SIZE; ++i) {
        if (AudioSourceHandler* handler = MakeAudioSourceHandler()) m_AudioSourcePool.emplace_back(handler);
        if (LoopingSFX3DHandler* handler = MakeLoopingSFX3DHandler()) m_LoopingSFX3DHandlerPool.emplace_back(handler);
    }
}

AudioSourceHandler* RXAudioManager::MakeAudioSourceHandler() {
    const AudioSourceHandler* original = RXAudioHandlerTemplate<AudioSourceHandler>(AUDIO_SOURCE_PREFAB_PATH);
    return original ? Engine::Instantiate(original, transform()) : nullptr;
}

LoopingSFX3DHandler* RXAudioManager::MakeLoopingSFX3DHandler() {
    const LoopingSFX3DHandler* original = RXAudioHandlerTemplate<LoopingSFX3DHandler>(LOOPING_SFX_SOURCE_PREFAB_PATH);
    return original ? Engine::Instantiate(original, transform()) : nullptr;
}

void RXAudioManager::Update() {
    // The switches are polled each frame, so a change made in the audio manager reaches the 3D
    // sounds at the next Update.
    FollowAudioManagerSwitches();
    m_RaceModeLastLapMusicTimer.Update();
}

void RXAudioManager::FollowAudioManagerSwitches() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // Acts only when the switch differs from the state last applied. Between changes nothing is
    // written, so a mute set by name on a single sound lasts until the switch next changes.
    auto followMute = [this](bool muted, bool& applied, eSfxType type) {
        if (muted == applied) return;
        for (const auto& handler : m_AudioSourcePool)
            if (handler && handler->SFXType() == type && handler->AudioSource()) handler->AudioSource()->setMute(muted);
        // Looping sounds are muted through their volume, not through the source's mute flag as the
        // pooled single sources are.
        for (const auto& entry : m_LoopingSFX3Ds) {
            if (!entry->m_LoopingSFX3DHandler || entry->m_LoopingSFX3DHandler->SFXType() != type) continue;
            // Both calls pass false, so a mute asked for by name survives. If an engine loop is
            // muted by name and the switch then goes on and off again, the loop stays silent.
            if (muted)
                entry->Mute(false);
            else
                entry->TryRestoreVolume(false);
        }
        // `applied` refers to the member passed in, so sound effects and music each remember their
        // own last state.
        applied = muted;
    };
    followMute(audio->IsSFXMuted, m_3dSFXMuted, eSfxType::SFX);
    followMute(audio->IsMusicMuted, m_3dMusicMuted, eSfxType::MUSIC);
    // Unlike the mute, the pause makes no difference between sound types: every source in the pool
    // is paused or resumed.
    if (audio->IsPausedSFX != m_3dSingleSourceSFXPaused) {
        for (const auto& handler : m_AudioSourcePool) {
            Engine::AudioSource* source = handler ? handler->AudioSource() : nullptr;
            if (source == nullptr) continue;
            if (audio->IsPausedSFX)
                source->Pause();
            else
                source->UnPause();
        }
        m_3dSingleSourceSFXPaused = audio->IsPausedSFX;
    }
    // Looping sounds have a pause switch of their own, so they can be held while single sounds go
    // on, or the other way round.
    if (audio->IsPausedLoopingSFX != m_3dLoopingSFXPaused) {
        for (const auto& entry : m_LoopingSFX3Ds) {
            if (!entry->m_LoopingSFX) continue;
            if (audio->IsPausedLoopingSFX)
                entry->m_LoopingSFX->Pause();
            else
                entry->m_LoopingSFX->Resume();
        }
        m_3dLoopingSFXPaused = audio->IsPausedLoopingSFX;
    }
}

// ---- switches ---------------------------------------------------------------------------------------

bool RXAudioManager::CanPlay3DSFX() {
    const Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    // Without an audio manager nothing may play, the same as when the sounds are muted.
    return audio != nullptr && !audio->IsSFXMuted;
}

bool RXAudioManager::CanPlay3DMusic() {
    const Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    return audio != nullptr && !audio->IsMusicMuted;
}

bool RXAudioManager::CanPlaySFXType(eSfxType sfxType) {
    switch (sfxType) {
        case eSfxType::MUSIC:
            return CanPlay3DMusic();
        case eSfxType::SFX:
            return CanPlay3DSFX();
    }
    // Reached only by a value outside the two named types, which is refused.
    return false;
}

// ---- one-shot 3D sounds -------------------------------------------------------------------------------

AudioSourceHandler* RXAudioManager::GetFreeAudioSource(eSfxType sfxType) {
    // New handlers need the mute state at once, because FollowAudioManagerSwitches writes to the
    // pool only when the switch changes.
    const bool muted = !CanPlaySFXType(sfxType);
    for (auto& entry : m_AudioSourcePool) {
        if (!entry) {
            // Its object went with an owner it followed: a new handler takes the slot.
            entry = MakeAudioSourceHandler();
            if (entry && entry->AudioSource()) entry->AudioSource()->setMute(muted);
        }
        if (entry && entry->AudioSource() && !entry->AudioSource()->isPlaying()) {
            // A reused handler is reset to the manager's transform before it is handed out; one
            // made below comes fresh from the template and skips this.
            entry->ResetHandler(transform());
            return entry.get();
        }
    }
    // At the size limit the caller gets null and the new sound is dropped; no playing sound is cut
    // off to make room.
    if (static_cast<int>(m_AudioSourcePool.size()) >= DEFAULT_AUDIO_SOURCE_POOL_MAX_SIZE) return nullptr;
    AudioSourceHandler* made = MakeAudioSourceHandler();
    if (made == nullptr) return nullptr;
    if (made->AudioSource()) made->AudioSource()->setMute(muted);
    m_AudioSourcePool.emplace_back(made);
    return made;
}

AudioSourceHandler* RXAudioManager::PlayOneShot(Engine::GameObject* sfxId, eSfxType sfxType,
                                                const Engine::Vector3* position, Engine::Transform* parent,
                                                const std::shared_ptr<Engine::AudioClip>& clip,
                                                const std::optional<AudioSourceData>& audioSourceData, float delay) {
    if (!CanPlaySFXType(sfxType)) return nullptr;
    AudioSourceHandler* handler = GetFreeAudioSource(sfxType);
    // With a null clip the free handler is returned without an owner, placement or playback. A
    // non-null result therefore does not prove that a sound started.
    if (handler == nullptr || clip == nullptr) return handler;
    // The owner and type must be set for each use: the by-name calls find the handler through its
    // owner, and the mute switch picks it by type.
    handler->SetSfxId(sfxId);
    handler->SetSFXType(sfxType);
    PlaceAudioHandler(handler->transform(), position, parent);
    // Applied before playback begins, so the sound does not start with the settings left on the
    // source.
    if (audioSourceData) handler->ApplyAudioSourceData(*audioSourceData);
    if (Engine::AudioSource* source = handler->AudioSource()) {
        source->setClip(clip);
        source->PlayDelayed(delay);
    }
    return handler;
}

AudioSourceHandler* RXAudioManager::Play3DSFXAtPosition(Engine::GameObject* sfxId, eSfxType sfxType,
                                                        Engine::Vector3 sourcePosition, std::string_view audioName,
                                                        const std::optional<AudioSourceData>& audioSourceData,
                                                        float delay) {
    // Checked here although PlayOneShot checks again, so a muted call does not look up the clip.
    if (!CanPlaySFXType(sfxType)) return nullptr;
    return PlayOneShot(sfxId, sfxType, &sourcePosition, nullptr, GetSFXClip(audioName), audioSourceData, delay);
}

AudioSourceHandler* RXAudioManager::Play3DSFXAtPosition(Engine::GameObject* sfxId, eSfxType sfxType,
                                                        Engine::Vector3 sourcePosition,
                                                        const std::shared_ptr<Engine::AudioClip>& audioClip,
                                                        const std::optional<AudioSourceData>& audioSourceData,
                                                        float delay) {
    return PlayOneShot(sfxId, sfxType, &sourcePosition, nullptr, audioClip, audioSourceData, delay);
}

AudioSourceHandler* RXAudioManager::Play3DSFXUnderTransform(Engine::GameObject* sfxId, eSfxType sfxType,
                                                            Engine::Transform* parentTransform,
                                                            std::string_view audioName,
                                                            const std::optional<AudioSourceData>& audioSourceData) {
    if (!CanPlaySFXType(sfxType)) return nullptr;
    // The null position selects placement under the parent; the at-position calls do the reverse,
    // with a position and no parent.
    return PlayOneShot(sfxId, sfxType, nullptr, parentTransform, GetSFXClip(audioName), audioSourceData, 0.0f);
}

AudioSourceHandler* RXAudioManager::TryPlay3DSFXUnderTransform(Engine::GameObject* sfxId, eSfxType sfxType,
                                                               Engine::Transform* parentTransform,
                                                               std::string_view audioName,
                                                               const std::optional<AudioSourceData>& audioSourceData) {
    // Null therefore has more than one meaning: the sound is already playing for this owner, or it
    // could not be played.
    if (Is3DSFXPlaying(audioName, sfxId)) return nullptr;
    return Play3DSFXUnderTransform(sfxId, sfxType, parentTransform, audioName, audioSourceData);
}

AudioSourceHandler* RXAudioManager::PlayRandom3DSFXUnderTransform(
    const std::vector<std::string>& clipNames, Engine::GameObject* sfxId, eSfxType sfxType,
    Engine::Transform* parentTransform, const std::optional<AudioSourceData>& audioSourceData) {
    // An empty list has no valid index, so it must be turned away before the draw.
    if (clipNames.empty()) return nullptr;
    const std::string& name = clipNames[Audio::GameSFX::ChoiceRange(0, static_cast<int>(clipNames.size()))];
    return Play3DSFXUnderTransform(sfxId, sfxType, parentTransform, name, audioSourceData);
}

AudioSourceHandler* RXAudioManager::TryPlayRandom3DSFXUnderTransform(
    const std::vector<std::string>& clipNames, Engine::GameObject* sfxId, eSfxType sfxType,
    Engine::Transform* parentTransform, const std::optional<AudioSourceData>& audioSourceData) {
    // The whole list is tested before anything is drawn. With names A, B and C, a playing A keeps
    // B and C from starting for the same owner.
    for (const std::string& name : clipNames)
        if (Is3DSFXPlaying(name, sfxId)) return nullptr;
    return PlayRandom3DSFXUnderTransform(clipNames, sfxId, sfxType, parentTransform, audioSourceData);
}

bool RXAudioManager::ValidateAudioSourceHandler(const AudioSourceHandler* handler, std::string_view name,
                                                const Engine::GameObject* sfxId) const {
    // A null owner matches nothing, even when null is asked for. A sound started without an owner,
    // or one whose owner is gone, cannot be reached by name.
    return handler != nullptr && RXAudioSourceHoldsClipNamed(handler->AudioSource(), name) &&
           handler->SfxId() != nullptr && handler->SfxId() == sfxId;
}

bool RXAudioManager::Is3DSFXPlaying(std::string_view audioName, Engine::GameObject* sfxId) const {
    return std::any_of(m_AudioSourcePool.begin(), m_AudioSourcePool.end(), [&](const auto& handler) {
        // The validation comes first because it also proves that the audio source exists before it
        // is read.
        return ValidateAudioSourceHandler(handler.get(), audioName, sfxId) && handler->AudioSource()->isPlaying();
    });
}

void RXAudioManager::Stop3DSFX(std::string_view audioName, Engine::GameObject* sfxId) {
    // Every match is reset, not just the first, since one owner may have the same clip playing on
    // several handlers. The handlers stay in the pool for reuse.
    for (const auto& handler : m_AudioSourcePool)
        if (ValidateAudioSourceHandler(handler.get(), audioName, sfxId)) handler->ResetHandler(transform());
}

void RXAudioManager::SetPauseSingleAudioSourceSFX(std::string_view audioName, Engine::GameObject* sfxId,
                                                  bool isPaused) {
    // The pause is not recorded anywhere, so the next change of the global pause switch overrides
    // it.
    for (const auto& handler : m_AudioSourcePool) {
        if (!ValidateAudioSourceHandler(handler.get(), audioName, sfxId)) continue;
        if (isPaused)
            handler->AudioSource()->Pause();
        else
            handler->AudioSource()->UnPause();
    }
}

void RXAudioManager::SetMuteSingleAudioSourceSFX(std::string_view audioName, Engine::GameObject* sfxId, bool isMuted) {
    // Single sources have no override mark as looping sounds do, so the next change of the global
    // mute switch for their type overrides this.
    for (const auto& handler : m_AudioSourcePool)
        if (ValidateAudioSourceHandler(handler.get(), audioName, sfxId)) handler->AudioSource()->setMute(isMuted);
}

// ---- looping 3D sounds --------------------------------------------------------------------------------

void RXAudioManager::CleanLoopingSFX3Ds() {
    // Walks backwards because entries are erased on the way.
    for (std::size_t i = m_LoopingSFX3Ds.size(); i-- > 0;) {
        LoopingSFX3D& entry = *m_LoopingSFX3Ds[i];
        // m_HasOwner tells a sound that started without an owner from one whose owner was
        // destroyed: both have a null m_SfxId, but only the second is gone.
        const bool gone = !entry.m_LoopingSFX3DHandler || !entry.m_LoopingSFX || (entry.m_HasOwner && !entry.m_SfxId) ||
                          entry.IsStopped();
        // A sound that was stopped, or lost its owner, keeps its handler until the end part has
        // played out. Releasing it earlier would cut that part off.
        if (!gone || entry.IsPlayingEndAudioSource()) continue;
        entry.m_SfxId = nullptr;
        // The handler goes back under the manager before its entry is dropped, so the pool can
        // hand it out again.
        if (LoopingSFX3DHandler* handler = entry.m_LoopingSFX3DHandler.get()) handler->ResetHandler(transform());
        entry.m_LoopingSFX3DHandler = nullptr;
        m_LoopingSFX3Ds.erase(m_LoopingSFX3Ds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

LoopingSFX3DHandler* RXAudioManager::GetFreeLoopingSFX3DHandler() {
    // Run first, because a finished sound holds its handler until its entry is removed.
    CleanLoopingSFX3Ds();
    // A handler is taken while an entry refers to it, whatever its sources are doing. A paused
    // loop has no playing source, yet its handler must not be given away.
    auto isTaken = [this](const LoopingSFX3DHandler* handler) {
        return std::any_of(m_LoopingSFX3Ds.begin(), m_LoopingSFX3Ds.end(),
                           [handler](const auto& entry) { return entry->m_LoopingSFX3DHandler.get() == handler; });
    };
    for (auto& entry : m_LoopingSFX3DHandlerPool) {
        // A handler destroyed with the object it was placed under is replaced in the same slot, so
        // the pool does not shrink.
        if (!entry) entry = MakeLoopingSFX3DHandler();
        if (entry && !isTaken(entry.get())) {
            entry->ResetHandler(transform());
            return entry.get();
        }
    }
    // When every handler is taken and the pool is at its limit, the new loop is not played.
    if (static_cast<int>(m_LoopingSFX3DHandlerPool.size()) >= DEFAULT_AUDIO_SOURCE_POOL_MAX_SIZE) return nullptr;
    LoopingSFX3DHandler* made = MakeLoopingSFX3DHandler();
    if (made != nullptr) m_LoopingSFX3DHandlerPool.emplace_back(made);
    return made;
}

LoopingSFX3DHandler* RXAudioManager::PlayLooping(Engine::GameObject* sfxId, eSfxType sfxType,
                                                 const Engine::Vector3* position, Engine::Transform* parent,
                                                 std::string_view beginClipName, std::string_view loopClipName,
                                                 std::string_view endClipName, std::string_view loopingSFXName,
                                                 const std::optional<AudioSourceData>& audioSourceData) {
    if (!CanPlaySFXType(sfxType)) return nullptr;
    LoopingSFX3DHandler* handler = GetFreeLoopingSFX3DHandler();
    if (handler == nullptr) return nullptr;
    handler->SetSFXType(sfxType);
    PlaceAudioHandler(handler->transform(), position, parent);
    // Passing true keeps the start and end parts from looping, whatever the data's own loop flag
    // says.
    if (audioSourceData) handler->ApplyAudioSourceData(*audioSourceData, true);
    // The clips are set after the handler was reset, since the reset clears them.
    if (Engine::AudioSource* begin = handler->BeginAudioSource()) begin->setClip(GetSFXClip(beginClipName));
    if (Engine::AudioSource* loop = handler->LoopingAudioSource()) loop->setClip(GetSFXClip(loopClipName));
    if (Engine::AudioSource* end = handler->EndAudioSource()) end->setClip(GetSFXClip(endClipName));
    // A begin part without a clip counts as none: the loop part starts at once.
    Engine::AudioSource* begin =
        (handler->BeginAudioSource() && handler->BeginAudioSource()->clip()) ? handler->BeginAudioSource() : nullptr;
    auto sound = std::make_unique<Tamsel::Audio::LoopingSFX>(
        std::string(loopingSFXName), begin, handler->LoopingAudioSource(), handler->EndAudioSource(), 1.0f);
    auto entry = std::make_unique<LoopingSFX3D>(std::move(sound), handler, sfxId);
    if (CanPlaySFXType(sfxType))
        entry->m_LoopingSFX->RestoreVolume();
    else
        entry->m_LoopingSFX->Mute();
    CleanLoopingSFX3Ds();
    // The reference is to the object on the heap, so it stays valid after the pointer moves into
    // the list and when the list grows.
    LoopingSFX3D& added = *entry;
    m_LoopingSFX3Ds.push_back(std::move(entry));
    // Started only once the entry is listed, so the by-name calls and the switch handling already
    // cover it.
    added.m_LoopingSFX->Play();
    return handler;
}

LoopingSFX3DHandler* RXAudioManager::Play3DLoopingSFXUnderTransform(
    Engine::GameObject* sfxId, eSfxType sfxType, Engine::Transform* parentTransform, std::string_view beginClipName,
    std::string_view loopClipName, std::string_view EndClipName, std::string_view loopingSFXName,
    const std::optional<AudioSourceData>& audioSourceData) {
    return PlayLooping(sfxId, sfxType, nullptr, parentTransform, beginClipName, loopClipName, EndClipName,
                       loopingSFXName, audioSourceData);
}

LoopingSFX3DHandler* RXAudioManager::Play3DLoopingSFXAtPosition(
    Engine::GameObject* sfxId, eSfxType sfxType, Engine::Vector3 sourcePosition, std::string_view beginClipName,
    std::string_view loopClipName, std::string_view EndClipName, std::string_view loopingSFXName,
    const std::optional<AudioSourceData>& audioSourceData) {
    return PlayLooping(sfxId, sfxType, &sourcePosition, nullptr, beginClipName, loopClipName, EndClipName,
                       loopingSFXName, audioSourceData);
}

LoopingSFX3DHandler* RXAudioManager::TryPlay3DLoopingSFXUnderTransform(
    Engine::GameObject* sfxId, eSfxType sfxType, Engine::Transform* parentTransform, std::string_view beginClipName,
    std::string_view loopClipName, std::string_view EndClipName, std::string_view loopingSFXName,
    const std::optional<AudioSourceData>& audioSourceData) {
    for (const auto& entry : m_LoopingSFX3Ds) {
        // Two null owners count as equal here, unlike in ValidateLoopingSFX3D, so a repeated call
        // without an owner is also held back.
        if (!entry->m_LoopingSFX3DHandler || !entry->m_LoopingSFX || entry->m_SfxId.get() != sfxId ||
            entry->m_LoopingSFX->Tag != loopingSFXName)
            continue;
        const Engine::AudioSource* loop = entry->m_LoopingSFX->LoopAudioSource.get();
        // Only a playing loop part blocks the new sound; one still in its start part, or already
        // in its end part, does not.
        if (loop != nullptr && loop->isPlaying()) return nullptr;
    }
    return Play3DLoopingSFXUnderTransform(sfxId, sfxType, parentTransform, beginClipName, loopClipName, EndClipName,
                                          loopingSFXName, audioSourceData);
}

bool RXAudioManager::ValidateLoopingSFX3D(const LoopingSFX3D& entry, std::string_view name,
                                          const Engine::GameObject* sfxId) const {
    // The name is the tag given when the sound was started, not the name of a clip. A sound
    // without a living owner matches no name.
    return entry.m_LoopingSFX3DHandler && entry.m_SfxId && entry.m_SfxId.get() == sfxId && entry.m_LoopingSFX &&
           entry.m_LoopingSFX->Tag == name;
}

void RXAudioManager::StopLooping3DSFX(std::string_view loopSFXName, Engine::GameObject* sfxId) {
    // Stopping only marks the entry, so the list does not change during this walk. The handler is
    // released by a later CleanLoopingSFX3Ds.
    for (const auto& entry : m_LoopingSFX3Ds)
        if (ValidateLoopingSFX3D(*entry, loopSFXName, sfxId)) entry->Stop();
}

void RXAudioManager::StopAllLooping3DSFXUnderTransform(Engine::Transform* parentTransform) {
    if (parentTransform == nullptr) return;
    // Goes by the place in the hierarchy instead of by owner or tag, so it also reaches sounds
    // started without an owner.
    for (const auto& entry : m_LoopingSFX3Ds)
        if (entry->m_LoopingSFX3DHandler && entry->m_LoopingSFX3DHandler->transform()->IsChildOf(parentTransform))
            entry->Stop();
}

void RXAudioManager::SetPauseLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, bool isPaused) {
    for (const auto& entry : m_LoopingSFX3Ds) {
        if (!ValidateLoopingSFX3D(*entry, loopSFXName, sfxId)) continue;
        if (isPaused)
            entry->m_LoopingSFX->Pause();
        else
            entry->m_LoopingSFX->Resume();
    }
}

void RXAudioManager::SetMuteLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, bool isMuted) {
    for (const auto& entry : m_LoopingSFX3Ds) {
        if (!ValidateLoopingSFX3D(*entry, loopSFXName, sfxId)) continue;
        // True in both branches: the mute is marked as asked for by name, and lifting it removes
        // that mark. The global switch can do neither.
        if (isMuted)
            entry->Mute(true);
        else
            entry->TryRestoreVolume(true);
    }
}

void RXAudioManager::SetVolumeLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, float volume) {
    for (const auto& entry : m_LoopingSFX3Ds) {
        if (!ValidateLoopingSFX3D(*entry, loopSFXName, sfxId)) continue;
        const Tamsel::Audio::LoopingSFX& sound = *entry->m_LoopingSFX;
        // All three parts get the volume, so it stays the same when the sound passes from one part
        // to the next.
        for (Engine::AudioSource* source :
             {sound.BeginAudioSource.get(), sound.LoopAudioSource.get(), sound.EndAudioSource.get()})
            if (source != nullptr) source->setVolume(volume);
    }
}

void RXAudioManager::SetPitchLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, float pitch) {
    // Set through the handler, whose next reset puts the pitch back to the default.
    for (const auto& entry : m_LoopingSFX3Ds)
        if (ValidateLoopingSFX3D(*entry, loopSFXName, sfxId)) entry->m_LoopingSFX3DHandler->SetPitch(pitch);
}

bool RXAudioManager::IsLooping3DSFXPlaying(std::string_view loopSFXName, Engine::GameObject* sfxId) {
    return std::any_of(m_LoopingSFX3Ds.begin(), m_LoopingSFX3Ds.end(), [&](const auto& entry) {
        // A sound in its end part counts as over, so the same tag can start again while the old
        // one rings out. One paused part-way through its start or loop still counts as playing.
        return ValidateLoopingSFX3D(*entry, loopSFXName, sfxId) && entry->IsPlayingOrPaused() &&
               !entry->IsPlayingEndAudioSource();
    });
}

void RXAudioManager::SetLooping3DSFXLowPassFilter(float /*value*/) {
    for (const auto& entry : m_LoopingSFX3Ds)
        if (entry->m_LoopingSFX3DHandler) entry->m_LoopingSFX3DHandler->SetLowPassFilter(Sfx3DSourceLowEndCutoff);
}

void RXAudioManager::ResetLooping3DSFXLowPassFilter() {
    // Only handlers in use are touched; a free one has its filters reset when it is next taken.
    for (const auto& entry : m_LoopingSFX3Ds)
        if (entry->m_LoopingSFX3DHandler) entry->m_LoopingSFX3DHandler->ResetLowPassFilter();
}

// ---- vehicle sound swap --------------------------------------------------------------------------------

void RXAudioManager::CrossFadeVehicleSFX(const sVehicleSFXData& data) {
    if (data.SFXObject == nullptr) {
        // 2D, through the audio manager's tagged looping sounds. Its fades keep
        // the fade time they started with, so the times given here last the
        // whole fade.
        Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
        if (audio == nullptr) return;
        if (!data.PreviousSFXTag.empty()) {
            if (data.FadeOutTime > 0.0f) {
                audio->SetFadeTime(data.FadeOutTime);
                audio->StopLoopingSFX(data.PreviousSFXTag, true);
            } else {
                // Without a fade-out time the old sound is removed at once, with no fade.
                audio->RemoveLoopingSFX(data.PreviousSFXTag);
            }
        }
        // Clears the fade-out time before the new sound starts. With a fade-out of 2 and a fade-in
        // of 0, the new sound would otherwise start with 2 still set.
        audio->ResetFadeTime();
        // An empty new tag only ends the previous sound. The fade time has already been put back
        // at this point.
        if (data.SFXTag.empty()) return;
        if (data.FadeInTime > 0.0f) audio->SetFadeTime(data.FadeInTime);
        // The last argument is true only for a sound without a start part. A fade-in time of 0.5
        // with an empty BeginSFX gives true; with a BeginSFX named it gives false.
        audio->PlayLoopingSFX(data.SFXTag, data.BeginSFX, data.LoopSFX, std::string_view(), 1.0f,
                              data.BeginSFX.empty() && data.FadeInTime > 0.0f);
        // The fade time belongs to the shared audio manager, so it is put back for whatever uses
        // it next.
        audio->ResetFadeTime();
        return;
    }
    // On a scene object the fade times are not used: the old loop is stopped, and its end part can
    // overlap the start of the new one.
    if (!data.PreviousSFXTag.empty() && IsLooping3DSFXPlaying(data.PreviousSFXTag, data.SFXObject))
        StopLooping3DSFX(data.PreviousSFXTag, data.SFXObject);
    // A sound already running under the new tag is left alone, so repeated calls do not stack
    // copies of it.
    if (data.SFXTag.empty() || IsLooping3DSFXPlaying(data.SFXTag, data.SFXObject)) return;
    // The object is both owner and parent: the sound moves with it, and later calls find the sound
    // by this object and the tag.
    Play3DLoopingSFXUnderTransform(
        data.SFXObject, eSfxType::SFX, data.SFXObject->transform(), data.BeginSFX, data.LoopSFX, data.EndSFX,
        data.SFXTag,
        AudioSourceData(false, 1.0f, 1.0f, 1.0f, MAX_VEHICLE_SFX_3D_DISTANCE, Engine::AudioRolloffMode::Linear));
}

}  // namespace Tamsel::Racing
