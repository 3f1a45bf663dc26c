// The audio manager's component, music, volumes, fades, ducking, filters and
// clip lookup. Its sound effects, looping sounds and voice-over clips are in
// AudioManagerEffects.cpp.
#include "framework/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/extensions/AnyNumberText.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/types/routines/StoppableRoutine.h"

namespace Tamsel::Audio {

namespace {

constexpr std::string_view kAudioManagerLogTag = "AudioManager";
constexpr std::string_view kAudioPlayLogTag = "Audio";

// Kept outside the component, because Instance must be able to answer after the component is gone.
struct AudioManagerState {
    bool isDestroyed = false;  // the manager was destroyed or the app is quitting: no new one
};

// The static initializer adds the reset hook on the first call, whichever method makes it. When
// the hook runs, isDestroyed is false again and Instance may hand out a manager.
AudioManagerState& AudioManagerStatics() {
    static AudioManagerState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Audio.AudioManager", [] { s_State = AudioManagerState{}; });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

bool AudioClipNamed(const Engine::AudioSource* source, std::string_view name) {
    return source != nullptr && source->clip() != nullptr && source->clip()->name() == name;
}

}  // namespace

// ---- access and life cycle ---------------------------------------------------------------

AudioManager* AudioManager::Instance() {
    // After destruction or quit this gives null without asking the base class, so a late caller
    // cannot bring up a new manager during shutdown. Callers must check the result.
    if (AudioManagerStatics().isDestroyed) return nullptr;
    return SingletonComponent<AudioManager>::Instance();
}

void AudioManager::Initialize() {
    AudioManagerStatics();
    if (!IsInstanceNull() && SingletonComponent<AudioManager>::Instance() != this) {
        // A second manager stays inert; the first one keeps every sound.
        if (Engine::Application::isEditor())
            Debugging::Detamsel::LogWarning(kAudioManagerLogTag, "AudioManager has already been initialized.");
        // The flag keeps this copy from touching the first manager's state: OnDestroy skips
        // TearDown, which would set the shared isDestroyed, and the quit and focus handlers return
        // early. SetUp is not reached, so the copy makes no sources.
        m_IsInert = true;
        return;
    }
    SingletonComponent<AudioManager>::Initialize();
    SetUp();
}

// Play-on-awake is switched off at once, so that a source sounds when the manager starts it and
// not when its object wakes.
Engine::AudioSource* AudioManager::AddSource(Engine::GameObject* owner) {
    auto* source = owner->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    return source;
}

// Each music source sits on a child object with a low-pass filter of its own, so the music and the
// UI music can be filtered apart. The filter stays disabled until one of the Enable methods turns
// it on.
std::pair<Engine::AudioSource*, Engine::AudioLowPassFilter*> AudioManager::AddMusicObject(const char* name, bool loop,
                                                                                          float volume) {
    Engine::GameObject* object = Engine::GameObject::Create(name, _musicChild->transform());
    Engine::AudioSource* source = AddSource(object);
    source->setLoop(loop);
    source->setVolume(volume);
    auto* filter = object->AddComponent<Engine::AudioLowPassFilter>();
    filter->setEnabled(false);
    return {source, filter};
}

// Builds the sources the other methods look up. Music1 and Music2 form a pair, so that one can
// fade in while the other fades out; they start as non-looping, while the UI music loops at full
// volume. PostAwake comes last, when these sources exist.
void AudioManager::SetUp() {
    _customMusicVolume = _musicVolume;
    LoopingSFXs.clear();
    ShouldHandleFocusChange = true;
    if (!_musicChild) _musicChild = Engine::GameObject::Create("MusicSources", transform());
    auto [music1, filter1] = AddMusicObject("Music1", false, _musicVolume);
    auto [music2, filter2] = AddMusicObject("Music2", false, _musicVolume);
    auto [uiMusic, uiFilter] = AddMusicObject("UIMusic", true, 1.0f);
    MusicAudioSource1 = music1;
    MusicAudioSource2 = music2;
    UIMusicAudioSource = uiMusic;
    _musicLowPassFilter1 = filter1;
    _musicLowPassFilter2 = filter2;
    _uiMusicLowPassFilter = uiFilter;
    _vosfxAudioSource = AddSource(gameObject());
    _vosfxAudioSource->setVolume(_vosfxVolume);
    _uisfxAudioSource = AddSource(gameObject());
    _uisfxAudioSource->setVolume(_sfxVolume);
    _narratorAudioSource = AddSource(gameObject());
    _narratorAudioSource->setVolume(_sfxVolume);
    _videoAudioVolume = _musicVolume;
    VideoAudioSource = AddSource(gameObject());
    VideoAudioSource->setVolume(_videoAudioVolume);
    Engine::Object::DontDestroyOnLoad(gameObject());
    PostAwake.Invoke();
}

void AudioManager::OnDestroy() {
    if (!m_IsInert) TearDown();
    SingletonComponent<AudioManager>::OnDestroy();
}

// The order matters: listeners of PreDestroy still find the sources in place, the routines stop
// before the references they use are cleared, and isDestroyed is set before PostDestroy, whose
// listeners therefore get null from Instance.
void AudioManager::TearDown() {
    PreDestroy.Invoke();
    StopVOSFX(false);
    StopAllCoroutines();
    StopAllLoopingSFXRoutines();
    m_NamedRoutines.clear();
    _vosfxUpdate.reset();
    // The sources go with the object: the sounds are stopped, not destroyed one by one.
    for (auto& [tag, sound] : LoopingSFXs) sound->Kill();
    AudioManagerStatics().isDestroyed = true;
    Clear();
    SFXAudioSourceList.clear();
    VideoAudioSource = nullptr;
    _narratorAudioSource = nullptr;
    _uisfxAudioSource = nullptr;
    _vosfxAudioSource = nullptr;
    _musicStatusChanged.Clear();
    _sfxStatusChanged.Clear();
    MusicAudioSource1 = nullptr;
    MusicAudioSource2 = nullptr;
    UIMusicAudioSource = nullptr;
    LoopingSFXs.clear();
    _fadingSfXs.clear();
    PostDestroy.Invoke();
}

void AudioManager::OnApplicationQuit() {
    if (m_IsInert) return;
    AudioManagerStatics().isDestroyed = true;
    Clear();
    RemoveAllLoopingSFX();
}

// _isHandlingApplicationPause records that the focus loss did the pausing. If the game was already
// paused through PauseManager, the flag is not set and the return of the focus resumes nothing, so
// the game's own pause holds. ApplicationFocusChanged is raised either way.
void AudioManager::OnApplicationFocus(bool focused) {
    if (m_IsInert || !ShouldHandleFocusChange) return;
    // Headless there is no main display that could be split: the check always passes.
    if (focused) {
        if (_isHandlingApplicationPause) {
            _isHandlingApplicationPause = false;
            ResumeAll();
        }
    } else if (!Pausing::PauseManager::Instance().IsPaused()) {
        _isHandlingApplicationPause = true;
        PauseAll();
    }
    ApplicationFocusChanged.Invoke(focused);
}

// ResumeAll is the counterpart: a group added here needs its resume there, or it stays silent
// after the focus returns.
void AudioManager::PauseAll() {
    PauseAllLoopingSFX();
    PauseMusic();
    PauseSFX();
    PauseUIMusic();
    PauseUISFX();
    PauseVOSFX();
}

void AudioManager::ResumeAll() {
    ResumeAllLoopingSFX();
    PlayMusic();
    ResumeSFX();
    PlayUIMusic();
    ResumeUISFX();
    ResumeVOSFX();
}

void AudioManager::StopAllAudio() {
    StopAllLoopingSFX();
    StopSFX();
    StopMusic(false);
    StopUIMusic(false);
}

void AudioManager::PauseAllSFX(bool aIsPaused) {
    if (aIsPaused) {
        PauseSFX();
        PauseUISFX();
        PauseVOSFX();
    } else {
        ResumeSFX();
        ResumeVOSFX();
        ResumeUISFX();
    }
}

void AudioManager::LogPlay(std::string_view event, const Engine::AudioClip* clip) const {
    if (!Debugging::BuildInfo::IsDevelopmentBuild() || clip == nullptr) return;
    Debugging::Detamsel::Log(kAudioPlayLogTag, std::string(event) + ": " + clip->name());
}

// ---- routines ------------------------------------------------------------------------------

void AudioManager::StartNamedRoutine(std::string_view name, Engine::Routine routine) {
    // Several routines may run under one name. Finished handles are swept out at each start, which
    // keeps the list from growing with every call.
    auto& routines = m_NamedRoutines[std::string(name)];
    std::erase_if(routines, [](const Engine::Coroutine& started) { return !started.IsRunning(); });
    Engine::Coroutine started = StartCoroutine(std::move(routine));
    if (started.IsRunning()) routines.push_back(std::move(started));
}

void AudioManager::StopNamedRoutines(std::string_view name) {
    auto it = m_NamedRoutines.find(name);
    if (it == m_NamedRoutines.end()) return;
    // The list leaves the map before the first routine is stopped, so the loop does not depend on
    // the map even if stopping a routine changes it.
    std::vector<Engine::Coroutine> routines = std::move(it->second);
    m_NamedRoutines.erase(it);
    for (const Engine::Coroutine& routine : routines) StopCoroutine(routine);
}

// A positive Duration is fixed for the fade; otherwise _fadeTime is read anew at each call. The
// fade loops call this every frame, so a changed fade time takes effect in the middle of a music
// fade.
float AudioManager::FadeDurationOf(const AudioFadeParams& params) const {
    return params.Duration > 0.0f ? params.Duration : _fadeTime;
}

// A slot holds one fade: the one running there is stopped first, since two would set volumes
// against each other. The parameters stay in the slot so that PlayMusic can ask which source is
// fading out.
void AudioManager::StartFade(eFadeSlot slot, bool fadeIn, const AudioFadeParams& params) {
    FadeSlot& held = Slot(slot);
    if (held.Routine) StopCoroutine(held.Routine);
    held.Params = params;
    held.Routine = StartCoroutine(fadeIn ? FadeIn(params) : FadeOut(params));
}

// The parameters are taken by value because the routine outlives the call. The source may be
// destroyed between frames, so the steps after the start go through params.Source, tested again
// each time, and not through the raw pointer.
Engine::Routine AudioManager::FadeIn(AudioFadeParams params) {
    Engine::AudioSource* source = params.Source.get();
    if (source == nullptr || source->clip() == nullptr) co_return;
    if (params.StopOnEnd) {
        source->PlayOneShot(source->clip());
        LogPlay("PlayOneShot", source->clip().get());
    } else {
        source->Play();
        LogPlay("Play", source->clip().get());
    }
    float timer = 0.0f;
    for (;;) {
        timer += Engine::Time::deltaTime();
        const float duration = FadeDurationOf(params);
        // The volume moves in a straight line: from 0.2 to 0.8 over 2 seconds, at 0.5 seconds it
        // is 0.2 + 0.25 x 0.6 = 0.35. The loop leaves without setting the last value, so the end
        // volume is set after it.
        if (!(timer < duration) || !params.Source) break;
        params.Source->setVolume(params.InitialVolume +
                                 std::clamp(timer / duration, 0.0f, 1.0f) * (params.EndVolume - params.InitialVolume));
        co_await Engine::NextFrame{};
    }
    if (params.Source) params.Source->setVolume(params.EndVolume);
    if (!params.Tag.empty()) RemoveLoopingSFXRoutine(params.Tag);
}

namespace {

// Keeps a tag in the manager's list of running fade-outs for as long as the
// fade-out routine lives, also when the routine is stopped part-way.
class FadingTagMark {
public:
    FadingTagMark(Engine::Ref<AudioManager> manager, std::vector<std::string>* tags, std::string tag)
        : m_Manager(std::move(manager)), m_Tags(tags), m_Tag(std::move(tag)) {
        m_Tags->push_back(m_Tag);
    }
    ~FadingTagMark() {
        // The list is a member of the manager: once the manager has gone, the pointer must not be
        // followed.
        if (!m_Manager) return;
        auto it = std::find(m_Tags->begin(), m_Tags->end(), m_Tag);
        if (it != m_Tags->end()) m_Tags->erase(it);
    }
    FadingTagMark(const FadingTagMark&) = delete;
    FadingTagMark& operator=(const FadingTagMark&) = delete;

private:
    Engine::Ref<AudioManager> m_Manager;
    std::vector<std::string>* m_Tags;
    std::string m_Tag;
};

}  // namespace

// Mirrors FadeIn, but ends by stopping the source and dropping its clip, or by pausing it so that
// it can go on later. A source without a clip is left as it is, and no tag is marked.
Engine::Routine AudioManager::FadeOut(AudioFadeParams params) {
    Engine::AudioSource* source = params.Source.get();
    if (source == nullptr || source->clip() == nullptr) co_return;
    {
        // The enclosing block bounds the mark's life: the tag leaves _fadingSfXs before
        // RemoveLoopingSFXRoutine runs at the end. Music fades enter an empty tag.
        FadingTagMark fading(this, &_fadingSfXs, params.Tag);
        float timer = 0.0f;
        for (;;) {
            timer += Engine::Time::deltaTime();
            const float duration = FadeDurationOf(params);
            if (!(timer < duration) || !params.Source) break;
            params.Source->setVolume(params.InitialVolume + std::clamp(timer / duration, 0.0f, 1.0f) *
                                                                (params.EndVolume - params.InitialVolume));
            co_await Engine::NextFrame{};
        }
        // Fetched again, since the source may have been destroyed during the waits.
        if (Engine::AudioSource* faded = params.Source.get()) {
            faded->setVolume(params.EndVolume);
            if (params.StopOnEnd) {
                faded->Stop();
                faded->setClip(nullptr);
                if (!params.Tag.empty()) RemoveLoopingSFX(params.Tag);
            } else {
                faded->Pause();
            }
        }
    }
    if (!params.Tag.empty()) RemoveLoopingSFXRoutine(params.Tag);
}

// ---- music ------------------------------------------------------------------------------------

std::shared_ptr<Engine::AudioClip> AudioManager::LoadClip(std::string_view path) {
    if (path.empty() || !Engine::Resources::Exists(path)) return nullptr;
    return Engine::Resources::Load<Engine::AudioClip>(path);
}

// The folder is tried first and joined without a separator, so it has to bring its own: with the
// folder "Music/" the path "Boss" is looked for as "Music/Boss", then as "Boss".
std::shared_ptr<Engine::AudioClip> AudioManager::FindClip(std::string_view path, std::string_view defaultPath) {
    if (path.empty()) return nullptr;
    if (auto clip = LoadClip(std::string(defaultPath) + std::string(path))) return clip;
    return LoadClip(path);
}

std::shared_ptr<Engine::AudioClip> AudioManager::FindMusic(std::string_view path) const {
    return FindClip(path, DefaultMusicPath);
}

void AudioManager::PlayMusic() {
    // Both sources: a source paused part-way does not count as playing, so
    // either of them may hold the music that was paused.
    if (Engine::AudioSource* source = MusicAudioSource1.get()) source->UnPause();
    if (Engine::AudioSource* source = MusicAudioSource2.get()) source->UnPause();
    if (Engine::AudioSource* video = VideoAudioSource.get()) video->UnPause();
    MusicPaused = false;
}

void AudioManager::PlayMusic(std::string_view path, bool crossFade) { PlayMusic(path, crossFade, _musicVolume); }
void AudioManager::PlayMusic(std::string_view path, float volume) { PlayMusic(path, true, volume); }
void AudioManager::PlayMusic(std::string_view path, bool crossFade, float volume) {
    PlayMusic(FindMusic(path), crossFade, volume, false, 0);
}
void AudioManager::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade) {
    PlayMusic(clip, crossFade, _musicVolume, false, 0);
}
void AudioManager::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    PlayMusic(clip, true, volume, false, 0);
}

// The other overloads that take a path or clip end here. Without a crossfade, or while music is
// paused or muted, the clip goes straight into music1 and music2 is emptied; otherwise one source
// fades out while the other fades in.
void AudioManager::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade, float volume,
                             bool playOneShot, int timeSamples) {
    if (clip == nullptr || m_IsInert) return;
    // Taken before the custom volume is overwritten: it is the level the outgoing music fades down
    // from.
    const float previousVolume = _isPlayingCustomMusicVolume ? _customMusicVolume : _musicVolume;
    _isPlayingCustomMusicVolume = false;
    // denorm_min is the smallest positive float, so practically any difference from _musicVolume
    // counts as a custom volume. MuteMusic returns to that volume on unmuting.
    if (std::abs(volume - _musicVolume) > std::numeric_limits<float>::denorm_min()) {
        _isPlayingCustomMusicVolume = true;
        _customMusicVolume = volume;
    }
    Engine::AudioSource* music1 = MusicAudioSource1.get();
    Engine::AudioSource* music2 = MusicAudioSource2.get();
    if (music1 == nullptr || music2 == nullptr) return;

    // Asking for music that is already playing leaves the sources alone, so calls may be repeated.
    // The exception is a clip now fading out: it would soon be gone, so it is started anew.
    const bool alreadyPlaying =
        (music1->isPlaying() && music1->clip() == clip) || (music2->isPlaying() && music2->clip() == clip);
    if (alreadyPlaying) {
        const FadeSlot& fadeOut = Slot(eFadeSlot::MusicFadeOut);
        const Engine::AudioSource* fading = fadeOut.Params.Source.get();
        if (!fadeOut.Routine || fading == nullptr || fading->clip() != clip) return;
    }

    if (!crossFade || MusicPaused || IsMusicMuted) {
        // A muted source keeps the 0 that MuteMusic gave it; the volume remembered above is
        // applied on unmuting.
        if (!IsMusicMuted) music1->setVolume(volume);
        music1->Stop();
        music1->setClip(clip);
        if (!MusicPaused) {
            if (playOneShot) {
                music1->PlayOneShot(clip);
                LogPlay("PlayOneShot", clip.get());
            } else {
                music1->setTimeSamples(timeSamples);
                music1->Play();
                LogPlay("Play", clip.get());
            }
        }
        music2->Stop();
        music2->setClip(nullptr);
        return;
    }

    // The idle source takes the new clip: with music1 alone playing that is music2, in the other
    // cases music1, also when both play in the middle of a crossfade.
    Engine::AudioSource* newSource = (music1->isPlaying() && !music2->isPlaying()) ? music2 : music1;
    Engine::AudioSource* oldSource = (music1->isPlaying() && !music2->isPlaying()) ? music1 : music2;
    newSource->setClip(clip);
    newSource->setTimeSamples(timeSamples);
    // The old source is stopped and emptied at the end of its fade. With nothing playing there is
    // nothing to fade, and a leftover clip is dropped so that checks by clip name do not find it.
    if (music1->isPlaying() || music2->isPlaying()) {
        StartFade(eFadeSlot::MusicFadeOut, false, {{}, oldSource, previousVolume, 0.0f, true});
    } else {
        oldSource->setClip(nullptr);
    }
    StartFade(eFadeSlot::MusicFadeIn, true, {{}, newSource, 0.0f, volume, playOneShot});
}

void AudioManager::PlayMusicAtTime(std::string_view path, float time) {
    std::shared_ptr<Engine::AudioClip> clip = FindMusic(path);
    if (clip == nullptr) return;
    // The start is given in samples: at 44100 samples a second, 1.5 seconds gives 66150. The
    // crossfade is off, so the clip goes directly into music1.
    PlayMusic(clip, false, BackgroundMusicVolume, false, static_cast<int>(clip->frequency() * time));
}

void AudioManager::PlayMusicInSync(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade) {
    // The position has to be read before PlayMusic, which may stop the sources or exchange their
    // clips. With both playing, music1's position counts.
    float position = 0.0f;
    if (MusicAudioSource1 && MusicAudioSource1->isPlaying())
        position = MusicAudioSource1->time();
    else if (MusicAudioSource2 && MusicAudioSource2->isPlaying())
        position = MusicAudioSource2->time();
    PlayMusic(clip, crossFade, _musicVolume, false, 0);
    // Applied to both sources, since either may have received the clip. A clip shorter than the
    // position is not moved: at 12 seconds, one of 10 seconds keeps its own place.
    for (Engine::AudioSource* source : {MusicAudioSource1.get(), MusicAudioSource2.get()})
        if (source != nullptr && source->clip() != nullptr && source->clip()->length() >= position)
            source->setTime(position);
}

void AudioManager::StopMusic(bool fadeOut) {
    Engine::AudioSource* music1 = MusicAudioSource1.get();
    Engine::AudioSource* music2 = MusicAudioSource2.get();
    if (music1 == nullptr || music2 == nullptr) return;
    if (!fadeOut || IsMusicMuted) {
        for (Engine::AudioSource* source : {music1, music2}) {
            source->Stop();
            source->setClip(nullptr);
        }
        if (Engine::AudioSource* video = VideoAudioSource.get()) {
            video->Stop();
            video->setClip(nullptr);
        }
        // A fade left running would go on setting the volume of a source that has been stopped and
        // may be in use again.
        for (eFadeSlot slot : {eFadeSlot::MusicFadeIn, eFadeSlot::MusicFadeOut})
            if (Slot(slot).Routine) StopCoroutine(Slot(slot).Routine);
        return;
    }
    // One source is faded and the other loses its clip at once. In the middle of a crossfade, with
    // both playing, music2 is the one kept. The fade starts from the source's current volume,
    // which avoids a jump when an earlier fade had not finished.
    const bool keepFirst = music1->isPlaying() && !music2->isPlaying();
    Engine::AudioSource* kept = keepFirst ? music1 : music2;
    (keepFirst ? music2 : music1)->setClip(nullptr);
    if (IsPlayingMusic()) StartFade(eFadeSlot::MusicFadeOut, false, {{}, kept, kept->volume(), 0.0f, true});
}

void AudioManager::PauseMusic() {
    Engine::AudioSource* playing = PlayingMusicAudioSource();
    if (playing != nullptr && playing->clip() != nullptr) playing->Pause();
    // Set even when no music plays: PlayMusic with a clip then puts it into music1 without
    // starting it, and crossfades are skipped.
    MusicPaused = true;
}

void AudioManager::SetMusicAsLooping(bool loop) {
    if (MusicAudioSource1) MusicAudioSource1->setLoop(loop);
    if (MusicAudioSource2) MusicAudioSource2->setLoop(loop);
}

void AudioManager::FadeMusicVolume(float initialVolume, float fadeVolume) {
    if (IsMusicMuted) return;
    StartFade(eFadeSlot::MusicFadeIn, true, {{}, PlayingMusicAudioSource(), initialVolume, fadeVolume, false});
}

// Changes the source now in use and leaves the stored settings alone. The mute test also holds
// back the ducking ramps, which come through here.
void AudioManager::SetMusicVolume(float volume) {
    if (IsMusicMuted) return;
    if (Engine::AudioSource* playing = PlayingMusicAudioSource()) playing->setVolume(volume);
}

// The volumes are applied even if the state is unchanged, but listeners are told of real changes
// only. Unmuting goes back to the custom volume if the last music was started with one.
void AudioManager::MuteMusic(bool mute) {
    const bool wasMuted = IsMusicMuted;
    IsMusicMuted = mute;
    const float volume = mute ? 0.0f : (_isPlayingCustomMusicVolume ? _customMusicVolume : _musicVolume);
    for (Engine::AudioSource* source :
         {MusicAudioSource1.get(), MusicAudioSource2.get(), UIMusicAudioSource.get(), VideoAudioSource.get()})
        if (source != nullptr) source->setVolume(volume);
    if (wasMuted != mute) _musicStatusChanged.Invoke(mute);
}

// music2 counts only while it plays; otherwise music1 is returned, playing or not, so a result
// does not prove that music is heard.
Engine::AudioSource* AudioManager::PlayingMusicAudioSource() const {
    if (MusicAudioSource2 && MusicAudioSource2->isPlaying()) return MusicAudioSource2.get();
    return MusicAudioSource1.get();
}

std::shared_ptr<Engine::AudioClip> AudioManager::PlayingMusicClip() const {
    Engine::AudioSource* playing = PlayingMusicAudioSource();
    return playing ? playing->clip() : nullptr;
}

std::string AudioManager::PlayingMusicClipName() const {
    std::shared_ptr<Engine::AudioClip> clip = PlayingMusicClip();
    return clip ? clip->name() : std::string();
}

bool AudioManager::IsPlayingMusic() const {
    return (MusicAudioSource1 && MusicAudioSource1->isPlaying()) ||
           (MusicAudioSource2 && MusicAudioSource2->isPlaying());
}

// ---- music by name ------------------------------------------------------------------------------

void AudioManager::PlayBackgroundMusic(std::string_view aMusicName) { PlayBackgroundMusic(aMusicName, 1.0f, 0.0f); }

void AudioManager::PlayBackgroundMusic(std::string_view aMusicName, std::string_view aVolumeAdjustmentPercentage) {
    // Text that is no number plays nothing, rather than falling back to the full volume.
    const std::optional<float> percentage = ParseFloat(aVolumeAdjustmentPercentage);
    if (!percentage) {
        Debugging::Detamsel::LogWarningFormat(kAudioManagerLogTag, "The volume \"{0}\" of the music {1} is no number.",
                                              aVolumeAdjustmentPercentage, aMusicName);
        return;
    }
    PlayBackgroundMusic(aMusicName, 1.0f, *percentage);
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName, float aVolume, float aVolumeAdjustmentPercentage) {
    // Music held by either source is left alone, also when it is paused; the comparison is by clip
    // name.
    if (AudioClipNamed(MusicAudioSource1.get(), musicName) || AudioClipNamed(MusicAudioSource2.get(), musicName))
        return;
    // The percentage is a fraction: 0.5 halves aVolume, while 0, negative values and values above
    // 1, such as 50, leave it unchanged.
    const float p = aVolumeAdjustmentPercentage;
    const float volume = (p > 0.0f && p <= 1.0f) ? aVolume * p : aVolume;
    PlayMusic(musicName, true, volume);
}

// Starts the music when a source holds some other clip; with both sources empty nothing is
// started. One replacement is enough, hence the return after it.
void AudioManager::ResetBackgroundMusic(std::string_view musicName) {
    for (const Engine::AudioSource* source : {MusicAudioSource1.get(), MusicAudioSource2.get()}) {
        if (source != nullptr && source->clip() != nullptr && source->clip()->name() != musicName) {
            PlayMusic(musicName, true, 1.0f);
            return;
        }
    }
}

void AudioManager::PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop) {
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, 1.0f, 1.0f);
}

void AudioManager::PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                          std::string_view volumeMusicOnceStr, std::string_view volumeMusicLoopStr) {
    const std::optional<float> once = ParseFloat(volumeMusicOnceStr);
    const std::optional<float> loop = ParseFloat(volumeMusicLoopStr);
    if (!once || !loop) {
        Debugging::Detamsel::LogWarningFormat(kAudioManagerLogTag, "The volumes \"{0}\" and \"{1}\" are no numbers.",
                                              volumeMusicOnceStr, volumeMusicLoopStr);
        return;
    }
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, *once, *loop);
}

void AudioManager::PlayTwoBackgroundMusicPercentAdjust(std::string_view aMusicPlayOnce, std::string_view aMusicPlayLoop,
                                                       std::string_view aPercentVolumeMusicOnceStr,
                                                       std::string_view aPercentVolumeMusicLoopStr) {
    // Here an empty text stands for the full volume 1.0, and other text is used as the volume
    // itself: "0.5" plays at 0.5.
    const std::optional<float> once =
        aPercentVolumeMusicOnceStr.empty() ? std::optional<float>(1.0f) : ParseFloat(aPercentVolumeMusicOnceStr);
    const std::optional<float> loop =
        aPercentVolumeMusicLoopStr.empty() ? std::optional<float>(1.0f) : ParseFloat(aPercentVolumeMusicLoopStr);
    if (!once || !loop) {
        Debugging::Detamsel::LogWarningFormat(kAudioManagerLogTag, "The volumes \"{0}\" and \"{1}\" are no numbers.",
                                              aPercentVolumeMusicOnceStr, aPercentVolumeMusicLoopStr);
        return;
    }
    StartTwoBackgroundMusic(aMusicPlayOnce, aMusicPlayLoop, *once, *loop);
}

// Both kinds of routine are stopped first; an earlier pair still waiting for its first piece to
// end would otherwise start its second over the new music. The names are copied to strings because
// the routine can outlive the views.
void AudioManager::StartTwoBackgroundMusic(std::string_view once, std::string_view loop, float onceVolume,
                                           float loopVolume) {
    StopNamedRoutines("PlayBackgroundMusicOnceRoutine");
    StopNamedRoutines("PlayTwoBackgroundMusicRoutine");
    StartNamedRoutine("PlayTwoBackgroundMusicRoutine",
                      PlayTwoBackgroundMusicRoutine(std::string(once), std::string(loop), onceVolume, loopVolume));
}

// If the first clip is missing, the second is not played either. Neither this routine nor
// PlayMusic sets the sources to loop; that is done by SetMusicAsLooping.
Engine::Routine AudioManager::PlayTwoBackgroundMusicRoutine(std::string once, std::string loop, float onceVolume,
                                                            float loopVolume) {
    std::shared_ptr<Engine::AudioClip> onceClip = FindMusic(once);
    if (onceClip == nullptr) co_return;
    PlayMusic(onceClip, true, onceVolume, true, 0);
    co_await Engine::WaitForSeconds{onceClip->length()};
    // Looks at what is there after the wait, since the music may have changed meanwhile. If both
    // sources are empty, the second piece is not forced on; if the source found holds it already,
    // it is left as it is.
    Engine::AudioSource* holder = nullptr;
    if (MusicAudioSource1 && MusicAudioSource1->clip())
        holder = MusicAudioSource1.get();
    else if (MusicAudioSource2 && MusicAudioSource2->clip())
        holder = MusicAudioSource2.get();
    if (holder == nullptr || holder->clip()->name() == loop) co_return;
    // Stopped first, so that the finished piece does not enter the crossfade as the outgoing
    // music.
    holder->Stop();
    PlayMusic(loop, true, loopVolume);
}

void AudioManager::PlayBackgroundMusicOnce(std::string_view musicPlayOnce) {
    StopNamedRoutines("PlayTwoBackgroundMusicRoutine");
    StopNamedRoutines("PlayBackgroundMusicOnceRoutine");
    StartNamedRoutine("PlayBackgroundMusicOnceRoutine", PlayBackgroundMusicOnceRoutine(std::string(musicPlayOnce)));
}

Engine::Routine AudioManager::PlayBackgroundMusicOnceRoutine(std::string once) {
    // Looks in the default music folder alone, unlike FindMusic; a missing clip is null and
    // PlayMusic returns on it. Nothing is awaited, so the routine ends in the step it starts in.
    PlayMusic(LoadClip(std::string(DefaultMusicPath) + once), true, 1.0f, true, 0);
    co_return;
}

// ---- UI music and video sound -------------------------------------------------------------------

void AudioManager::PlayUIMusic() {
    Engine::AudioSource* source = UIMusicAudioSource.get();
    // Starts the clip the source still holds, which is how ResumeAll brings the UI music back.
    // After StopUIMusic has cleared the clip nothing happens.
    if (source != nullptr && source->clip() != nullptr && !source->isPlaying()) source->Play();
}

void AudioManager::PlayUIMusic(std::string_view path, bool fadeIn) { PlayUIMusic(FindMusic(path), fadeIn); }

void AudioManager::PlayUIMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool fadeIn) {
    Engine::AudioSource* source = UIMusicAudioSource.get();
    if (clip == nullptr || source == nullptr) return;
    // Clips are compared by name, so another clip object of the same name does not replace the one
    // in place.
    if (source->clip() == nullptr || source->clip()->name() != clip->name()) {
        source->setClip(clip);
        if (fadeIn && !IsMusicMuted) {
            // The fade starts the source itself. While muted it is skipped, because it would raise
            // the volume from 0 to UIMusicVolume.
            StartFade(eFadeSlot::UIMusicFadeIn, true, {{}, source, 0.0f, UIMusicVolume, false});
            return;
        }
        source->Play();
        LogPlay("Play", clip.get());
        return;
    }
    if (!source->isPlaying()) {
        source->Play();
        LogPlay("Play", clip.get());
    }
}

void AudioManager::SetUIMusicVolume(float volume) {
    if (!IsMusicMuted && UIMusicAudioSource) UIMusicAudioSource->setVolume(volume);
}

void AudioManager::PauseUIMusic() {
    if (UIMusicAudioSource) UIMusicAudioSource->Pause();
}

void AudioManager::StopUIMusic(bool fadeOut) {
    if (fadeOut) {
        StopNamedRoutines("StopUIMusicFadeOutRoutine");
        StartNamedRoutine("StopUIMusicFadeOutRoutine", StopUIMusicFadeOutRoutine());
        return;
    }
    if (Engine::AudioSource* source = UIMusicAudioSource.get()) {
        source->Stop();
        source->setClip(nullptr);
    }
}

Engine::Routine AudioManager::StopUIMusicFadeOutRoutine() {
    Engine::AudioSource* source = UIMusicAudioSource.get();
    if (source == nullptr) co_return;
    StartFade(eFadeSlot::UIMusicFadeOut, false, {{}, source, source->volume(), 0.0f, true});
    // The handle is copied, since a later fade may take over the slot. Waiting for it keeps this
    // named routine alive as long as the fade. A fade that ended at once, for want of a clip, is
    // not waited for.
    const Engine::Coroutine fade = Slot(eFadeSlot::UIMusicFadeOut).Routine;
    if (fade.IsRunning()) co_await fade;
}

void AudioManager::PlayVideoSource(const std::shared_ptr<Engine::AudioClip>& clip, bool looping) {
    Engine::AudioSource* video = VideoAudioSource.get();
    if (video == nullptr) return;
    video->setClip(clip);
    video->setLoop(looping);
    // Rewinds, so that the sound starts from the beginning even if the source held the same clip
    // part-way.
    video->setTime(0.0f);
    video->Play();
    LogPlay("Play", clip.get());
}

void AudioManager::StopVideoSource() {
    if (VideoAudioSource) VideoAudioSource->Stop();
}

void AudioManager::PauseVideoSource() {
    if (VideoAudioSource && VideoAudioSource->isPlaying()) VideoAudioSource->Pause();
}

void AudioManager::ResumeVideoSource() {
    if (VideoAudioSource && !VideoAudioSource->isPlaying()) VideoAudioSource->UnPause();
}

// ---- volumes, ducking, filters --------------------------------------------------------------------

void AudioManager::SetMusicVolumeSetting(float value) {
    // Written as a negated range so that NaN is refused too. Values outside 0 to 1 are ignored,
    // not clamped: 1.2 leaves the old setting. The sources are not touched here; ResetVolume
    // applies the setting to the music sources.
    if (!(value >= 0.0f && value <= 1.0f)) return;
    _musicVolume = value;
    _videoAudioVolume = value;
}

void AudioManager::SetSFXVolume(float value) {
    if (value >= 0.0f && value <= 1.0f) _sfxVolume = value;
}

void AudioManager::SetVOSFXVolume(float value) {
    // Clamped, unlike the music and effects volumes: 1.2 becomes 1. NaN is tested apart, because
    // clamp would let it through.
    if (!std::isnan(value)) _vosfxVolume = std::clamp(value, 0.0f, 1.0f);
}

void AudioManager::SetFadeTime(float value) {
    // Zero, negative and NaN values are refused. Music fades already running take the new time on
    // their next frame.
    if (value > 0.0f) _fadeTime = value;
}

// Muted music and effects are skipped, so a reset does not make them heard again. The UI music
// returns to 1.0, the volume SetUp gave it.
void AudioManager::ResetVolume() {
    if (!IsMusicMuted) {
        if (MusicAudioSource1) MusicAudioSource1->setVolume(_musicVolume);
        if (MusicAudioSource2) MusicAudioSource2->setVolume(_musicVolume);
        if (UIMusicAudioSource) UIMusicAudioSource->setVolume(1.0f);
    }
    if (!IsSFXMuted) {
        if (_vosfxAudioSource) _vosfxAudioSource->setVolume(_vosfxVolume);
        if (_uisfxAudioSource) _uisfxAudioSource->setVolume(_sfxVolume);
        for (const auto& source : SFXAudioSourceList)
            if (source) source->setVolume(_sfxVolume);
    }
    if (_narratorAudioSource) _narratorAudioSource->setVolume(_sfxVolume);
    _videoAudioVolume = _musicVolume;
}

// Derives the ramps so that the whole ducking fits the interval: from 1.0 down to 0.4 at 1.2 per
// second is a ramp of 0.5 seconds, and an interval of 3 seconds leaves 3 - 2 x 0.5 = 2 seconds at
// the low volume.
void AudioManager::DuckMusic(float duckedVolume, float duckingInterval, float volumeChangePerSecond) {
    DuckMusicParams params;
    // A ducking started while one runs comes back to where the first one started.
    if (_sDuckingActive) {
        params.InitialVolume = _sDuckingParams.InitialVolume;
    } else if (const Engine::AudioSource* playing = PlayingMusicAudioSource()) {
        params.InitialVolume = playing->volume();
    }
    params.DuckedVolume = duckedVolume;
    params.VolumeChangePerSecond = volumeChangePerSecond;
    // No speed, or one that gives no finite ramp, changes the volume at once.
    const float transition =
        volumeChangePerSecond != 0.0f ? (params.InitialVolume - duckedVolume) / volumeChangePerSecond : 0.0f;
    params.TransitionTime = std::isfinite(transition) ? transition : 0.0f;
    params.DuckedTime = duckingInterval - 2.0f * params.TransitionTime;
    // Comes after the start volume was read and before the new parameters are stored, because it
    // resets _sDuckingActive and restores the volume from the old parameters.
    CancelMusicDuckingRoutine();
    _sDuckingParams = params;
    StartNamedRoutine("DuckMusicRoutine", DuckMusicRoutine(params));
}

Engine::Routine AudioManager::DuckMusicRoutine(DuckMusicParams params) {
    _sDuckingActive = true;
    const float ramp = params.TransitionTime;
    // A ramp of 0 counts as finished, which also avoids dividing by it.
    auto ratio = [ramp](float elapsed) { return ramp > 0.0f ? std::clamp(elapsed / ramp, 0.0f, 1.0f) : 1.0f; };
    float t = 0.0f;
    for (;;) {
        t += Engine::Time::deltaTime();
        if (!(t < ramp)) break;
        SetMusicVolume(params.InitialVolume + ratio(t) * (params.DuckedVolume - params.InitialVolume));
        co_await Engine::NextFrame{};
    }
    SetMusicVolume(params.DuckedVolume);
    // The hold is added by hand, because no frame times are summed during the wait.
    t += params.DuckedTime;
    co_await Engine::WaitForSeconds{params.DuckedTime};
    // Rises once the hold is over. With a ramp of 0.5 and a hold of 2 seconds, at t = 2.75 the
    // ratio is (2.75 - 2 - 0.5) / 0.5 = 0.5, halfway from 0.4 to 1.0, that is 0.7; the loop ends
    // at t = 3.
    for (;;) {
        t += Engine::Time::deltaTime();
        if (!(t < params.DuckedTime + 2.0f * ramp)) break;
        SetMusicVolume(params.DuckedVolume +
                       ratio(t - params.DuckedTime - ramp) * (params.InitialVolume - params.DuckedVolume));
        co_await Engine::NextFrame{};
    }
    SetMusicVolume(params.InitialVolume);
    _sDuckingActive = false;
}

// Restores the volume itself, because a stopped routine does not reach its rising ramp. Without a
// running ducking it leaves the volume alone.
void AudioManager::CancelMusicDuckingRoutine() {
    if (!_sDuckingActive) return;
    SetMusicVolume(_sDuckingParams.InitialVolume);
    StopNamedRoutines("DuckMusicRoutine");
    _sDuckingActive = false;
}

void AudioManager::PlaySFXWithMusicDucking(const std::shared_ptr<Engine::AudioClip>& clip, float duckedVolume,
                                           float volumeChangePerSecond) {
    if (clip == nullptr) {
        Debugging::Detamsel::LogWarning(kAudioManagerLogTag, "Requested to play null clip!");
        return;
    }
    // The clip's length is the ducking interval, so the music is back at its volume about when the
    // sound ends.
    DuckMusic(duckedVolume, clip->length(), volumeChangePerSecond);
    PlaySFX(clip, 0.0f, _sfxVolume);
}

namespace {

// Values out of range are pulled to the limits: a cutoff of 30000 becomes 22000, a resonance of
// 0.5 becomes 1.
void EnableAudioManagerFilter(Engine::AudioLowPassFilter* filter, float cutoffFrequency, float lowpassResonanceQ) {
    if (filter == nullptr) return;
    filter->setEnabled(true);
    filter->setCutoffFrequency(std::clamp(cutoffFrequency, 0.0f, 22000.0f));
    filter->setLowpassResonanceQ(std::clamp(lowpassResonanceQ, 1.0f, 10.0f));
}

}  // namespace

// Both filters get the same settings, so the filtering carries over when a crossfade moves the
// music to the other source.
void AudioManager::EnableMusicLowPassFilter(float cutoffFrequency, float lowpassResonanceQ) {
    EnableAudioManagerFilter(_musicLowPassFilter1.get(), cutoffFrequency, lowpassResonanceQ);
    EnableAudioManagerFilter(_musicLowPassFilter2.get(), cutoffFrequency, lowpassResonanceQ);
}

void AudioManager::DisableMusicLowPassFilter() {
    if (_musicLowPassFilter1) _musicLowPassFilter1->setEnabled(false);
    if (_musicLowPassFilter2) _musicLowPassFilter2->setEnabled(false);
}

void AudioManager::EnableUIMusicLowPassFilter(float cutoffFrequency, float lowpassResonanceQ) {
    EnableAudioManagerFilter(_uiMusicLowPassFilter.get(), cutoffFrequency, lowpassResonanceQ);
}

void AudioManager::DisableUIMusicLowPassFilter() {
    if (_uiMusicLowPassFilter) _uiMusicLowPassFilter->setEnabled(false);
}

// Counts a source paused part-way as playing: one held at 3 seconds of a 10-second clip gives
// true, one at 0 or exactly at the end gives false. Without a clip, a position other than 0
// counts.
bool AudioManager::IsAudioSourcePlaying(const Engine::AudioSource* source) {
    if (source == nullptr) return false;
    if (source->isPlaying()) return true;
    const float time = source->time();
    return time != 0.0f && (source->clip() == nullptr || time != source->clip()->length());
}

// The empty optional keeps a failed parse apart from a valid 0.
std::optional<float> AudioManager::ParseFloat(std::string_view text) {
    float value = 0.0f;
    if (Extensions::AnyNumberText::TryParseFloat(text, value)) return value;
    return std::nullopt;
}

// ---- clip lookup with locale folders --------------------------------------------------------------

std::vector<std::string> AudioManager::GetFallbackLocaleIdentifiers() {
    // Without a localization service or a chosen locale the list stays empty, and the localized
    // lookups go on to their next path.
    std::vector<std::string> ids;
    std::shared_ptr<Localization::ILocalizationService> service;
    if (!Core::CoreServices::TryGet(service)) return ids;
    const std::optional<Localization::Locale> locale = service->Locale();
    if (!locale) return ids;
    // The localization service's fallback chain, the locale first.
    for (const Localization::Locale& fallback : service->GetFallbacks(*locale))
        if (!fallback.ID.empty()) ids.push_back(fallback.ID);
    return ids;
}

namespace {

// Fills in the first "{0}" only: "VO/{0}/Hello" with "fr" gives "VO/fr/Hello". A path without the
// mark comes back unchanged.
std::string AudioManagerPathFor(std::string_view pathFormat, std::string_view localeId) {
    std::string path(pathFormat);
    const std::size_t at = path.find("{0}");
    if (at != std::string::npos) path.replace(at, 3, localeId);
    return path;
}

}  // namespace

// The first locale with a clip wins, so the order of the fallback list decides.
std::shared_ptr<Engine::AudioClip> AudioManager::LoadLocalizedResource(std::string_view pathFormat) {
    for (const std::string& id : GetFallbackLocaleIdentifiers())
        if (auto clip = LoadClip(AudioManagerPathFor(pathFormat, id))) return clip;
    return nullptr;
}

// One object is tried against the locales in turn until a load succeeds. The result is not null
// even when none does, so FindCatalogVO looks at its Audio instead.
std::shared_ptr<CatalogAudioClip> AudioManager::LoadLocalizedCatalogVO(std::string_view pathFormat) {
    auto clip = std::make_shared<CatalogAudioClip>();
    for (const std::string& id : GetFallbackLocaleIdentifiers())
        if (clip->Load(AudioManagerPathFor(pathFormat, id))) break;
    return clip;
}

// Goes from the special to the general: with the folder "VO/", the path "Hello" and the locale
// "fr" it tries "VO/fr/Hello", then the other fallback locales, then "VO/Hello" and last "Hello".
std::shared_ptr<Engine::AudioClip> AudioManager::FindLocalizedClip(std::string_view path, std::string_view folder,
                                                                   bool isLocalized) {
    if (path.empty()) return nullptr;
    if (isLocalized)
        if (auto clip = LoadLocalizedResource(std::string(folder) + "{0}/" + std::string(path))) return clip;
    if (auto clip = LoadClip(std::string(folder) + std::string(path))) return clip;
    return LoadClip(path);
}

std::shared_ptr<Engine::AudioClip> AudioManager::LoadSFXClip(std::string_view path) { return LoadSFXClip(path, false); }

std::shared_ptr<Engine::AudioClip> AudioManager::LoadSFXClip(std::string_view path, bool isLocalized) {
    return FindLocalizedClip(path, DefaultSFXPath, isLocalized);
}

std::shared_ptr<Engine::AudioClip> AudioManager::FindVO(std::string_view path, bool isLocalized) {
    return FindLocalizedClip(path, DefaultVOPath, isLocalized);
}

std::shared_ptr<CatalogAudioClip> AudioManager::FindCatalogVO(std::string_view path, bool isLocalized) {
    std::shared_ptr<CatalogAudioClip> clip;
    if (isLocalized) {
        clip = LoadLocalizedCatalogVO(std::string(DefaultVOPath) + "{0}/" + std::string(path));
    } else {
        clip = std::make_shared<CatalogAudioClip>();
        clip->Load(std::string(DefaultVOPath) + std::string(path));
    }
    // The bare path is the last resort. The object is returned even if this fails too, so callers
    // have to look at Audio and not at the pointer.
    if (clip->Audio == nullptr) clip->Load(path);
    return clip;
}

}  // namespace Tamsel::Audio
