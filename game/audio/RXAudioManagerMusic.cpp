// The game audio manager's music (race music, the final-lap switch,
// intro-then-loop music on the audio clock), its timed sound triggers, its
// cooldowns and its helpers over the audio manager's effects and tagged
// looping sounds.
#include <string>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/types/routines/StoppableRoutine.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/players/GameSFX.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Sound, "RXNA_Race_FinalLap");
RALLUX_CONTENT_NAMES(Music, "RXNA_Music_Race", "RXNA_Music_Race1_FAST", "RXNA_Music_Race_2", "RXNA_Music_Race2_FAST",
                     "RXNA_Music_Race_3", "RXNA_Music_Race3_FAST", "RXNA_Music_Race_NR_LOOP",
                     "RXNA_Music_Race_NR_START", "RXNA_Music_MT_Start", "RXNA_Music_MT_Loop");

namespace {

constexpr std::string_view kRXAudioManagerLogTag = "RXAudioManager";
// Used both to start the intro and to compute its end, so the two stay in step. With an intro of 8
// s requested at audio time 100, the intro starts at 100.5 and the loop at 108.5.
constexpr double kMusicLoopStartDelay = 0.5;    // seconds from the intro's request to its start
// It must stay longer than a frame: the wait checks once per frame, and the loop has to be
// scheduled while its start still lies ahead.
constexpr double kMusicLoopScheduleLead = 1.0;  // the loop is scheduled once its seam is this close

// Holds what TimeSinceSceneLoaded needs between calls. Until a load has been recorded, loadedAt is
// 0 and the time since the load equals the game time.
struct RXSceneClock {
    float loadedAt = 0.0f;  // game time of the last single scene load
    // Set at the first query, so the scene callback is added once and not on each call.
    bool following = false;
};

// The static inside the lambda registers the reset hook on the first call alone. The hook puts
// back the defaults, following included, so the next TimeSinceSceneLoaded subscribes again.
RXSceneClock& RXSceneClockStatics() {
    static RXSceneClock s_Clock;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.RXAudioManager.SceneClock", [] { s_Clock = RXSceneClock{}; });
        return true;
    }();
    (void)s_HookAdded;
    return s_Clock;
}

void RXSceneLoaded(Engine::Scene /*scene*/, Engine::LoadSceneMode mode) {
    // Additive loads leave the clock alone, because the running scene goes on underneath them.
    if (mode == Engine::LoadSceneMode::Single) RXSceneClockStatics().loadedAt = Engine::Time::time();
}

}  // namespace

// PlayFinalLapMusic keeps a pointer to a row of this table while its timer runs. That works
// because the vector is static and const, so its rows never move; a table built per call would
// leave the pointer dangling.
const std::vector<RXAudioManager::RacingMusicData>& RXAudioManager::RACING_MUSIC_DATAS() {
    static const std::vector<RacingMusicData> s_Table = {
        {"RXNA_Music_Race", "RXNA_Music_Race1_FAST", 1.083853f},
        {"RXNA_Music_Race_2", "RXNA_Music_Race2_FAST", 1.108356f},
        {"RXNA_Music_Race_3", "RXNA_Music_Race3_FAST", 1.120448f},
    };
    return s_Table;
}

// Gives null when there is no audio manager, which MusicLoopRoutine treats like an intro that was
// not found.
std::shared_ptr<Engine::AudioClip> RXAudioManager::GetMusicClip(std::string_view path) {
    return Tamsel::Audio::AudioManager::Instance() ? Tamsel::Audio::AudioManager::Instance()->FindMusic(path) : nullptr;
}

std::shared_ptr<Engine::AudioClip> RXAudioManager::GetSFXClip(std::string_view path) {
    return Tamsel::Audio::AudioManager::LoadSFXClip(path);
}

// Subscribes to scene loads at the first call instead of at startup, so a load that came before
// that call is not counted.
float RXAudioManager::TimeSinceSceneLoaded() {
    RXSceneClock& clock = RXSceneClockStatics();
    if (!clock.following) {
        clock.following = true;
        Engine::SceneManager::sceneLoaded.Add(&RXSceneLoaded);
    }
    return Engine::Time::time() - clock.loadedAt;
}

// ---- race music ----------------------------------------------------------------------------------------

void RXAudioManager::PlayRaceMusic() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    audio->SetMusicAsLooping(true);
    const auto& table = RACING_MUSIC_DATAS();
    // The bounds come from the table's size, so a row added there joins the draw without a change
    // here.
    audio->PlayMusic(table[Audio::GameSFX::ChoiceRange(0, static_cast<int>(table.size()))].m_NormalSpeedClipName, true);
}

// Looks up the playing clip among the normal-speed names, stops it, plays the final-lap sound and
// leaves the fast version to OnLastLapMusicTimerDone. When other music or none is playing, it
// returns before anything is stopped.
void RXAudioManager::PlayFinalLapMusic() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    std::string name;
    int samples = 0;
    // The result can be ignored: on failure the name comes back empty, and no row has an empty
    // name, so the search below finds nothing.
    TryGetCurrentMusicTimeSamples(name, samples);
    m_CurrentRacingMusicData = nullptr;
    for (const RacingMusicData& entry : RACING_MUSIC_DATAS())
        if (entry.m_NormalSpeedClipName == name) {
            m_CurrentRacingMusicData = &entry;
            break;
        }
    if (m_CurrentRacingMusicData == nullptr) return;
    audio->StopMusic(false);
    audio->PlaySFX("RXNA_Race_FinalLap", false, 0.0f, 1.0f);
    m_RaceModeLastLapMusicTimer.SetIsHandlingPauseManager(true);
    // The handler is set before Start, so the timer cannot run out without one.
    m_RaceModeLastLapMusicTimer.OnDone = [this] { OnLastLapMusicTimerDone(); };
    m_RaceModeLastLapMusicTimer.Start();
}

// Second half of the final-lap switch, run when the timer ends. For a race that played
// RXNA_Music_Race_2 it starts RXNA_Music_Race2_FAST, looping.
void RXAudioManager::OnLastLapMusicTimerDone() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    // The manager is fetched again because time has passed since PlayFinalLapMusic, and the
    // pointer taken there may no longer hold.
    if (audio == nullptr || m_CurrentRacingMusicData == nullptr) return;
    audio->SetMusicAsLooping(true);
    audio->PlayMusic(m_CurrentRacingMusicData->m_FastSpeedClipName, false);
}

// Both outputs are reset first, so a caller never reads values left from an earlier call. A
// playing source without a clip still returns true, with an empty name.
bool RXAudioManager::TryGetCurrentMusicTimeSamples(std::string& currentMusicName, int& timeSamples) {
    currentMusicName.clear();
    timeSamples = 0;
    const Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return false;
    // When both sources play at once, as in a crossfade, the first one is reported.
    for (const Engine::AudioSource* source : {audio->MusicAudioSource1.get(), audio->MusicAudioSource2.get()}) {
        if (source == nullptr || !source->isPlaying()) continue;
        currentMusicName = source->clip() ? source->clip()->name() : std::string();
        timeSamples = source->timeSamples();
        return true;
    }
    return false;
}

// ---- intro then loop ---------------------------------------------------------------------------------------

void RXAudioManager::PlayLumadashRaceMusic() {
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) audio->SetMusicAsLooping(true);
    // The first argument is just the key under which the routine is kept. Here it is the loop
    // clip's own name, so StopMusicLoop needs that name to end it.
    PlayMusicLoop("RXNA_Music_Race_NR_LOOP", "RXNA_Music_Race_NR_START", "RXNA_Music_Race_NR_LOOP", true);
}

void RXAudioManager::PlayMTMusic() {
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) audio->SetMusicAsLooping(true);
    // The key differs from both clip names here, so stopping this music takes MT_MUSIC_TAG and not
    // a clip name.
    PlayMusicLoop("MT_MUSIC_TAG", "RXNA_Music_MT_Start", "RXNA_Music_MT_Loop", true);
}

void RXAudioManager::PlayMusicLoop(std::string_view tag, std::string_view intro, std::string_view loop,
                                   bool /*crossfade*/) {
    const Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    for (const Engine::AudioSource* source : {audio->MusicAudioSource1.get(), audio->MusicAudioSource2.get()}) {
        if (source == nullptr || !source->isPlaying() || source->clip() == nullptr) continue;
        // A repeated request while the intro or the loop is heard changes nothing, so the music
        // does not jump back to its start.
        if (source->clip()->name() == intro || source->clip()->name() == loop) return;
    }
    // A request made during an advertisement is dropped, not kept for later; the caller has to ask
    // again.
    if (Advertisement::AdvertisementHelper::IsAdBeingDisplayed()) return;
    // The tag may still have a routine waiting for its seam although other music took over. Left
    // running, it would compete with the new one.
    if (m_MusicRoutines.contains(tag)) StopMusicLoop(tag, false);
    // The names are copied into strings because the routine outlives this call, and the views may
    // not.
    auto routine = Types::Routines::Extensions::StartStoppableRoutine(
        this, MusicLoopRoutine(std::string(tag), std::string(intro), std::string(loop)), true);
    // A routine that has already ended, for example because its intro was not found, is not
    // stored. Its own StopMusicLoop call has run by then, so nothing would take the entry out
    // again.
    if (routine->IsRunning() && !routine->IsStopped()) m_MusicRoutines[std::string(tag)] = std::move(routine);
}

// Plays the intro on one music source, waits frame by frame until its end is near, then schedules
// the loop on the other source at that exact audio time. Each way out goes through StopMusicLoop
// to drop the routine's own entry.
Engine::Routine RXAudioManager::MusicLoopRoutine(std::string tag, std::string intro, std::string loop) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    std::shared_ptr<Engine::AudioClip> introClip = GetMusicClip(intro);
    if (audio == nullptr || introClip == nullptr) {
        StopMusicLoop(tag, false);
        co_return;
    }
    audio->PlayMusic(introClip, false);
    // The intro must play once; looping, it would start over underneath the loop.
    audio->SetMusicAsLooping(false);
    // The name is captured by reference, which holds across the waits because the parameter lives
    // in the coroutine's frame.
    auto holdsIntro = [&intro](const Engine::AudioSource* source) {
        return source != nullptr && source->clip() != nullptr && source->clip()->name() == intro;
    };
    // PlayMusic is not asked which source it used, so both are searched for the intro. The answer
    // also decides which source is free for the loop.
    const bool introOnFirst = holdsIntro(audio->MusicAudioSource1.get());
    Engine::AudioSource* introSource = introOnFirst                                 ? audio->MusicAudioSource1.get()
                                       : holdsIntro(audio->MusicAudioSource2.get()) ? audio->MusicAudioSource2.get()
                                                                                    : nullptr;
    if (introSource != nullptr)
        introSource->SetScheduledStartTime(Engine::AudioSettings::dspTime() + kMusicLoopStartDelay);
    // The seam is the audio time at which the intro ends: now, plus the start delay, plus the
    // clip's length. At time 100 with a clip of 12 s it is 112.5.
    double seam = Engine::AudioSettings::dspTime() + kMusicLoopStartDelay + introClip->length();
    for (;;) {
        // An advertisement holds the intro: the seam moves on with it.
        if (Advertisement::AdvertisementHelper::IsAdBeingDisplayed()) seam += Engine::Time::deltaTime();
        // With the seam at 112.5, the wait goes on at 111.4 (1.1 s left) and ends at 111.6 (0.9 s
        // left). An intro shorter than half a second passes at the first check.
        if (seam - Engine::AudioSettings::dspTime() < kMusicLoopScheduleLead) break;
        co_await Engine::NextFrame{};
    }
    // Many frames may have gone by, so the manager is looked up again instead of trusting the
    // pointer from before the wait.
    audio = Tamsel::Audio::AudioManager::Instance();
    // Other music took over during the intro (a scene's own music): the loop
    // does not follow it.
    if (audio != nullptr && introSource != nullptr && (!introSource->isPlaying() || !holdsIntro(introSource))) {
        StopMusicLoop(tag, false);
        co_return;
    }
    if (audio != nullptr) {
        // The other music source: the second when the first holds the intro, the first when only the second does.
        Engine::AudioSource* loopSource = introOnFirst             ? audio->MusicAudioSource2.get()
                                          : introSource != nullptr ? audio->MusicAudioSource1.get()
                                                                   : nullptr;
        if (loopSource != nullptr) {
            // Loop flag and clip have to be in place before PlayScheduled, which starts whatever
            // clip the source holds.
            loopSource->setLoop(true);
            loopSource->setClip(GetMusicClip(loop));
            // Starting on the audio clock makes the join independent of frame times; a plain play
            // call from a frame would leave a gap or an overlap.
            loopSource->PlayScheduled(seam);
            // While music is muted the volume stays as it is, so the loop does not break the mute.
            if (!audio->IsMusicMuted) loopSource->setVolume(audio->MusicVolume());
        }
    }
    // Passing false matters here: true would stop the intro and the loop that was just scheduled.
    StopMusicLoop(tag, false);
}

void RXAudioManager::StopMusicLoop(std::string_view tag, bool stopMusic) {
    if (auto it = m_MusicRoutines.find(tag); it != m_MusicRoutines.end()) {
        // The routine is moved out and its entry erased before Stop, so a nested call for the same
        // tag finds nothing. The local pointer keeps the routine alive until Stop returns.
        std::shared_ptr<Types::Routines::StoppableRoutine> routine = std::move(it->second);
        m_MusicRoutines.erase(it);
        if (routine) routine->Stop();
    }
    if (stopMusic)
        if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) audio->StopMusic();
}

void RXAudioManager::StopAllMusicLoops(bool stopMusic) {
    // The routines are stopped from a local map, so a routine that calls StopMusicLoop meanwhile
    // cannot disturb this walk. The clear is needed because a moved-from map is not guaranteed to
    // be empty.
    auto routines = std::move(m_MusicRoutines);
    m_MusicRoutines.clear();
    for (auto& [tag, routine] : routines)
        if (routine) routine->Stop();
    if (stopMusic)
        if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) audio->StopMusic();
}

// ---- timed triggers -------------------------------------------------------------------------------------

void RXAudioManager::TriggerTimedSFXs(std::vector<sSFXTrigger>* timedTriggers, float currentTime, int currentCharacter,
                                      int loopCount, float volume) {
    if (timedTriggers == nullptr) return;
    for (sSFXTrigger& trigger : *timedTriggers)
        TriggerTimedSFX(trigger, currentTime, currentCharacter, loopCount, volume);
}

// Fires a trigger at most once until it is reset. One animation loop counts as 1.0 of currentTime:
// a TriggerTime of 0.25 with loopCount 2 is due from 2.25 on.
void RXAudioManager::TriggerTimedSFX(sSFXTrigger& trigger, float currentTime, int currentCharacter, int loopCount,
                                     float volume) {
    if (currentTime < trigger.TriggerTime + static_cast<float>(loopCount) || trigger.HasTriggered()) return;
    // A CharacterName of 0 fits every character. A mismatch returns before the mark is set, so the
    // trigger can still fire for the right character later.
    if (trigger.CharacterName != 0 && trigger.CharacterName != currentCharacter) return;
    // Marked before the audio checks, so a trigger with an empty name, or one that comes due
    // without an audio manager, counts as fired too.
    trigger.SetHasTriggered(true);
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr || trigger.SFXName.empty()) return;
    if (trigger.WithMusicDucking)
        Instance()->PlaySFXWithMusicDucking(trigger.SFXName, 0.0f, 2.0f, volume);
    else
        audio->PlaySFX(trigger.SFXName, false, 0.0f, volume);
}

void RXAudioManager::ResetTimedTriggers(std::vector<sSFXTrigger>* timedTriggers, bool resetCalledByAnimationLoop) {
    if (timedTriggers == nullptr) return;
    // On an animation loop just the repeatable triggers are armed again; a call from elsewhere
    // arms all of them, so the whole list can run afresh.
    for (sSFXTrigger& trigger : *timedTriggers)
        if (!resetCalledByAnimationLoop || trigger.IsRepeatableEachAnimationLoop) trigger.SetHasTriggered(false);
}

// ---- ducking and cooldowns ---------------------------------------------------------------------------------

void RXAudioManager::PlaySFXWithMusicDucking(std::string_view clipName, float duckedVolume, float volumeChangePerSecond,
                                             float sfxVolume) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    const std::string playing = audio->PlayingMusicClipName();
    if (!playing.empty()) {
        // A duck still running from an earlier sound is cancelled first, so it does not work
        // against the one started below.
        audio->CancelMusicDuckingRoutine();
        audio->PlayMusic(playing, false);
    }
    // The volumes change places here: the callee takes the sound's volume before the ducked one.
    // Both are floats, so the compiler would not notice a swap.
    PlaySFXAtVolumeWithMusicDucking(Tamsel::Audio::AudioManager::LoadSFXClip(clipName, false), sfxVolume, duckedVolume,
                                    volumeChangePerSecond);
}

void RXAudioManager::PlaySFXAtVolumeWithMusicDucking(const std::shared_ptr<Engine::AudioClip>& clip, float sfxVolume,
                                                     float duckedVolume, float volumeChangePerSecond) {
    if (clip == nullptr) {
        Debugging::Detamsel::LogWarning(kRXAudioManagerLogTag, "Requested to play null clip!");
        return;
    }
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // The clip's length sets how long the music is held down: a sound of 3 s asks for a duck of 3
    // s. The null check above must therefore come first.
    audio->DuckMusic(duckedVolume, clip->length(), volumeChangePerSecond);
    audio->PlaySFX(clip, 0.0f, sfxVolume);
}

// The cooldown belongs to the tag, not the sound, so different sounds sharing a tag block one
// another. It is measured in real time, not in game time.
void RXAudioManager::PlaySFXWithCooldown(std::string_view sfx, std::string_view cooldownTag, float coolDown,
                                         float volume) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    const float now = Engine::Time::realtimeSinceStartup();
    auto it = _audioCooldowns.find(cooldownTag);
    // An unknown tag plays at once. With a last play at 10 and a cooldown of 2, a call at 11.5 is
    // refused and one at 12 plays. Refused calls leave the stored time alone, so they do not
    // prolong the wait.
    if (it != _audioCooldowns.end() && now < it->second + coolDown) return;
    audio->PlaySFX(sfx, false, 0.0f, volume);
    _audioCooldowns[std::string(cooldownTag)] = now;
}

// Asking also claims the play: a true result stamps lastTimePlayed, so the caller should then play
// the sound. The stamp is on the scene clock, which restarts at a single scene load, so it must
// not be carried over one.
bool RXAudioManager::CanPlaySFXWithCooldown(float& lastTimePlayed, float cooldownTime) {
    const float now = TimeSinceSceneLoaded();
    // The cooldown must be exceeded, not just reached: with a stamp of 4 and a cooldown of 3, a
    // call at 7 is refused and one at 7.1 passes.
    if (!(cooldownTime < now - lastTimePlayed)) return false;
    lastTimePlayed = now;
    return true;
}

// ---- effects and tagged looping sounds -------------------------------------------------------------------------

void RXAudioManager::StopSFX(std::string_view sfxName) {
    const Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // The walk does not end at the first match, since the same effect may be sounding on several
    // sources.
    for (const auto& source : audio->SFXAudioSourceList)
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == sfxName) source->Stop();
}

bool RXAudioManager::IsSFXPlaying(std::string_view audioClipName) const {
    const Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    std::shared_ptr<Engine::AudioClip> clip = GetSFXClip(audioClipName);
    return audio != nullptr && clip != nullptr && audio->IsSFXPlaying(clip);
}

void RXAudioManager::ChangeLoopingSFXVolume(std::string_view tag, float volume) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    Tamsel::Audio::LoopingSFX* sound = audio ? audio->FindLoopingSFX(tag) : nullptr;
    if (sound == nullptr) return;
    // The volume is kept in the record as well as set on the sources, so the two do not drift
    // apart.
    sound->Volume = volume;
    for (Engine::AudioSource* source :
         {sound->BeginAudioSource.get(), sound->LoopAudioSource.get(), sound->EndAudioSource.get()})
        if (source != nullptr) source->setVolume(volume);
}

void RXAudioManager::SetLoopingSFXChannel(std::string_view tag, std::string_view channel) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    Tamsel::Audio::LoopingSFX* sound = audio ? audio->FindLoopingSFX(tag) : nullptr;
    if (sound == nullptr) return;
    std::shared_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::LoadAsset(AUDIO_MIXER_PATH);
    if (mixer == nullptr) return;
    std::shared_ptr<Engine::AudioMixerGroup> group;
    // The mixer's search can return groups that merely resemble the name, so an exact match is
    // required.
    for (const auto& candidate : mixer->FindMatchingGroups(channel))
        if (candidate->name() == channel) group = candidate;
    // Without a matching group the sources keep their present output.
    if (group == nullptr) {
        Debugging::Detamsel::LogWarningFormat(kRXAudioManagerLogTag, "The audio mixer has no group {0}.", channel);
        return;
    }
    for (Engine::AudioSource* source :
         {sound->BeginAudioSource.get(), sound->LoopAudioSource.get(), sound->EndAudioSource.get()})
        if (source != nullptr) source->setOutputAudioMixerGroup(group);
}

// The sound counts as playing while its begin, loop or end part is heard.
bool RXAudioManager::IsLoopingSFXPlaying(const Tamsel::Audio::LoopingSFX* loopingSFX) {
    if (loopingSFX == nullptr) return false;
    for (const Engine::AudioSource* source :
         {loopingSFX->BeginAudioSource.get(), loopingSFX->LoopAudioSource.get(), loopingSFX->EndAudioSource.get()})
        if (source != nullptr && source->isPlaying()) return true;
    return false;
}

// A part counts as paused when it has stopped past its first sample. This is not the opposite of
// IsLoopingSFXPlaying: a sound that never started answers false to both.
bool RXAudioManager::IsLoopingSFXPaused(const Tamsel::Audio::LoopingSFX* loopingSFX) {
    if (loopingSFX == nullptr) return false;
    for (const Engine::AudioSource* source :
         {loopingSFX->BeginAudioSource.get(), loopingSFX->LoopAudioSource.get(), loopingSFX->EndAudioSource.get()})
        if (source != nullptr && source->timeSamples() > 0 && !source->isPlaying()) return true;
    return false;
}

void RXAudioManager::LoopingSFXHelper::PlayLoopingSFX(bool stopExisting) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // With stopExisting false, a sound already running under the tag is left for PlayLoopingSFX to
    // deal with.
    if (stopExisting && audio->IsLoopingSFXPlaying(m_TagName)) audio->StopLoopingSFX(m_TagName, false);
    audio->PlayLoopingSFX(m_TagName, m_StartSFXName, m_LoopingSFXName, m_EndSFXName, 1.0f, true);
}

void RXAudioManager::LoopingSFXHelper::StopLoopingSFX() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio != nullptr && audio->IsLoopingSFXPlaying(m_TagName)) audio->StopLoopingSFX(m_TagName, false);
}

}  // namespace Tamsel::Racing
