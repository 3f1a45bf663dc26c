// Plays the app's spoken lines one at a time on the audio manager's
// narrator source. Callers hand it a voice-over resource with optional
// callbacks; frame by frame, on the audio clock (so the game's time scale
// and frame rate do not change voice-over timing), it decides whether the
// line waits (its delay, or the pause after the previous line), starts,
// interrupts the line that plays (a forced line, or a strictly higher
// priority: at equal priority the playing line wins), waits in the queue
// behind it (a queueable line), or is ignored. An ignored line still runs
// its start and end callbacks (after OnIgnore), so a caller that waits for
// a line's end always hears it. A line with a disable duration blocks the
// same resource for its playback plus that long; sequences play item after
// item. Random sets and sequences keep their progress in the manager's
// copy, cached until the next scene load.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/audio/voiceovers/ManagedVoiceover.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace Tamsel::Audio::Voiceovers {

class VoiceoverManager : public Patterns::Singleton::SingletonComponent<VoiceoverManager> {
public:
    using VoiceoverResource = Assets::VoiceoverResource;
    using Callback = Tamsel::Delegate<void(VoiceoverResource*)>;
    using ManagedList = std::vector<std::shared_ptr<ManagedVoiceover>>;

    /// Raised once when the queue has run empty after lines were queued.
    Tamsel::Event<> OnQueueEmpty;
    /// Raised for every line started, ended and ignored.
    static Tamsel::Event<ManagedVoiceover*>& VoiceoverStarted();
    static Tamsel::Event<ManagedVoiceover*>& VoiceoverEnded();
    static Tamsel::Event<ManagedVoiceover*>& VoiceoverIgnored();

    void Initialize() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    /// Queues the resource for processing (once: an equal pending line is
    /// not added again); a null resource does nothing. Without an audio
    /// source the narrator source plays it.
    void Play(const std::shared_ptr<VoiceoverResource>& resource, Callback onStart = {}, Callback onEnd = {},
              Callback onPause = {}, Callback onResume = {}, Callback onInterrupt = {}, Callback onIgnore = {},
              Engine::AudioSource* audioSource = nullptr, std::string localeOverride = {});
    /// Stops everything: only a current line that was cached hears its end.
    void Stop();
    /// Stops the current line; it ends with a stop request (a sequence ends at once).
    void StopCurrent();
    /// Stops and removes the matching lines without callbacks; null logs a warning.
    void Stop(const VoiceoverResource* resource);
    void Cancel(const VoiceoverResource* resource);
    void CancelDelayed(const VoiceoverResource* resource);
    void CancelQueued(const VoiceoverResource* resource);
    void ClearDelayed();
    void ClearQueued();
    void ClearCached();
    void ClearSpecificVOFromCache(const VoiceoverResource* resource);
    void Pause();
    void Resume();

    /// Adds callbacks to the line found by clip name in active, pending and
    /// queued; without one, logs a warning and calls `onEnd` at once with no resource.
    void AddCallback(std::string_view clipName, Callback onStart = {}, Callback onEnd = {}, Callback onPause = {},
                     Callback onResume = {}, Callback onInterrupt = {});
    void RemoveCallback(std::string_view clipName, const Callback& onStart = {}, const Callback& onEnd = {},
                        const Callback& onPause = {}, const Callback& onResume = {}, const Callback& onInterrupt = {});
    /// Clears the callbacks (but OnIgnore) of the line of the resource's name
    /// (of each item's name for a collection); null raises ArgumentNullException.
    void ClearCallbacks(const VoiceoverResource* resource);
    /// Stops and forgets every line; `unloadUnusedAssets` also lets go of unused assets.
    void UnloadAllVoiceovers(bool unloadUnusedAssets);

    bool IsPlaying() const;
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled) { m_IsEnabled = enabled; }
    bool IsPaused() const { return m_IsPaused; }
    void SetIsPaused(bool paused) { paused ? Pause() : Resume(); }
    double DeltaTime() const { return _deltaDspTime; }

    // ---- state, for tests and tools --------------------------------------------------------
    const ManagedList& ActiveVoiceovers() const { return _activeVoiceovers; }
    const ManagedList& PendingVoiceovers() const { return _pendingVoiceovers; }
    const ManagedList& DisabledVoiceovers() const { return _disabledVoiceovers; }
    const ManagedList& QueuedVoiceovers() const { return _queuedVoiceovers; }
    ManagedVoiceover* CurrentVoiceover() const { return _currentVoiceover.get(); }
    std::size_t CachedCount() const { return _cachedVoiceovers.size(); }
    float PostPlaybackDelay() const { return _postPlaybackDelay; }

private:
    struct CacheEntry {
        std::shared_ptr<VoiceoverResource> Key;
        std::shared_ptr<ManagedVoiceover> Voiceover;
    };

    // The frame steps and the decisions.
    void UpdateActive();
    void UpdateDisabled();
    void UpdatePending();
    void Process(const std::shared_ptr<ManagedVoiceover>& voiceover);
    void StartVoiceover(const std::shared_ptr<ManagedVoiceover>& voiceover);
    void ReportStart(const std::shared_ptr<ManagedVoiceover>& voiceover);
    void EndVoiceover(const std::shared_ptr<ManagedVoiceover>& voiceover, bool stopRequested);
    void Interrupt(const std::shared_ptr<ManagedVoiceover>& voiceover);
    void Ignore(const std::shared_ptr<ManagedVoiceover>& voiceover);
    void ProcessQueue();
    std::shared_ptr<ManagedVoiceover> CreateManagedVoiceover(const std::shared_ptr<VoiceoverResource>& resource,
                                                             std::string localeOverride);
    void PauseAll();
    void ResumeAll();
    void OnSceneLoaded();

    // The cache, keyed by value equality.
    CacheEntry* FindCached(const VoiceoverResource* resource);
    bool CacheHolds(const ManagedVoiceover& voiceover) const;
    void AddToCache(const std::shared_ptr<VoiceoverResource>& key, const std::shared_ptr<ManagedVoiceover>& value);
    void RemoveFromCache(const ManagedVoiceover& voiceover);

    // Lists.
    static bool HoldsEqual(const ManagedList& list, const ManagedVoiceover& voiceover);
    static bool Remove(ManagedList& list, const ManagedVoiceover* voiceover);
    static void RemoveMatching(ManagedList& list, const VoiceoverResource* resource);
    /// Destroys every line of the list that the cache does not hold, then empties it.
    void ClearList(ManagedList& list);
    ManagedVoiceover* FindByClipName(std::string_view clipName);
    /// A scratch list for walking a list while callbacks change it (reused, so walking allocates nothing).
    ManagedList& AcquireScratch(const ManagedList& from);
    void ReleaseScratch();

    Engine::AudioSource* DefaultAudioSource();

    std::vector<CacheEntry> _cachedVoiceovers;
    ManagedList _activeVoiceovers;
    ManagedList _pendingVoiceovers;
    ManagedList _disabledVoiceovers;
    ManagedList _queuedVoiceovers;
    ManagedList _discardBuffer;
    std::vector<ManagedList> m_Scratch;  // walking copies, one per nesting depth
    std::size_t m_ScratchDepth = 0;
    std::shared_ptr<ManagedVoiceover> _currentVoiceover;
    Engine::Ref<Engine::AudioSource> s_defaultAudioSource;  // the audio manager's narrator source
    bool _isPausedOnAction = false;                         // paused by the app losing focus or pausing
    double _deltaDspTime = 0.0;
    double _dspTime = 0.0;
    double _previousDspTime = 0.0;
    bool m_HasClock = false;  // _previousDspTime was read
    float _postPlaybackDelay = 0.0f;
    std::size_t _previousQueuedVoiceoversCount = 0;
    bool m_IsEnabled = true;
    bool m_IsPaused = false;
    bool m_IsSubscribed = false;  // to the scene loads
};

}  // namespace Tamsel::Audio::Voiceovers
