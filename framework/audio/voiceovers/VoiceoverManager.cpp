/*
 * Moves spoken lines through lists of shared ManagedVoiceover objects. Play puts a line in the
 * pending list, and Update later hands it to Process, which starts it, queues it, ignores it or
 * lets it interrupt the current one. EndVoiceover is the usual way out: it takes the line off the
 * lists, fires its end callbacks, moves a sequence to its next item and lets ProcessQueue start
 * what waits. The disabled list and the cache run alongside, so one line can sit in the active
 * list, the disabled list and the cache at once. Callbacks may call back into the manager, so the
 * steps that fire them walk copies and hold their own references.
 */
#include "framework/audio/voiceovers/VoiceoverManager.h"

#include <algorithm>
#include <limits>

#include "engine/Application.h"
#include "engine/Memory.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/assets/RandomVoiceover.h"
#include "framework/audio/voiceovers/assets/VoiceoverResourceCollection.h"
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"
#include "framework/audio/voiceovers/initialization/VoiceoversSettings.h"
#include "framework/core/Exceptions.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Audio::Voiceovers {

namespace {

constexpr std::string_view kVoiceoverManagerLogTag = "VoiceoverManager";

struct VoiceoverManagerEvents {
    Tamsel::Event<ManagedVoiceover*> started;
    Tamsel::Event<ManagedVoiceover*> ended;
    Tamsel::Event<ManagedVoiceover*> ignored;
};

// Function-local statics build the events on first use, whichever accessor comes first, and
// register the reset hook once. The hook empties the handler lists because these events belong to
// no manager instance and would otherwise carry handlers across a reset.
VoiceoverManagerEvents& VoiceoverManagerStatics() {
    static VoiceoverManagerEvents s_Events;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Audio.Voiceovers.VoiceoverManager", [] {
            s_Events.started.Clear();
            s_Events.ended.Clear();
            s_Events.ignored.Clear();
        });
        return true;
    }();
    (void)s_Hook;
    return s_Events;
}

// An empty callback is skipped, so the event never holds an entry that cannot be called.
void AddVoiceoverCallback(ManagedVoiceover::Callback& event, const VoiceoverManager::Callback& callback) {
    if (callback) event.Add(callback);
}

// Replaces rather than appends: a collection's cached line comes back with the callbacks of its
// previous Play, and those must not fire again. An empty callback therefore leaves the event
// empty.
void SetVoiceoverCallback(ManagedVoiceover::Callback& event, const VoiceoverManager::Callback& callback) {
    event.Clear();
    AddVoiceoverCallback(event, callback);
}

}  // namespace

Tamsel::Event<ManagedVoiceover*>& VoiceoverManager::VoiceoverStarted() { return VoiceoverManagerStatics().started; }
Tamsel::Event<ManagedVoiceover*>& VoiceoverManager::VoiceoverEnded() { return VoiceoverManagerStatics().ended; }
Tamsel::Event<ManagedVoiceover*>& VoiceoverManager::VoiceoverIgnored() { return VoiceoverManagerStatics().ignored; }

// ---- life cycle -----------------------------------------------------------------------------

void VoiceoverManager::Initialize() {
    SingletonComponent::Initialize();
    // The flag keeps a second Initialize from adding a second handler. The handler is registered
    // under this object as its target, which is what OnDestroy uses to remove it.
    if (!m_IsSubscribed) {
        m_IsSubscribed = true;
        Engine::SceneManager::sceneLoaded.Add(
            {this, [this](Engine::Scene, Engine::LoadSceneMode) { OnSceneLoaded(); }});
    }
    // Fetches the narrator source early; the result is not needed here, since DefaultAudioSource
    // looks again later if none was found.
    DefaultAudioSource();
    // The package's settings switch the sound, also when the manager is made on
    // first use rather than by the package's start-up module.
    if (const auto framework = Tamsel::Initialization::FrameworkSettings::Instance())
        if (const auto settings = framework->Get<Initialization::VoiceoversSettings>())
            m_IsEnabled = settings->IsAudioEnabled();
}

void VoiceoverManager::OnDestroy() {
    // The scene handler captures this object, so it has to be gone before the manager is;
    // otherwise the next scene load would call into a dead object.
    if (m_IsSubscribed) {
        m_IsSubscribed = false;
        Engine::SceneManager::sceneLoaded.RemoveTarget(this);
    }
    SingletonComponent::OnDestroy();
}

// Keeps asking the audio manager on each call until it yields a source, so the order in which the
// two managers start does not matter. The result is null while there is no audio manager or it has
// no narrator source.
Engine::AudioSource* VoiceoverManager::DefaultAudioSource() {
    if (s_defaultAudioSource.get() == nullptr)
        if (AudioManager* audio = AudioManager::Instance()) s_defaultAudioSource = audio->NarratorAudioSource();
    return s_defaultAudioSource.get();
}

// Drops the cache entries without calling Destroy, unlike ClearCached, because a cached line may
// still be playing or waiting in one of the lists. Collections get a new managed line at their
// next Play.
void VoiceoverManager::OnSceneLoaded() { _cachedVoiceovers.clear(); }

// ---- frame update ---------------------------------------------------------------------------

void VoiceoverManager::Update() {
    // The clock is read even while paused, so the first frame after a resume sees one frame's
    // delta and not the length of the whole pause. The very first update has no earlier reading
    // and uses 0 instead of the full clock value.
    _dspTime = Engine::AudioSettings::dspTime();
    _deltaDspTime = m_HasClock ? _dspTime - _previousDspTime : 0.0;
    _previousDspTime = _dspTime;
    m_HasClock = true;
    // A pause freezes playback times, disable times, start delays and the pause between lines
    // together; lines passed to Play meanwhile stay pending.
    if (m_IsPaused) return;
    // Active lines go first, so a line that ends in this frame has already set the pause after it
    // when UpdatePending decides whether others may start.
    UpdateActive();
    UpdateDisabled();
    UpdatePending();
}

// The copy holds shared references, so a line stays alive during the walk even if a callback takes
// it off the original list. m_ScratchDepth counts the copies in use: each call needs one
// ReleaseScratch, in reverse order, with no return in between.
VoiceoverManager::ManagedList& VoiceoverManager::AcquireScratch(const ManagedList& from) {
    if (m_ScratchDepth == m_Scratch.size()) m_Scratch.emplace_back();
    ManagedList& scratch = m_Scratch[m_ScratchDepth++];
    scratch.assign(from.begin(), from.end());
    return scratch;
}

// Clearing drops the references held by the copy but keeps its capacity for the next walk.
void VoiceoverManager::ReleaseScratch() { m_Scratch[--m_ScratchDepth].clear(); }

void VoiceoverManager::UpdateActive() {
    const float delta = static_cast<float>(_deltaDspTime);
    ManagedList& walk = AcquireScratch(_activeVoiceovers);
    for (const auto& voiceover : walk) {
        // A callback fired earlier in this walk may have stopped or removed this line; it must not
        // be advanced or ended a second time. Lines started during the walk are not in the copy
        // and get their first delta next frame.
        if (std::find(_activeVoiceovers.begin(), _activeVoiceovers.end(), voiceover) == _activeVoiceovers.end())
            continue;
        voiceover->PlaybackTime += delta;
        // With the sound switched off, lines end at their first update instead of after their
        // duration, so callers still get their end callbacks.
        if (!m_IsEnabled || voiceover->PlaybackTime >= voiceover->PlaybackDuration()) EndVoiceover(voiceover, false);
    }
    ReleaseScratch();
}

void VoiceoverManager::UpdateDisabled() {
    const float delta = static_cast<float>(_deltaDspTime);
    for (const auto& voiceover : _disabledVoiceovers) {
        voiceover->DisableTime += delta;
        // The extra delta leaves out one frame, as an entry made in UpdateActive is already
        // advanced here in the same frame. With 3 s of playback, 5 s of disable time and 0.25 s
        // frames, the block is lifted once DisableTime reaches 8.25.
        if (!m_IsEnabled ||
            voiceover->DisableTime >= voiceover->PlaybackDuration() + voiceover->DisableDuration() + delta)
            _discardBuffer.push_back(voiceover);
    }
    // Removal is a second pass because erasing from the list inside the loop above would
    // invalidate its iterators. The buffer also keeps each line alive while its list and cache
    // entries go.
    for (const auto& voiceover : _discardBuffer) {
        Remove(_disabledVoiceovers, voiceover.get());
        RemoveFromCache(*voiceover);
    }
    _discardBuffer.clear();
}

void VoiceoverManager::UpdatePending() {
    const float delta = static_cast<float>(_deltaDspTime);
    // Counts down the pause left by the last ended line, stopping at 0. A pause of 0.5 s with 0.25
    // s frames, set by UpdateActive, drops to 0.25 in that frame and to 0 in the next, when
    // pending lines are walked again.
    _postPlaybackDelay = std::clamp(_postPlaybackDelay - delta, 0.0f, std::numeric_limits<float>::max());
    // Pending lines do not advance their own delay during this pause, so the two waits add up: 0.5
    // s of pause and 1 s of delay make about 1.5 s. The return must stay ahead of AcquireScratch
    // to keep the depth balanced.
    if (_postPlaybackDelay > 0.0f) return;
    ManagedList& walk = AcquireScratch(_pendingVoiceovers);
    for (const auto& voiceover : walk) {
        if (std::find(_pendingVoiceovers.begin(), _pendingVoiceovers.end(), voiceover) == _pendingVoiceovers.end())
            continue;
        voiceover->DelayTime += delta;
        // Adding delta to the limit discounts the first frame, which may have begun before Play
        // was called. A delay of 0 passes at once, since delta is not below 0 + delta; a delay of
        // 1 s with 0.25 s frames passes at 1.25, on the fifth frame. With the sound off no delay
        // is waited for.
        if (m_IsEnabled && voiceover->DelayTime < voiceover->DelayDuration() + delta) continue;
        // Out of the pending list before it is processed, so that a sequence
        // that goes back to wait for its next item stays there.
        Remove(_pendingVoiceovers, voiceover.get());
        Process(voiceover);
    }
    ReleaseScratch();
}

// ---- decisions ------------------------------------------------------------------------------

void VoiceoverManager::Process(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    if (voiceover == nullptr || voiceover->Resource() == nullptr) return;
    // Compared by equality, not identity, because a new Play of the same resource usually arrives
    // as a new managed line.
    if (HoldsEqual(_disabledVoiceovers, *voiceover)) {
        Ignore(voiceover);
        return;
    }
    if (_currentVoiceover != nullptr && _currentVoiceover->IsPlaying()) {
        // Tested before force and priority, so a queueable line waits its turn even if it is
        // forced or stronger. A line equal to the current one is not queued behind it.
        if (!voiceover->Equals(*_currentVoiceover) && voiceover->Resource()->IsQueueable()) {
            _queuedVoiceovers.push_back(voiceover);
            // Remembers that something was queued, so that ProcessQueue can tell a queue that has
            // run empty from one that was never used.
            _previousQueuedVoiceoversCount = _queuedVoiceovers.size();
            return;
        }
        const VoiceoverResource* current = _currentVoiceover->Resource().get();
        const VoiceoverResource* next = voiceover->Resource().get();
        // Strictly greater is needed: High (1000) interrupts Default (0), but Medium does not,
        // since it is also 0. The check that follows keeps a resource from interrupting itself,
        // even when forced.
        const bool stronger = current == nullptr || next->IsForced() ||
                              static_cast<int>(next->Priority()) > static_cast<int>(current->Priority());
        if (stronger && next != current)
            Interrupt(voiceover);
        else
            Ignore(voiceover);
        return;
    }
    StartVoiceover(voiceover);
}

// Gets here from Process, from Interrupt and from ProcessQueue. The local resource pointer doubles
// as a flag: resetting it means there is nothing to play and sends the line to Ignore, while the
// line keeps its own resource.
void VoiceoverManager::StartVoiceover(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    std::shared_ptr<VoiceoverResource> resource = voiceover->Resource();
    if (auto* random = dynamic_cast<Assets::RandomVoiceover*>(resource.get())) {
        // A set with nothing left to draw (an exhausted set) has no line to play.
        const std::shared_ptr<VoiceoverResource> item = random->GetNextVoiceover();
        if (item == nullptr) resource.reset();
        // In Individual mode the disabled list holds single items of a set, so the check in
        // Process for the whole set does not find them; the drawn item has to be compared here.
        if (random->DisableMode() == Assets::DisableDurationMode::Individual && item != nullptr)
            for (const auto& disabled : _disabledVoiceovers)
                if (disabled->Matches(item.get())) resource.reset();
    }
    if (resource == nullptr || resource->AudioClip() == nullptr) {
        Ignore(voiceover);
        return;
    }
    _currentVoiceover = voiceover;
    // A line may already be active, and a second entry would advance its PlaybackTime twice per
    // frame.
    if (std::find(_activeVoiceovers.begin(), _activeVoiceovers.end(), voiceover) == _activeVoiceovers.end())
        _activeVoiceovers.push_back(voiceover);
    voiceover->Reset();
    // With the sound off the line still becomes current and active and reports its start;
    // UpdateActive then ends it.
    if (m_IsEnabled) voiceover->Play();
    ReportStart(voiceover);
}

// Fires the shared event, then the line's own OnStart, then the resource's OnStarted, and
// afterwards begins the disable time. Ignore uses it too, so a start report does not prove that
// sound was played.
void VoiceoverManager::ReportStart(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    VoiceoverStarted().Invoke(voiceover.get());
    VoiceoverResource* resource = voiceover->Resource().get();
    voiceover->OnStart.Invoke(resource);
    if (resource == nullptr) return;
    resource->OnStarted();
    if (voiceover->DisableDuration() <= 0.0f) return;
    // By default the line itself goes on the disabled list, which blocks its whole resource. In
    // Individual mode a separate managed line around the drawn item takes its place, so the set's
    // other items stay available.
    std::shared_ptr<ManagedVoiceover> disabled = voiceover;
    std::shared_ptr<VoiceoverResource> key = voiceover->Resource();
    if (auto* random = dynamic_cast<Assets::RandomVoiceover*>(resource);
        random != nullptr && random->DisableMode() == Assets::DisableDurationMode::Individual) {
        if (random->Current() == nullptr) return;
        disabled = std::make_shared<ManagedVoiceover>(random->Current(), resource->LocaleOverride);
        key = random->Current();
    }
    if (!HoldsEqual(_disabledVoiceovers, *disabled)) _disabledVoiceovers.push_back(disabled);
    // The cache entry lives as long as the block: UpdateDisabled removes both. While it exists,
    // CacheHolds keeps EndVoiceover from resetting the line and ClearList from destroying it.
    if (FindCached(key.get()) == nullptr) AddToCache(key, disabled);
}

// The stopRequested flag keeps a sequence from moving on to its next item; it makes no difference
// for other lines. The order matters: the line leaves the lists and the current slot before any
// callback runs, so callbacks and ProcessQueue see a state without it.
void VoiceoverManager::EndVoiceover(const std::shared_ptr<ManagedVoiceover>& voiceover, bool stopRequested) {
    if (voiceover == nullptr) return;
    const std::shared_ptr<ManagedVoiceover> keep = voiceover;  // the lists may hold the last reference
    _postPlaybackDelay = keep->PostPlaybackDelayDuration();
    Remove(_activeVoiceovers, keep.get());
    Remove(_pendingVoiceovers, keep.get());
    Remove(_queuedVoiceovers, keep.get());
    // A cached line is left as it is, since it may also be on the disabled list with its times
    // still in use.
    if (!CacheHolds(*keep)) keep->Reset();
    if (_currentVoiceover == keep) _currentVoiceover.reset();
    const std::shared_ptr<VoiceoverResource> resource = keep->Resource();
    if (resource == nullptr) return;

    if (auto* sequence = dynamic_cast<Assets::VoiceoverSequence*>(resource.get())) {
        if (sequence->IsCurrentLast()) {
            // A sequence that has played through leaves the cache, so the next Play builds a new
            // managed line for it.
            RemoveFromCache(*keep);
        } else if (!stopRequested) {
            if (const std::shared_ptr<VoiceoverResource> next = sequence->GetNextVoiceover()) {
                // An item with a delay goes back to the pending list, where UpdatePending times
                // it; one without is processed right away. Both paths return before the end
                // callbacks, so these fire once for the sequence and not once per item.
                if (next->DelayDuration() > 0.0f) {
                    keep->Reset();
                    _pendingVoiceovers.push_back(keep);
                } else {
                    Process(keep);
                }
                return;
            }
        }
        keep->OnEnd.Invoke(resource.get());
        resource->OnEnded();
        VoiceoverEnded().Invoke(keep.get());
        // Rewound after the callbacks, so they still see the item at which the sequence ended. A
        // sequence stopped at its third item begins with the first when played again.
        sequence->SetCurrentIndex(0);
        ProcessQueue();
        return;
    }
    keep->OnEnd.Invoke(resource.get());
    resource->OnEnded();
    VoiceoverEnded().Invoke(keep.get());
    ProcessQueue();
}

// The interrupted line hears OnInterrupt first and then its normal end callbacks. It is ended with
// a stop request, as a sequence would otherwise carry on with its next item.
void VoiceoverManager::Interrupt(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    const std::shared_ptr<ManagedVoiceover> current = _currentVoiceover;
    if (current != nullptr) {
        current->OnInterrupt.Invoke(current->Resource().get());
        current->Stop();
        EndVoiceover(current, true);
    }
    StartVoiceover(voiceover);
}

// Runs the start and end steps without playing anything, which is how a caller waiting for the end
// gets its answer. The line need not be on any list, because removing an absent line does nothing.
void VoiceoverManager::Ignore(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    VoiceoverIgnored().Invoke(voiceover.get());
    voiceover->OnIgnore.Invoke(voiceover->Resource().get());
    ReportStart(voiceover);
    EndVoiceover(voiceover, false);
}

void VoiceoverManager::ProcessQueue() {
    if (!_queuedVoiceovers.empty()) {
        // An ignored line also ends through EndVoiceover and arrives here while another still
        // plays; the queue must then wait for that one.
        for (const auto& active : _activeVoiceovers)
            if (active->IsPlaying()) return;
        // Taken off the queue before it starts: a line without a clip is ignored, which ends it
        // and comes back into this method, where it would otherwise be found at the front again.
        const std::shared_ptr<ManagedVoiceover> next = _queuedVoiceovers.front();
        _queuedVoiceovers.erase(_queuedVoiceovers.begin());
        StartVoiceover(next);
        return;
    }
    // Raises the event once per run of the queue. With two lines queued the count is 2; the first
    // two calls start them, and the third finds the queue empty, sets the count to 0 and fires.
    // Zeroing it first keeps a handler that ends another line from firing it again.
    if (_previousQueuedVoiceoversCount >= 1) {
        _previousQueuedVoiceoversCount = 0;
        OnQueueEmpty.Invoke();
    }
}

// ---- play and stop --------------------------------------------------------------------------

std::shared_ptr<ManagedVoiceover> VoiceoverManager::CreateManagedVoiceover(
    const std::shared_ptr<VoiceoverResource>& resource, std::string localeOverride) {
    if (resource == nullptr) return nullptr;
    resource->Reset();
    // Sets and sequences reuse their cached line, which carries their progress from one Play to
    // the next. Plain resources get a new managed line each time.
    if (resource->IsCollection())
        if (CacheEntry* cached = FindCached(resource.get())) return cached->Voiceover;
    auto voiceover = std::make_shared<ManagedVoiceover>(resource, std::move(localeOverride));
    if (voiceover->Resource() == nullptr) return nullptr;
    if (resource->IsCollection()) AddToCache(resource, voiceover);
    return voiceover;
}

// Only fills the pending list, so no start or ignore callback fires inside this call; the decision
// falls in a later UpdatePending.
void VoiceoverManager::Play(const std::shared_ptr<VoiceoverResource>& resource, Callback onStart, Callback onEnd,
                            Callback onPause, Callback onResume, Callback onInterrupt, Callback onIgnore,
                            Engine::AudioSource* audioSource, std::string localeOverride) {
    const std::shared_ptr<ManagedVoiceover> voiceover = CreateManagedVoiceover(resource, std::move(localeOverride));
    if (voiceover == nullptr) return;
    voiceover->SetAudioSource(audioSource != nullptr ? audioSource : DefaultAudioSource());
    SetVoiceoverCallback(voiceover->OnStart, onStart);
    SetVoiceoverCallback(voiceover->OnEnd, onEnd);
    SetVoiceoverCallback(voiceover->OnPause, onPause);
    SetVoiceoverCallback(voiceover->OnResume, onResume);
    SetVoiceoverCallback(voiceover->OnInterrupt, onInterrupt);
    SetVoiceoverCallback(voiceover->OnIgnore, onIgnore);
    if (!HoldsEqual(_pendingVoiceovers, *voiceover)) _pendingVoiceovers.push_back(voiceover);
}

// The queue is emptied before the current line is ended, because EndVoiceover runs ProcessQueue
// and would start a waiting line. The disabled list is left alone, so blocked resources stay
// blocked.
void VoiceoverManager::Stop() {
    for (const auto& voiceover : _activeVoiceovers) voiceover->Stop();
    ClearList(_activeVoiceovers);
    ClearList(_pendingVoiceovers);
    ClearList(_queuedVoiceovers);
    if (const std::shared_ptr<ManagedVoiceover> current = _currentVoiceover) {
        current->Stop();
        EndVoiceover(current, true);
    }
}

// Ending the line runs ProcessQueue, so a queued line can start within this call.
void VoiceoverManager::StopCurrent() {
    if (const std::shared_ptr<ManagedVoiceover> current = _currentVoiceover) {
        current->Stop();
        EndVoiceover(current, true);
    }
}

void VoiceoverManager::Stop(const VoiceoverResource* resource) {
    if (resource == nullptr) {
        Debugging::Detamsel::LogWarning(kVoiceoverManagerLogTag, "Passed null resource into Stop()");
        return;
    }
    // Sound is stopped before the entries are dropped, as RemoveMatching only erases them. Nothing
    // here goes through EndVoiceover, so neither the end events nor the queue run.
    for (const auto& voiceover : _activeVoiceovers)
        if (voiceover->Matches(resource)) voiceover->Stop();
    RemoveMatching(_activeVoiceovers, resource);
    RemoveMatching(_pendingVoiceovers, resource);
    RemoveMatching(_queuedVoiceovers, resource);
}

// Touches waiting lines only; a matching line that already plays goes on. A null resource removes
// nothing.
void VoiceoverManager::Cancel(const VoiceoverResource* resource) {
    CancelDelayed(resource);
    CancelQueued(resource);
}

void VoiceoverManager::CancelDelayed(const VoiceoverResource* resource) {
    RemoveMatching(_pendingVoiceovers, resource);
}

void VoiceoverManager::CancelQueued(const VoiceoverResource* resource) { RemoveMatching(_queuedVoiceovers, resource); }

void VoiceoverManager::ClearDelayed() { ClearList(_pendingVoiceovers); }

void VoiceoverManager::ClearQueued() { ClearList(_queuedVoiceovers); }

void VoiceoverManager::ClearCached() {
    const std::vector<CacheEntry> cached = std::move(_cachedVoiceovers);
    _cachedVoiceovers.clear();
    for (const CacheEntry& entry : cached) entry.Voiceover->Destroy();
}

void VoiceoverManager::ClearSpecificVOFromCache(const VoiceoverResource* resource) {
    for (auto it = _cachedVoiceovers.begin(); it != _cachedVoiceovers.end(); ++it)
        if (VoiceoverResource::AreEqual(it->Key.get(), resource)) {
            // The local reference keeps the line alive for Destroy after its entry is erased.
            // Erasing invalidates the iterator, so the loop has to be left here.
            const std::shared_ptr<ManagedVoiceover> voiceover = it->Voiceover;
            _cachedVoiceovers.erase(it);
            voiceover->Destroy();
            return;
        }
}

// Goes round EndVoiceover, so the manager raises no end events and starts no queued line while it
// empties its state. A line on both the active and the disabled list is stopped and destroyed once
// for each.
void VoiceoverManager::UnloadAllVoiceovers(bool unloadUnusedAssets) {
    if (const std::shared_ptr<ManagedVoiceover> current = _currentVoiceover) {
        current->Stop();
        current->Destroy();
        _currentVoiceover.reset();
    }
    _discardBuffer.clear();
    for (ManagedList* list : {&_activeVoiceovers, &_pendingVoiceovers, &_disabledVoiceovers, &_queuedVoiceovers}) {
        const ManagedList items = std::move(*list);
        list->clear();
        for (const auto& voiceover : items) {
            voiceover->Stop();
            // Comes before Destroy because the cache lookup reads the line's resource.
            RemoveFromCache(*voiceover);
            voiceover->Destroy();
        }
    }
    _cachedVoiceovers.clear();
    if (unloadUnusedAssets) Engine::Memory::UnloadUnusedAssets();
}

// ---- pause, resume, focus -------------------------------------------------------------------

void VoiceoverManager::PauseAll() {
    m_IsPaused = true;
    for (const auto& voiceover : _activeVoiceovers)
        if (voiceover->AudioSource() != nullptr) voiceover->Pause();
}

void VoiceoverManager::ResumeAll() {
    m_IsPaused = false;
    for (const auto& voiceover : _activeVoiceovers)
        if (voiceover->AudioSource() != nullptr) voiceover->Resume();
}

void VoiceoverManager::Pause() { PauseAll(); }

void VoiceoverManager::Resume() { ResumeAll(); }

void VoiceoverManager::OnApplicationFocus(bool focused) { OnApplicationPause(!focused); }

void VoiceoverManager::OnApplicationPause(bool paused) {
    if (paused) {
        // A pause the game asked for is not taken over: _isPausedOnAction stays false, so coming
        // back to the app does not resume it. It also makes the second of two signals, such as
        // focus loss followed by an app pause, do nothing.
        if (m_IsPaused) return;
        PauseAll();
        _isPausedOnAction = true;
    } else if (_isPausedOnAction) {
        ResumeAll();
        _isPausedOnAction = false;
    }
}

// Looks at active lines only; pending and queued ones do not count.
bool VoiceoverManager::IsPlaying() const {
    for (const auto& voiceover : _activeVoiceovers)
        if (voiceover->IsPlaying()) return true;
    return false;
}

// ---- callbacks by clip name -------------------------------------------------------------------

ManagedVoiceover* VoiceoverManager::FindByClipName(std::string_view clipName) {
    for (const ManagedList* list : {&_activeVoiceovers, &_pendingVoiceovers, &_queuedVoiceovers})
        for (const auto& voiceover : *list) {
            VoiceoverResource* resource = voiceover->Resource().get();
            if (resource == nullptr) continue;
            const std::shared_ptr<Engine::AudioClip> clip = resource->AudioClip();
            if (clip != nullptr && clip->name() == clipName) return voiceover.get();
        }
    return nullptr;
}

// Appends to the callbacks given to Play instead of replacing them.
void VoiceoverManager::AddCallback(std::string_view clipName, Callback onStart, Callback onEnd, Callback onPause,
                                   Callback onResume, Callback onInterrupt) {
    ManagedVoiceover* voiceover = FindByClipName(clipName);
    if (voiceover == nullptr) {
        Debugging::Detamsel::LogWarning(
            kVoiceoverManagerLogTag, "The VO: " + std::string(clipName) +
                                         " is not currently playing, pending, or queued. VO OnEnd fired immediately.");
        if (onEnd) onEnd(nullptr);
        return;
    }
    AddVoiceoverCallback(voiceover->OnStart, onStart);
    AddVoiceoverCallback(voiceover->OnEnd, onEnd);
    AddVoiceoverCallback(voiceover->OnPause, onPause);
    AddVoiceoverCallback(voiceover->OnResume, onResume);
    AddVoiceoverCallback(voiceover->OnInterrupt, onInterrupt);
}

void VoiceoverManager::RemoveCallback(std::string_view clipName, const Callback& onStart, const Callback& onEnd,
                                      const Callback& onPause, const Callback& onResume, const Callback& onInterrupt) {
    ManagedVoiceover* voiceover = FindByClipName(clipName);
    if (voiceover == nullptr) return;
    if (onStart) voiceover->OnStart.Remove(onStart);
    if (onEnd) voiceover->OnEnd.Remove(onEnd);
    if (onPause) voiceover->OnPause.Remove(onPause);
    if (onResume) voiceover->OnResume.Remove(onResume);
    if (onInterrupt) voiceover->OnInterrupt.Remove(onInterrupt);
}

void VoiceoverManager::ClearCallbacks(const VoiceoverResource* resource) {
    if (resource == nullptr) throw Tamsel::ArgumentNullException("resource");
    // A collection is searched by its items' names, since a line is found by the name of its clip.
    // Names that match no line are passed over.
    if (const auto* collection = dynamic_cast<const Assets::VoiceoverResourceCollection*>(resource)) {
        for (const auto& item : collection->Voiceovers())
            if (item != nullptr)
                if (ManagedVoiceover* voiceover = FindByClipName(item->Name())) voiceover->ClearCallbacks();
        return;
    }
    if (ManagedVoiceover* voiceover = FindByClipName(resource->Name())) voiceover->ClearCallbacks();
}

// ---- cache and lists ----------------------------------------------------------------------------

VoiceoverManager::CacheEntry* VoiceoverManager::FindCached(const VoiceoverResource* resource) {
    if (resource == nullptr) return nullptr;
    for (CacheEntry& entry : _cachedVoiceovers)
        if (entry.Key.get() == resource || VoiceoverResource::AreEqual(entry.Key.get(), resource)) return &entry;
    return nullptr;
}

// A line also counts as held when an entry's key equals its resource, even if that entry stores
// another managed line.
bool VoiceoverManager::CacheHolds(const ManagedVoiceover& voiceover) const {
    for (const CacheEntry& entry : _cachedVoiceovers)
        if (entry.Voiceover.get() == &voiceover ||
            VoiceoverResource::AreEqual(entry.Key.get(), voiceover.Resource().get()))
            return true;
    return false;
}

// Does not look for duplicates; callers check with FindCached first.
void VoiceoverManager::AddToCache(const std::shared_ptr<VoiceoverResource>& key,
                                  const std::shared_ptr<ManagedVoiceover>& value) {
    _cachedVoiceovers.push_back({key, value});
}

// The caller must hold its own reference to the line: erasing an entry may drop the last one while
// the comparison still reads it.
void VoiceoverManager::RemoveFromCache(const ManagedVoiceover& voiceover) {
    std::erase_if(_cachedVoiceovers, [&voiceover](const CacheEntry& entry) {
        return entry.Voiceover.get() == &voiceover ||
               VoiceoverResource::AreEqual(entry.Key.get(), voiceover.Resource().get());
    });
}

bool VoiceoverManager::HoldsEqual(const ManagedList& list, const ManagedVoiceover& voiceover) {
    for (const auto& item : list)
        if (item->Equals(voiceover)) return true;
    return false;
}

// Compares by identity, unlike HoldsEqual, so another line for the same resource stays in the
// list.
bool VoiceoverManager::Remove(ManagedList& list, const ManagedVoiceover* voiceover) {
    const auto it =
        std::find_if(list.begin(), list.end(), [voiceover](const auto& item) { return item.get() == voiceover; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void VoiceoverManager::RemoveMatching(ManagedList& list, const VoiceoverResource* resource) {
    if (resource == nullptr) return;
    std::erase_if(list, [resource](const auto& item) { return item->Matches(resource); });
}

void VoiceoverManager::ClearList(ManagedList& list) {
    const ManagedList items = std::move(list);
    list.clear();
    // Cached lines are only taken off the list, so a set or sequence keeps its managed line for
    // the next Play.
    for (const auto& voiceover : items)
        if (!CacheHolds(*voiceover)) voiceover->Destroy();
}

}  // namespace Tamsel::Audio::Voiceovers
