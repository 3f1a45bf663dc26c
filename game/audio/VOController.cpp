/*
 * Finds voice-over assets by name, hands them to the voiceover manager and remembers what was
 * asked for. A play request passes an optional repeat guard, a named timer that refuses the same
 * line until it runs out, before it reaches the manager. Guards, current name, played record and
 * random sequences share one static state, which an application reset clears. A frame callback,
 * registered with the first guard, advances the timers. Calls that query, stop or pause lines act
 * just when a manager already exists.
 */
#include "game/audio/VOController.h"

#include <map>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/RandomVoiceover.h"
#include "framework/audio/voiceovers/assets/VoiceoverResource.h"
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"
#include "framework/core/utilities/UpdateRunner.h"

namespace Tamsel::Racing {

namespace {

using Tamsel::Audio::Voiceovers::VoiceoverManager;
using Tamsel::Audio::Voiceovers::Assets::RandomVoiceover;
using Tamsel::Audio::Voiceovers::Assets::VoiceoverSequence;

// Once the record holds 256 lines, the oldest one is dropped for each new one.
constexpr std::size_t kVOControllerPlayedRecordSize = 256;

// The timer map and the timer list hold the same guards and must change together: a timer missing
// from the list would never advance, and its name would stay blocked.
struct VOControllerState {
    VOController::TimerMap timers;                                     // the repeat guards running
    std::vector<std::shared_ptr<Tamsel::Utilities::Timer>> timerList;  // the same, in creation order
    // Kept here rather than made in the callback, so its memory is reused from frame to frame.
    std::vector<std::shared_ptr<Tamsel::Utilities::Timer>> walk;       // the list copied for one frame's walk
    // Not cleared when a line ends, so it names the line last requested, which may be over.
    std::string currentName;
    bool stopAllTriggered = false;
    bool updating = false;  // the frame callback is registered
    std::vector<VOController::PlayedVoiceOver> played;
    std::map<std::string, RandomVOSequencesData, std::less<>> randomSequences;
};

// These flags are statics outside VOControllerState, so assigning a fresh state does not touch
// them and they need their own reset.
void ResetVOControllerFlags() {
    VOController::PerGameSessionFlags::s_FirstPuzzlePlayCTAVOPlayed = false;
    VOController::PerGameSessionFlags::s_FirstCarCrashVOPlayed = false;
    VOController::PerGameSessionCount::s_TryPlayChallengeCTAVO = 0;
    VOController::PerBuilderModeSessionFlags::ResetFlags();
    VOController::PerRacingModeSessionFlags::ResetFlags();
    VOController::PerStadiumSessionFlags::ResetFlags();
}

// Access goes through this function so that the reset hook is in place before the state is first
// used.
VOControllerState& VOControllerStatics() {
    static VOControllerState s_State;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.VOController", [] {
            s_State = VOControllerState{};
            ResetVOControllerFlags();
        });
        return true;
    }();
    (void)s_Hook;
    return s_State;
}

/// Advances every repeat guard once; one that runs out leaves the lists during the walk.
void UpdateVOControllerTimers() {
    VOControllerState& s = VOControllerStatics();
    // A timer that runs out erases itself from timerList, which would break a loop over that list.
    // The copy also shares ownership, so no timer is destroyed inside its own Update.
    s.walk.assign(s.timerList.begin(), s.timerList.end());
    for (const auto& timer : s.walk) timer->Update();
    // Drops the copy's references; a timer that finished in this walk is normally freed here.
    s.walk.clear();
}

void EnsureVOControllerUpdates() {
    VOControllerState& s = VOControllerStatics();
    // Without this check every new guard would add the callback again, and the timers would run
    // too fast.
    if (s.updating) return;
    s.updating = true;
    Tamsel::Utilities::UpdateRunner::UpdateCallback().Add(&UpdateVOControllerTimers);
    Tamsel::Utilities::UpdateRunner::CreateInstance();
}

/// Starts the guard of that name; false when it already runs.
bool StartVOControllerGuard(const std::string& name, float delay) {
    VOControllerState& s = VOControllerStatics();
    if (s.timers.contains(name)) return false;
    auto timer = std::make_shared<Tamsel::Utilities::Timer>(delay);
    // The handler captures a plain pointer because a shared one, stored inside the timer itself,
    // would keep the timer alive for good.
    Tamsel::Utilities::Timer* raw = timer.get();
    timer->OnDone = [name, raw] {
        VOControllerState& state = VOControllerStatics();
        // The pointer is compared as well as the name, so a finished timer cannot remove a newer
        // guard that has taken the same name.
        if (auto found = state.timers.find(name); found != state.timers.end() && found->second.get() == raw)
            state.timers.erase(found);
        std::erase_if(state.timerList, [raw](const auto& entry) { return entry.get() == raw; });
    };
    timer->Start();
    s.timers.emplace(name, timer);
    s.timerList.push_back(std::move(timer));
    EnsureVOControllerUpdates();
    return true;
}

VoiceoverManager* VOControllerManager() { return VoiceoverManager::Instance(); }

// For calls that have nothing to do without a manager, such as stopping or asking whether a line
// plays.
VoiceoverManager* ExistingVOControllerManager() {
    return VoiceoverManager::IsInstanceNull() ? nullptr : VoiceoverManager::Instance();
}

// An empty callback stays empty, so the manager is not handed a wrapper that would call nothing.
VoiceoverManager::Callback VOControllerCallback(VOController::VoiceoverCallback callback) {
    if (!callback) return {};
    return VoiceoverManager::Callback(std::move(callback));
}

// Picks one item of a random set. The result is null when the asset is missing, is not a random
// set or has no items.
std::shared_ptr<VOController::VoiceoverResource> DrawVOControllerItem(std::string_view voName) {
    const auto set = std::dynamic_pointer_cast<RandomVoiceover>(VOController::GetVOResource(voName));
    if (set == nullptr || set->Voiceovers().empty()) return nullptr;
    // The upper bound is left out of the draw, so three items give an index from 0 to 2.
    const int index = Engine::Random::Range(0, static_cast<int>(set->Voiceovers().size()));
    return set->Voiceovers()[static_cast<std::size_t>(index)];
}

}  // namespace

std::shared_ptr<VOController::VoiceoverResource> VOController::GetVOResource(std::string_view resourceName) {
    // An empty name would otherwise leave just the folder as the path.
    if (resourceName.empty()) return nullptr;
    const std::string path = std::string(VO_Path) + std::string(resourceName);
    // Checked before loading, so an unknown name yields null, which the callers take as nothing to
    // play.
    if (!Engine::Resources::Exists(path)) return nullptr;
    return Engine::Content::LoadAsset<VoiceoverResource>(path);
}

bool VOController::PlayVoiceOver(std::string_view voName, VoiceoverCallback onEnd, float timerDelay,
                                 std::string_view overridenTimerName, VoiceoverCallback onInterruptAction,
                                 bool forceVOSequenceOnEndAction) {
    const std::shared_ptr<VoiceoverResource> resource = GetVOResource(voName);
    // A missing line returns before a guard is started, so it does not block its name.
    if (resource == nullptr) return false;
    return PlayVoiceOver(resource, std::move(onEnd), timerDelay, overridenTimerName, std::move(onInterruptAction),
                         forceVOSequenceOnEndAction);
}

bool VOController::PlayVoiceOver(const std::shared_ptr<VoiceoverResource>& voResource, VoiceoverCallback onEnd,
                                 float timerDelay, std::string_view overridenTimerName,
                                 VoiceoverCallback onInterruptAction, bool forceVOSequenceOnEndAction) {
    if (voResource == nullptr) return false;
    const std::string assetName = voResource->AssetName();
    // By default the guard carries the asset's name. Giving several lines the same override makes
    // them share a guard, so one of them holds back the others.
    const std::string timerName(overridenTimerName.empty() ? std::string_view(assetName) : overridenTimerName);
    // With a delay of 10, a second request within those 10 seconds returns false. With a delay of
    // 0 or less no guard is started, and a running one is not consulted either.
    if (timerDelay > 0.0f && !StartVOControllerGuard(timerName, timerDelay)) return false;
    VoiceoverManager* manager = VOControllerManager();
    if (manager == nullptr) return false;
    VOControllerState& s = VOControllerStatics();
    // Set before Play, so code that runs during that call already sees the new name.
    s.currentName = assetName;
    // The record keeps the latest lines only, so a long run does not grow it without end.
    if (s.played.size() >= kVOControllerPlayedRecordSize) s.played.erase(s.played.begin());
    s.played.push_back({assetName, timerDelay, timerName});
    // Wraps the caller's end action to filter sequences. If a sequence of four lines ends at the
    // second, onEnd is skipped unless forceVOSequenceOnEndAction is set; single lines always pass
    // it on.
    VoiceoverCallback end = [onEnd = std::move(onEnd), forceVOSequenceOnEndAction](VoiceoverResource* ended) {
        // A sequence stopped or interrupted before its last item reports no end.
        if (const auto* sequence = dynamic_cast<const VoiceoverSequence*>(ended);
            sequence != nullptr && !sequence->IsCurrentLast() && !forceVOSequenceOnEndAction)
            return;
        if (onEnd) onEnd(ended);
    };
    // The position decides the role: the end action comes third and the interrupt action last.
    // Both have the same type, so a mix-up would still compile.
    manager->Play(voResource, {}, VOControllerCallback(std::move(end)), {}, {},
                  VOControllerCallback(std::move(onInterruptAction)));
    return true;
}

void VOController::PlayVoiceOverQueuedOnce(std::string_view voName) {
    const std::shared_ptr<VoiceoverResource> resource = GetVOResource(voName);
    if (resource == nullptr) return;
    VoiceoverManager* manager = VOControllerManager();
    if (manager == nullptr) return;
    // The mark must be on the asset before Play looks at it. It comes off again in the last
    // callback below, so later plays of the same asset do not inherit it.
    resource->SetIsQueueable(true);
    // The mark is the loaded asset's, so it is taken off that asset, not the manager's copy.
    const std::weak_ptr<VoiceoverResource> marked = resource;
    manager->Play(resource, VoiceoverManager::Callback([](VoiceoverResource*) {}),
                  VoiceoverManager::Callback([marked](VoiceoverResource*) {
                      // The weak pointer lets the asset be unloaded while the line is pending; in
                      // that case there is no mark left to remove.
                      if (const auto asset = marked.lock()) asset->SetIsQueueable(false);
                  }));
}

// Draws without playing: the current name, the record and the guards stay as they are.
std::shared_ptr<VOController::VoiceoverResource> VOController::GetRandomVoiceOver(std::string_view voName) {
    return DrawVOControllerItem(voName);
}

// Goes straight to the manager, so it neither starts a guard nor enters the played record. The
// drawn item is returned even when there is no manager to play it.
std::shared_ptr<VOController::VoiceoverResource> VOController::PlayCustomRandomVoiceover(std::string_view voName) {
    std::shared_ptr<VoiceoverResource> item = DrawVOControllerItem(voName);
    if (item == nullptr) return nullptr;
    VOControllerStatics().currentName = item->Name().empty() ? item->AssetName() : item->Name();
    if (VoiceoverManager* manager = VOControllerManager()) manager->Play(item);
    return item;
}

void VOController::PlayRandomSequence(std::string_view dataKey) {
    const auto& table = VODataBase::RANDOM_VO_SEQUENCES();
    const auto found = table.find(dataKey);
    if (found == table.end()) return;
    const std::string name = found->second.GetRandomVOSequence();
    // An entry without sequences gives an empty name, and nothing is played.
    if (!name.empty()) PlayVoiceOver(name);
}

// Plays the line as a sound effect, past the voiceover manager. IsPlaying does not report it and
// StopAllVoiceOvers does not end it, but the voice-over setting still applies.
void VOController::PlayVOAsSFX(std::string_view resourceName) {
    if (::Tamsel::Audio::AudioManager::IsInstanceNull()) return;
    ::Tamsel::Audio::AudioManager* audio = ::Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr || !audio->IsVOEnabled) return;
    const std::shared_ptr<VoiceoverResource> resource = GetVOResource(resourceName);
    if (resource == nullptr) return;
    if (const auto clip = resource->AudioClip()) audio->PlaySFX(clip);
}

// Gives 0 for a missing asset or clip. For a sequence it adds up the items' playback times, so
// lines of 2 s and 1.5 s give 3.5.
float VOController::GetClipLength(std::string_view voName) {
    const std::shared_ptr<VoiceoverResource> resource = GetVOResource(voName);
    if (resource == nullptr) return 0.0f;
    const std::shared_ptr<Engine::AudioClip> clip = resource->AudioClip();
    if (clip == nullptr) return 0.0f;
    if (const auto* sequence = dynamic_cast<const VoiceoverSequence*>(resource.get())) {
        float length = 0.0f;
        for (const auto& item : sequence->Voiceovers())
            if (item != nullptr) length += item->PlaybackDuration();
        return length;
    }
    return clip->length();
}

// Tells whether the line could play, without looking at the guards: PlayVoiceOver can still refuse
// it while its guard runs.
bool VOController::WillVOPlay(std::string_view voName) {
    VoiceoverManager* manager = ExistingVOControllerManager();
    if (manager == nullptr || !manager->IsEnabled()) return false;
    const std::shared_ptr<VoiceoverResource> resource = GetVOResource(voName);
    return resource != nullptr && resource->AudioClip() != nullptr;
}

bool VOController::IsPlaying() {
    VoiceoverManager* manager = ExistingVOControllerManager();
    return manager != nullptr && manager->IsPlaying();
}

bool VOController::IsFtuxVoiceOverPlaying() {
    // Needed first because the current name outlasts its line; without it a finished line would
    // still count.
    if (!IsPlaying()) return false;
    const std::string& name = VOControllerStatics().currentName;
    if (name.empty()) return false;
    // The match is case-sensitive and may fall anywhere in the name, so the naming of the assets
    // decides the result.
    return name.find("FTUX") != std::string::npos || name.find("INFO") != std::string::npos ||
           name.find("INTRO") != std::string::npos;
}

const std::string& VOController::CurrentVoiceOver() { return VOControllerStatics().currentName; }

// A reference to the live map, which changes as guards start and run out; copy it before doing
// anything that may start one.
const VOController::TimerMap& VOController::VOTimers() { return VOControllerStatics().timers; }

bool VOController::StopAllVoiceOversTriggered() { return VOControllerStatics().stopAllTriggered; }

void VOController::SetStopAllVoiceOversTriggered(bool value) { VOControllerStatics().stopAllTriggered = value; }

const std::vector<VOController::PlayedVoiceOver>& VOController::PlayedVoiceOvers() {
    return VOControllerStatics().played;
}

void VOController::CancelVO(std::string_view voName) {
    const std::shared_ptr<VoiceoverResource> resource = GetVOResource(voName);
    VoiceoverManager* manager = ExistingVOControllerManager();
    // The manager is given the asset itself, not its name, so the asset is looked up even for a
    // stop.
    if (resource != nullptr && manager != nullptr) manager->Stop(resource.get());
}

void VOController::ClearCallbacks(std::string_view resourceName) {
    VoiceoverManager* manager = ExistingVOControllerManager();
    if (manager == nullptr) return;
    if (const auto resource = GetVOResource(resourceName)) manager->ClearCallbacks(resource.get());
}

void VOController::StopCurrentVoiceOver() {
    if (VoiceoverManager* manager = ExistingVOControllerManager()) manager->StopCurrent();
}

void VOController::StopAllVoiceOvers() {
    VOControllerState& s = VOControllerStatics();
    // The flag is up just while Stop runs, so callbacks fired inside that call can tell a general
    // stop from a single line ending. Afterwards it is false, even if it had been set by hand
    // before.
    s.stopAllTriggered = true;
    if (VoiceoverManager* manager = ExistingVOControllerManager()) manager->Stop();
    s.stopAllTriggered = false;
}

void VOController::PauseVOs() {
    if (VoiceoverManager* manager = ExistingVOControllerManager()) manager->Pause();
}

void VOController::ResumeVOs() {
    if (VoiceoverManager* manager = ExistingVOControllerManager()) manager->Resume();
}

void VOController::UnloadAllVOResources() {
    if (VoiceoverManager* manager = ExistingVOControllerManager()) manager->UnloadAllVoiceovers(true);
}

// Returns an empty string when there are no names, which also avoids drawing from an empty range.
std::string RandomVOSequencesData::GetRandomVOSequence() const {
    if (m_SequenceNames.empty()) return {};
    const int index = Engine::Random::Range(0, static_cast<int>(m_SequenceNames.size()));
    return m_SequenceNames[static_cast<std::size_t>(index)];
}

// Hands out the table for writing as well as reading. It lives in the shared state, so an
// application reset empties it and it has to be filled again.
std::map<std::string, RandomVOSequencesData, std::less<>>& VODataBase::RANDOM_VO_SEQUENCES() {
    return VOControllerStatics().randomSequences;
}

}  // namespace Tamsel::Racing
