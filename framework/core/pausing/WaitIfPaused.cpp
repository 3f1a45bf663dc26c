/*
 * Looks the manager up again on each check instead of keeping a pointer, so a wait survives the
 * manager being replaced or cleared.
 */
#include "framework/core/pausing/WaitIfPaused.h"

#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Pausing {

WaitIfPaused::WaitIfPaused(bool waitForEndOfFrame) : _waitForEndOfFrame(waitForEndOfFrame) { Reset(); }

void WaitIfPaused::Reset() {
    _predicate = [] {
        const PauseManager* manager = PauseManager::Existing();
        return manager != nullptr && manager->IsPaused();
    };
}

}  // namespace Tamsel::Pausing
