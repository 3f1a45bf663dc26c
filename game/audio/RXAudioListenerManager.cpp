/*
 * Chooses which marked listener is enabled, using a sorted list of candidates and a second list of
 * markers whose objects are inactive. Register, Unregister and Refresh act on single markers,
 * while UpdateActive moves markers between the lists as their objects turn on or off. They all end
 * in RefreshActiveListener when the winner may have changed. The lists are reached through
 * RXListenerStatics, which also hooks UpdateActive into the late update on first use.
 */
#include "game/audio/RXAudioListenerManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "game/audio/RXAudioListener.h"

namespace Tamsel::Racing::Audio {

namespace {

struct RXListenerLists {
    std::vector<Engine::Ref<RXAudioListener>> registered;  // the candidates, the winner first
    std::vector<Engine::Ref<RXAudioListener>> inactive;    // registered, their objects inactive
    bool hooked = false;                                   // UpdateActive runs every late frame
};

RXListenerLists& RXListenerStatics() {
    static RXListenerLists s_Lists;
    // A static initialiser runs once, so the reset hook is added a single time. A reset swaps in
    // fresh lists with `hooked` false, and the next call then adds the late callback again.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.Audio.RXAudioListenerManager",
                                          [] { s_Lists = RXListenerLists{}; });
        return true;
    }();
    (void)s_HookAdded;
    RXListenerLists& lists = s_Lists;
    if (!lists.hooked) {
        lists.hooked = true;
        Tamsel::Utilities::UpdateRunner::LateUpdateCallback().Add(&RXAudioListenerManager::UpdateActive);
    }
    return lists;
}

bool RXListenerActive(const RXAudioListener* marker) {
    return marker != nullptr && marker->gameObject() != nullptr && marker->gameObject()->activeInHierarchy();
}

}  // namespace

const std::vector<Engine::Ref<RXAudioListener>>& RXAudioListenerManager::RegisteredAudioListeners() {
    return RXListenerStatics().registered;
}

const std::vector<Engine::Ref<RXAudioListener>>& RXAudioListenerManager::InactiveAudioListeners() {
    return RXListenerStatics().inactive;
}

void RXAudioListenerManager::Register(RXAudioListener* audioListener) {
    if (audioListener == nullptr) return;
    // The marker joins the candidates even if its object is inactive; the next UpdateActive moves
    // it over.
    RXListenerStatics().registered.emplace_back(audioListener);
    RefreshActiveListener(true);
}

void RXAudioListenerManager::Unregister(RXAudioListener* audioListener) {
    RXListenerLists& lists = RXListenerStatics();
    std::erase_if(lists.inactive, [audioListener](const auto& entry) { return entry.get() == audioListener; });
    const std::size_t before = lists.registered.size();
    std::erase_if(lists.registered, [audioListener](const auto& entry) { return entry.get() == audioListener; });
    // Leaving the inactive list changes no winner, so only a shorter candidate list needs a
    // decision. Erasing keeps the order of the rest, so no sort is needed.
    if (lists.registered.size() != before) RefreshActiveListener(false);
}

void RXAudioListenerManager::Refresh(RXAudioListener* audioListener) {
    if (audioListener != nullptr) RefreshActiveListener(true);
}

int RXAudioListenerManager::ComparePriorities(const RXAudioListener* x, const RXAudioListener* y) {
    // Two destroyed markers compare as equal, which keeps the order consistent for the sort; a
    // single destroyed one goes to the back.
    if (x == nullptr || y == nullptr) return x == y ? 0 : (x == nullptr ? 1 : -1);
    const bool xActive = RXListenerActive(x);
    const bool yActive = RXListenerActive(y);
    if (xActive != yActive) return xActive ? -1 : 1;
    // Priorities 5 for x and 2 for y give 2 - 5 = -3, clamped to -1, so x comes first.
    return std::clamp(y->Priority() - x->Priority(), -1, 1);
}

void RXAudioListenerManager::RefreshActiveListener(bool reorder) {
    RXListenerLists& lists = RXListenerStatics();
    if (lists.registered.empty()) return;
    // The sort is stable, so among equal priorities the marker that was listed first keeps
    // winning.
    if (reorder)
        std::stable_sort(lists.registered.begin(), lists.registered.end(),
                         [](const auto& a, const auto& b) { return ComparePriorities(a.get(), b.get()) < 0; });
    // All candidates go off before the winner goes on, so two of them are not enabled at the same
    // time.
    for (const auto& marker : lists.registered)
        if (marker && marker->AudioListener()) marker->AudioListener()->setEnabled(false);
    const RXAudioListener* winner = lists.registered.front().get();
    if (winner != nullptr && winner->AudioListener()) winner->AudioListener()->setEnabled(true);
}

void RXAudioListenerManager::UpdateActive() {
    RXListenerLists& lists = RXListenerStatics();
    bool movedBack = false;
    bool movedAway = false;
    // Walks backwards, so erasing entry i does not shift the entries still to be visited.
    for (std::size_t i = lists.inactive.size(); i-- > 0;) {
        RXAudioListener* marker = lists.inactive[i].get();
        if (!RXListenerActive(marker)) continue;
        if (marker->AudioListener()) marker->AudioListener()->setEnabled(false);
        lists.registered.emplace_back(marker);
        lists.inactive.erase(lists.inactive.begin() + static_cast<std::ptrdiff_t>(i));
        movedBack = true;
    }
    for (std::size_t i = lists.registered.size(); i-- > 0;) {
        RXAudioListener* marker = lists.registered[i].get();
        // Destroyed markers are passed over here; the inactive list takes only markers that still
        // exist.
        if (marker == nullptr || RXListenerActive(marker)) continue;
        lists.inactive.emplace_back(marker);
        lists.registered.erase(lists.registered.begin() + static_cast<std::ptrdiff_t>(i));
        movedAway = true;
    }
    // A returning marker was appended at the end, out of order, so the list must be sorted. When
    // markers only left, the remaining order still holds.
    if (movedBack || movedAway) RefreshActiveListener(movedBack);
}

}  // namespace Tamsel::Racing::Audio
