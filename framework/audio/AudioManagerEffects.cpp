// The audio manager's sound effects (the pool, the delayed effect and the
// interface source), its tagged looping sounds and its voice-over clips.
#include <algorithm>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/types/routines/StoppableRoutine.h"

namespace Tamsel::Audio {

namespace {

constexpr std::string_view kAudioEffectsLogTag = "AudioManager";

// With editorOnly set the warning is dropped outside the editor, so a built game stays quiet about
// stopping or removing a tag that is not there.
void WarnAudioManagerTag(std::string_view what, std::string_view tag, std::string_view why, bool editorOnly) {
    if (editorOnly && !Engine::Application::isEditor()) return;
    Debugging::Detamsel::LogWarning(kAudioEffectsLogTag,
                                    std::string(what) + "\"" + std::string(tag) + "\"" + std::string(why));
}

// A pause flag and its source: pausing happens once, resuming un-pauses a
// source that was playing or stands part-way.
void PauseAudioManagerSource(bool& paused, Engine::AudioSource* source) {
    if (paused) return;
    paused = true;
    if (source != nullptr) source->Pause();
}

void ResumeAudioManagerSource(bool& paused, Engine::AudioSource* source) {
    if (paused && AudioManager::IsAudioSourcePlaying(source)) source->UnPause();
    // The flag is cleared even when there is no source or nothing to continue; otherwise the next
    // pause would be taken for a repeat and ignored.
    paused = false;
}

}  // namespace

// ---- sound effects ----------------------------------------------------------------------------------

void AudioManager::PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip, float delay, float volume) {
    PlaySFXCore(clip, delay, volume, {});
}
void AudioManager::PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip) { PlaySFX(clip, 0.0f, _sfxVolume); }
void AudioManager::PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip, float delay) {
    PlaySFX(clip, delay, _sfxVolume);
}
void AudioManager::PlaySFXAtVolume(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    PlaySFX(clip, 0.0f, volume);
}

// The pause test comes before the clip lookup, so nothing is looked up for an effect that would be
// dropped anyway. Path and Localized travel in the record, because the later steps see only the
// clip.
void AudioManager::PlaySFX(std::string_view path, bool localized, float delay, float volume) {
    if (IsPausedSFX) return;
    PlayedSound record;
    record.Path = std::string(path);
    record.Localized = localized;
    PlaySFXCore(LoadSFXClip(path, localized), delay, volume, std::move(record));
}

// Every pooled effect passes through here. Requests made while paused are dropped, not queued for
// the resume. An effect without delay leaves a waiting delayed one alone; only another delayed
// request replaces it.
void AudioManager::PlaySFXCore(const std::shared_ptr<Engine::AudioClip>& clip, float delay, float volume,
                               PlayedSound record) {
    if (clip == nullptr || IsPausedSFX || m_IsInert) return;
    if (delay <= 0.0f) {
        PlaySFXOnAudioSource(clip, volume, std::move(record));
        return;
    }
    // One delayed effect waits at a time: a newer request replaces it.
    record.Delay = delay;
    StopNamedRoutines("PlaySFXWithDelay");
    StartNamedRoutine("PlaySFXWithDelay", PlaySFXWithDelay(clip, delay, volume, std::move(record)));
}

// The clip and the record are taken by value because the coroutine outlives the call that started
// it; references would dangle after the wait.
Engine::Routine AudioManager::PlaySFXWithDelay(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume,
                                               PlayedSound record) {
    co_await Engine::WaitForSeconds{delay};
    PlaySFXOnAudioSource(clip, volume, std::move(record));
}

// Picks a source from a ring that grows on demand. The current slot is reused while idle; a busy
// or out-of-range one moves the index on by one, and reaching MaxSFXAudioSorce wraps it to 0. With
// a maximum of 4 and slot 3 busy, the index becomes 4, then 0. The new slot is not tested for
// being busy, so whatever it still plays is cut off.
void AudioManager::PlaySFXOnAudioSource(const std::shared_ptr<Engine::AudioClip>& sfx, float volume,
                                        PlayedSound record) {
    int index = CurrentSFXAudioSource;
    const int count = static_cast<int>(SFXAudioSourceList.size());
    // The range tests must come first, since the last operand indexes the list.
    if (index < 0 || index >= count || IsAudioSourcePlaying(SFXAudioSourceList[index].get()))
        CurrentSFXAudioSource = ++index;
    if (index < 0 || index >= MaxSFXAudioSorce) CurrentSFXAudioSource = index = 0;
    // The list grows only as far as the chosen slot: with two sources and index 2, one source is
    // added.
    while (static_cast<int>(SFXAudioSourceList.size()) <= index)
        SFXAudioSourceList.emplace_back(AddSource(gameObject()));
    // A slot can exist and yet hold no source, so it is refilled before it is used.
    if (!SFXAudioSourceList[index]) SFXAudioSourceList[index] = AddSource(gameObject());
    Engine::AudioSource* source = SFXAudioSourceList[index].get();
    if (source->clip() != nullptr) source->Stop();
    source->setClip(sfx);
    source->setPitch(1.0f);
    // A muted effect still plays, at zero volume, so it takes up its slot and is recorded as
    // usual.
    source->setVolume(IsSFXMuted ? 0.0f : volume);
    source->Play();
    LogPlay("Play", sfx.get());
    record.Channel = eSoundChannel::SFX;
    record.Clip = sfx;
    // Read back from the source, so an effect played while muted is recorded with volume 0, not
    // with the requested one.
    record.Volume = source->volume();
    Record(std::move(record));
}

void AudioManager::PlayRandomSFX(const std::vector<std::shared_ptr<Engine::AudioClip>>& audioClips) {
    if (audioClips.empty()) return;
    // Passing the size as the bound relies on the integer Range leaving out its upper end: three
    // clips give 0, 1 or 2.
    PlaySFX(audioClips[Engine::Random::Range(0, static_cast<int>(audioClips.size()))], 0.0f, _sfxVolume);
}

// Unlike the clip overload, which uses _sfxVolume, this one plays at a volume of 1.0.
void AudioManager::PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay) {
    if (paths.empty()) return;
    PlaySFX(paths[Engine::Random::Range(0, static_cast<int>(paths.size()))], localized, delay, 1.0f);
}

// Looks at the pool alone: a delayed effect that is still waiting, a UI sound or a looping sound
// does not count.
bool AudioManager::IsSFXPlaying(const std::shared_ptr<Engine::AudioClip>& clip) const {
    return std::any_of(SFXAudioSourceList.begin(), SFXAudioSourceList.end(),
                       [&clip](const auto& source) { return source && source->clip() == clip && source->isPlaying(); });
}

void AudioManager::StopSFX() {
    for (const auto& source : SFXAudioSourceList)
        if (source) source->Stop();
}

void AudioManager::StopSFX(const std::shared_ptr<Engine::AudioClip>& clip) {
    for (const auto& source : SFXAudioSourceList)
        if (source && source->clip() == clip && source->isPlaying()) source->Stop();
}

void AudioManager::PauseSFX() {
    if (IsPausedSFX) return;
    IsPausedSFX = true;
    for (const auto& source : SFXAudioSourceList)
        if (source) source->Pause();
}

void AudioManager::ResumeSFX() {
    if (!IsPausedSFX) return;
    // Pooled sources keep their clip after it ends, so the test is needed to keep finished ones
    // from starting over.
    for (const auto& source : SFXAudioSourceList)
        if (source && IsAudioSourcePlaying(source.get())) source->Play();
    IsPausedSFX = false;
}

// Covers the voice-over, UI, pooled and looping sources. Pooled effects come back at _sfxVolume,
// whatever volume they were played with. The event fires only on a real change, as a repeated
// value returns early.
void AudioManager::MuteSFX(bool mute) {
    if (IsSFXMuted == mute) return;
    IsSFXMuted = mute;
    if (_vosfxAudioSource) _vosfxAudioSource->setVolume(mute ? 0.0f : _vosfxVolume);
    if (_uisfxAudioSource) _uisfxAudioSource->setVolume(mute ? 0.0f : CurrentUISFXVolume);
    for (const auto& source : SFXAudioSourceList)
        if (source) source->setVolume(mute ? 0.0f : _sfxVolume);
    for (auto& [tag, sound] : LoopingSFXs) {
        if (mute)
            sound->Mute();
        else
            sound->RestoreVolume();
    }
    _sfxStatusChanged.Invoke(mute);
}

void AudioManager::PlayUISFX(std::string_view path) {
    std::shared_ptr<Engine::AudioClip> clip = FindSFX(path);
    if (clip == nullptr) return;
    PlayUISFX(clip, true);
    // The clip overload makes the record and does not know the path, so the path is added to the
    // newest entry afterwards. The test covers a list that is still empty.
    if (!m_PlayedSounds.empty()) m_PlayedSounds.back().Path = std::string(path);
}

void AudioManager::PlayUISFX(const std::shared_ptr<Engine::AudioClip>& clip, bool playOneShot) {
    Engine::AudioSource* source = _uisfxAudioSource.get();
    if (clip == nullptr || source == nullptr) return;
    source->setClip(clip);
    if (playOneShot) {
        source->PlayOneShot(clip);
        LogPlay("PlayOneShot", clip.get());
    } else {
        source->Play();
        LogPlay("Play", clip.get());
    }
    PlayedSound record;
    record.Channel = eSoundChannel::UISFX;
    record.Clip = clip;
    record.PlayOneShot = playOneShot;
    record.Volume = source->volume();
    Record(std::move(record));
}

void AudioManager::PauseUISFX() { PauseAudioManagerSource(_isPausedUISFX, _uisfxAudioSource.get()); }

void AudioManager::ResumeUISFX() { ResumeAudioManagerSource(_isPausedUISFX, _uisfxAudioSource.get()); }

bool AudioManager::IsUISFXPlaying() const { return _uisfxAudioSource && _uisfxAudioSource->isPlaying(); }

// Also takes the clip off the source, whereas StopSFX leaves the clips of the pool in place.
void AudioManager::StopUISFX() {
    if (Engine::AudioSource* source = _uisfxAudioSource.get()) {
        source->Stop();
        source->setClip(nullptr);
    }
}

std::shared_ptr<Engine::AudioClip> AudioManager::FindSFX(std::string_view path) const {
    return FindClip(path, DefaultSFXPath);
}

// Callers must expect null: the index can lie outside the list before the first effect has played,
// and a slot may be empty.
Engine::AudioSource* AudioManager::GetCurrentSFXAudioSource() const {
    if (CurrentSFXAudioSource < 0 || CurrentSFXAudioSource >= static_cast<int>(SFXAudioSourceList.size()))
        return nullptr;
    return SFXAudioSourceList[CurrentSFXAudioSource].get();
}

// ---- looping sounds -----------------------------------------------------------------------------------

void AudioManager::PlayLoopingSFX(std::string_view sfxTag, std::string_view path, float volume, bool fadeIn) {
    PlayLoopingSFX(sfxTag, nullptr, FindSFX(path), nullptr, volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(std::string_view sfxTag, const std::shared_ptr<Engine::AudioClip>& loopClip,
                                  float volume, bool fadeIn) {
    PlayLoopingSFX(sfxTag, nullptr, loopClip, nullptr, volume, fadeIn);
}

// A begin or end clip that is not found is simply left out, but without the loop clip nothing is
// played at all.
void AudioManager::PlayLoopingSFX(std::string_view sfxTag, std::string_view beginPath, std::string_view loopPath,
                                  std::string_view endPath, float volume, bool fadeIn) {
    PlayLoopingSFX(sfxTag, FindSFX(beginPath), FindSFX(loopPath), FindSFX(endPath), volume, fadeIn);
}

// A tag names one sound at a time. For a new tag this makes the sources, stores the sound in the
// table and starts it, or leaves it pending during a pause. For a known tag the given clips are
// ignored and the given volume serves only as the target of a fade-in.
void AudioManager::PlayLoopingSFX(std::string_view sfxTag, const std::shared_ptr<Engine::AudioClip>& beginClip,
                                  const std::shared_ptr<Engine::AudioClip>& loopClip,
                                  const std::shared_ptr<Engine::AudioClip>& endClip, float volume, bool fadeIn) {
    if (loopClip == nullptr || m_IsInert) return;
    const std::string tag(sfxTag);
    if (auto it = LoopingSFXs.find(tag); it != LoopingSFXs.end()) {
        // The sound restarts with its old clips and its old volume.
        LoopingSFX& sound = *it->second;
        // During a pause a repeated request only logs the warning; the sound stays as it is.
        if (!IsPausedLoopingSFX) {
            sound.Kill();
            if (!fadeIn || IsSFXMuted) {
                // The routine under this tag may be a fade or a removal waiting for silence. Left
                // running, it would go on working on the restarted sound. The fade branch needs no
                // such call, because StartLoopingSFXRoutine stops the old routine itself.
                StopLoopingSFXRoutine(tag);
                sound.Play();
            } else {
                StartLoopingSFXRoutine(tag, FadeIn({tag, sound.LoopAudioSource, 0.0f, volume, false, _fadeTime}));
            }
        }
        WarnAudioManagerTag("Can't play the looping SFX, ", tag, " already exists in the AudioManager.", false);
        return;
    }
    const float startVolume = IsSFXMuted ? 0.0f : volume;
    auto addPart = [this, startVolume](const std::shared_ptr<Engine::AudioClip>& clip, bool loop) {
        Engine::AudioSource* source = AddSource(gameObject());
        source->setLoop(loop);
        source->setClip(clip);
        source->setVolume(startVolume);
        return source;
    };
    // A fade drives the loop source alone, so a sound asked to fade in gets no begin or end
    // source, even when muting makes it start without the fade.
    Engine::AudioSource* begin = (beginClip && !fadeIn) ? addPart(beginClip, false) : nullptr;
    Engine::AudioSource* loop = addPart(loopClip, true);
    Engine::AudioSource* end = (endClip && !fadeIn) ? addPart(endClip, false) : nullptr;
    // The sound is given the requested volume, not the muted zero its sources may start with, so
    // that volume is still known after unmuting.
    auto sound = std::make_unique<LoopingSFX>(tag, begin, loop, end, volume);
    // The reference stays valid after the move below, since moving a unique_ptr does not move the
    // object it owns.
    LoopingSFX& added = *sound;
    LoopingSFXs.emplace(tag, std::move(sound));
    if (IsPausedLoopingSFX) {
        // Made while looping sounds are paused: it starts when they resume.
        added.IsStartPending = true;
        added.StartWithFadeIn = fadeIn;
        return;
    }
    StartLoopingSFX(added, fadeIn, volume);
}

void AudioManager::StartLoopingSFX(LoopingSFX& sound, bool fadeIn, float volume) {
    // While muted the fade is skipped, because it would raise the volume of a sound that has to
    // stay silent.
    if (!fadeIn || IsSFXMuted) {
        sound.Play();
        return;
    }
    StartLoopingSFXRoutine(sound.Tag, FadeIn({sound.Tag, sound.LoopAudioSource, 0.0f, volume, false, _fadeTime}));
}

void AudioManager::StopLoopingSFX(std::string_view sfxTag, bool fadeOut) {
    LoopingSFX* sound = FindLoopingSFX(sfxTag);
    if (sound == nullptr) {
        WarnAudioManagerTag("Can't stop the looping SFX, ", sfxTag, " doesn't exists in the AudioManager.", true);
        return;
    }
    // A tag listed as fading ignores further stop requests, even one that asks for an immediate
    // stop.
    if (std::find(_fadingSfXs.begin(), _fadingSfXs.end(), sfxTag) != _fadingSfXs.end()) return;
    const std::string tag(sfxTag);
    // Without this, a sound stopped before its delayed start would still begin when looping sounds
    // resume.
    sound->IsStartPending = false;
    if (!fadeOut || IsSFXMuted) {
        sound->Stop();
        // The sources are not destroyed here. The routine waits until all three are silent, so an
        // end clip that is still sounding is not cut off.
        StartLoopingSFXRoutine(tag, RemoveLoopingSFXObject(tag));
        return;
    }
    StartLoopingSFXRoutine(tag, FadeOut({tag, sound->LoopAudioSource, sound->Volume, 0.0f, true, _fadeTime}));
}

Engine::Routine AudioManager::RemoveLoopingSFXObject(std::string tag) {
    for (;;) {
        // The sound is looked up again each frame, since it may have been removed during the wait
        // and a kept pointer would dangle.
        const LoopingSFX* sound = FindLoopingSFX(tag);
        if (sound == nullptr) break;
        bool sounding = false;
        for (const Engine::AudioSource* source :
             {sound->BeginAudioSource.get(), sound->LoopAudioSource.get(), sound->EndAudioSource.get()})
            if (source != nullptr && (source->isPlaying() || source->timeSamples() > 0)) sounding = true;
        if (!sounding) break;
        co_await Engine::NextFrame{};
    }
    RemoveLoopingSFX(tag);
    // If the sound was already gone, RemoveLoopingSFX returned before reaching the routine table,
    // so the entry is dropped here. Otherwise it has been erased and this does nothing.
    RemoveLoopingSFXRoutine(tag);
}

void AudioManager::RemoveLoopingSFX(std::string_view sfxTag) {
    auto it = LoopingSFXs.find(sfxTag);
    if (it == LoopingSFXs.end()) {
        WarnAudioManagerTag("Can't remove the looping SFX, ", sfxTag, " doesn't exists in the AudioManager.", true);
        return;
    }
    // The routine goes first, so that no fade is left working on sources that are about to be
    // destroyed.
    StopLoopingSFXRoutine(sfxTag);
    // Ownership is taken out before the erase, which would otherwise free the sound while its
    // sources still have to be destroyed.
    std::unique_ptr<LoopingSFX> sound = std::move(it->second);
    LoopingSFXs.erase(it);
    DestroyLoopingSFX(*sound);
}

// The sources were added to the game object, so freeing the LoopingSFX alone would leave them
// there; each one is destroyed explicitly.
void AudioManager::DestroyLoopingSFX(LoopingSFX& sound) {
    sound.Kill();
    for (Engine::AudioSource* source :
         {sound.BeginAudioSource.get(), sound.LoopAudioSource.get(), sound.EndAudioSource.get()})
        if (source != nullptr) Engine::Object::Destroy(source);
}

// Affects one sound and leaves IsPausedLoopingSFX alone, so new sounds still start. An unknown tag
// is ignored without a warning.
void AudioManager::PauseLoopingSFX(std::string_view sfxTag) {
    if (LoopingSFX* sound = FindLoopingSFX(sfxTag)) sound->Pause();
}

void AudioManager::ResumeLoopingSFX(std::string_view sfxTag) {
    if (LoopingSFX* sound = FindLoopingSFX(sfxTag)) sound->Resume();
}

void AudioManager::PauseAllLoopingSFX() {
    if (IsPausedLoopingSFX) return;
    IsPausedLoopingSFX = true;
    for (auto& [tag, sound] : LoopingSFXs) sound->Pause();
}

void AudioManager::ResumeAllLoopingSFX() {
    if (!IsPausedLoopingSFX) return;
    IsPausedLoopingSFX = false;
    // Starting a sound may add or remove routines, never sounds: the table stays as it is.
    for (auto& [tag, sound] : LoopingSFXs) {
        // While muted the volume stays at zero, but the sound still starts or resumes below.
        if (!IsSFXMuted) sound->RestoreVolume();
        if (sound->IsStartPending) {
            sound->IsStartPending = false;
            StartLoopingSFX(*sound, sound->StartWithFadeIn, sound->Volume);
        } else {
            sound->Resume();
        }
    }
}

void AudioManager::StopAllLoopingSFX() {
    // As RemoveAllLoopingSFX: the sources of the stopped sounds do not stay behind on the object.
    RemoveAllLoopingSFX();
}

void AudioManager::RemoveAllLoopingSFX() {
    // Routines are stopped before the table is emptied, so none of them looks for a sound that is
    // being destroyed.
    StopAllLoopingSFXRoutines();
    auto sounds = std::move(LoopingSFXs);
    // A moved-from map is valid but not guaranteed to be empty, hence the explicit clear.
    LoopingSFXs.clear();
    for (auto& [tag, sound] : sounds) DestroyLoopingSFX(*sound);
}

// Tells whether the tag is in the table, not whether it can be heard: a paused, pending or ending
// sound also gives true.
bool AudioManager::IsLoopingSFXPlaying(std::string_view sfxName) const { return LoopingSFXs.contains(sfxName); }

LoopingSFX* AudioManager::FindLoopingSFX(std::string_view sfxTag) {
    auto it = LoopingSFXs.find(sfxTag);
    return it == LoopingSFXs.end() ? nullptr : it->second.get();
}

bool AudioManager::HasLoopingSFXRoutine(std::string_view tag) const { return _loopingSFXRoutines.contains(tag); }

// Keeps at most one routine per tag: the old one is stopped before the new one starts, so two
// fades never compete for the same sound.
void AudioManager::StartLoopingSFXRoutine(const std::string& tag, Engine::Routine routine) {
    StopLoopingSFXRoutine(tag);
    auto started = Types::Routines::Extensions::StartStoppableRoutine(this, std::move(routine), true);
    // A routine that ended in its first step has nothing left to register.
    if (started->IsRunning() && !started->IsStopped()) _loopingSFXRoutines[tag] = std::move(started);
}

void AudioManager::StopLoopingSFXRoutine(std::string_view tag) {
    auto it = _loopingSFXRoutines.find(tag);
    if (it == _loopingSFXRoutines.end()) return;
    // The local handle keeps the routine alive through Stop, and erasing the entry first means the
    // table no longer lists it while it is being stopped.
    std::shared_ptr<Types::Routines::StoppableRoutine> routine = std::move(it->second);
    _loopingSFXRoutines.erase(it);
    if (routine) routine->Stop();
}

// Drops the entry without calling Stop; it serves a routine that is finishing by itself.
void AudioManager::RemoveLoopingSFXRoutine(std::string_view tag) {
    if (auto it = _loopingSFXRoutines.find(tag); it != _loopingSFXRoutines.end()) _loopingSFXRoutines.erase(it);
}

void AudioManager::StopAllLoopingSFXRoutines() {
    auto routines = std::move(_loopingSFXRoutines);
    _loopingSFXRoutines.clear();
    for (auto& [tag, routine] : routines)
        if (routine) routine->Stop();
}

// ---- voice-over clips ------------------------------------------------------------------------------------

void AudioManager::PlayVOSFX(std::string_view path) {
    if (IsVOSFXPaused || !IsVOEnabled) return;
    if (UseCatalogVO)
        PlayVOSFX(FindCatalogVO(path, UseLocalizedVO));
    else
        PlayVOSFX(FindVO(path, UseLocalizedVO));
}

void AudioManager::PlayVOSFX(const std::shared_ptr<Engine::AudioClip>& clip) { PlayVOSFX(clip, 1.0f); }

// The adjustment is a factor, not a number out of 100: 0.5 with _vosfxVolume at 0.8 plays at 0.4.
void AudioManager::PlayVOSFX(const std::shared_ptr<Engine::AudioClip>& clip, float aPercentVolumeAdjustment) {
    if (clip == nullptr || IsVOSFXPaused || !IsVOEnabled) return;
    PlayVOClip(clip, _vosfxVolume * aPercentVolumeAdjustment);
}

void AudioManager::PlayVOSFX(const std::shared_ptr<CatalogAudioClip>& clip) {
    if (clip == nullptr || clip->Audio == nullptr || IsVOSFXPaused || !IsVOEnabled) return;
    // PlayVOClip first stops the previous voice-over, which may unload this same catalog clip; the
    // copy keeps the audio alive until it is handed to the source.
    const std::shared_ptr<Engine::AudioClip> audio = clip->Audio;
    PlayVOClip(audio, _vosfxVolume);
    // Set only after PlayVOClip, because the stop inside it resets both _catalogVOSFX and
    // _vosfxUpdate when UseCatalogVO is on.
    _catalogVOSFX = clip;
    _vosfxUpdate = Types::Routines::Extensions::StartStoppableRoutine(this, UpdateVOSFX(), true);
}

void AudioManager::PlayVOClip(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    Engine::AudioSource* source = _vosfxAudioSource.get();
    if (source == nullptr || m_IsInert) return;
    // Has to come before setClip, since stopping clears the clip of the source. It also calls
    // VOSFXComplete before the new clip starts, even if nothing was playing.
    StopVOSFX(false);
    source->setClip(clip);
    source->setVolume(volume);
    source->Play();
    LogPlay("Play", clip.get());
}

// Watches a catalog clip and stops it once its Duration has passed. Time is added only while the
// source plays, so a pause does not use it up. From a CurrentTime of 0, a Duration of 1.0 and
// steps of 0.25 seconds, the fourth step stops the clip.
Engine::Routine AudioManager::UpdateVOSFX() {
    for (;;) {
        if (_vosfxAudioSource && _vosfxAudioSource->isPlaying() && _catalogVOSFX) {
            _catalogVOSFX->CurrentTime += Engine::Time::deltaTime();
            if (_catalogVOSFX->CurrentTime >= _catalogVOSFX->Duration) {
                StopVOSFX(false);
                co_return;
            }
        }
        co_await Engine::NextFrame{};
    }
}

void AudioManager::StopVOSFX(bool /*fadeOut*/) {
    if (_vosfxAudioSource) _vosfxAudioSource->Stop();
    if (UseCatalogVO) {
        if (_catalogVOSFX) _catalogVOSFX->Unload();
        _catalogVOSFX.reset();
        // The handle is moved out first, so the member no longer refers to the routine while it is
        // being stopped.
        if (auto watch = std::move(_vosfxUpdate)) watch->Stop();
        _vosfxUpdate.reset();
    }
    if (_vosfxAudioSource) _vosfxAudioSource->setClip(nullptr);
    // Called last, so that a clip started by the listener is not cleared again by the lines above.
    if (VOSFXComplete) VOSFXComplete();
}

void AudioManager::EnableVO(bool enable) {
    if (IsVOEnabled == enable) return;
    IsVOEnabled = enable;
    if (enable) {
        if (_vosfxAudioSource) _vosfxAudioSource->setVolume(_vosfxVolume);
        return;
    }
    // Stops only what is playing, so turning voice-over off during silence does not call
    // VOSFXComplete.
    if (IsVOSFXPlaying()) StopVOSFX(false);
    if (_vosfxAudioSource) _vosfxAudioSource->setVolume(0.0f);
}

// The flag also makes the PlayVOSFX overloads refuse new clips until the resume, which the UI
// pause flag does not do for PlayUISFX.
void AudioManager::PauseVOSFX() { PauseAudioManagerSource(IsVOSFXPaused, _vosfxAudioSource.get()); }

void AudioManager::ResumeVOSFX() { ResumeAudioManagerSource(IsVOSFXPaused, _vosfxAudioSource.get()); }

bool AudioManager::IsVOSFXPlaying() const { return _vosfxAudioSource && _vosfxAudioSource->isPlaying(); }

}  // namespace Tamsel::Audio
