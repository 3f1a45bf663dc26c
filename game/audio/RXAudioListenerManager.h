// Keeps exactly one marked audio listener enabled: the active one of the
// highest priority. It decides again when a marker registers, goes, or when
// its object is deactivated or activated again (checked at the end of every
// frame, from the update runner's late callback). Listeners without a marker
// are not managed. Lives for the rest of the app once used.
#pragma once

#include <vector>

#include "engine/Object.h"

namespace Tamsel::Racing::Audio {

class RXAudioListener;

class RXAudioListenerManager {
public:
    RXAudioListenerManager() = delete;

    static void Register(RXAudioListener* audioListener);
    static void Unregister(RXAudioListener* audioListener);
    /// Re-sorts and decides again (after a priority changed).
    static void Refresh(RXAudioListener* audioListener);
    static void RefreshActiveListener(bool reorder);
    /// -1 when x wins over y, 1 when y wins, 0 for equals: a destroyed marker
    /// after an existing one, an inactive one after an active one, then the higher priority first.
    static int ComparePriorities(const RXAudioListener* x, const RXAudioListener* y);
    /// The end-of-frame check.
    static void UpdateActive();

    /// The candidates, the winner first; and the markers whose objects are inactive.
    static const std::vector<Engine::Ref<RXAudioListener>>& RegisteredAudioListeners();
    static const std::vector<Engine::Ref<RXAudioListener>>& InactiveAudioListeners();
};

}  // namespace Tamsel::Racing::Audio
