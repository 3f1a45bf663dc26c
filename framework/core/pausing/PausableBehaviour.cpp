/*
 * Adds the pause handlers on enable and removes the same object and method pairs on disable, so a
 * subclass that overrides either method must call this version too.
 */
#include "framework/core/pausing/PausableBehaviour.h"

#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Pausing {

void PausableBehaviour::OnEnable() {
    PauseManager::Paused().Add({this, &PausableBehaviour::HandlePaused});
    PauseManager::Resumed().Add({this, &PausableBehaviour::HandleResumed});
}

void PausableBehaviour::OnDisable() {
    PauseManager::Paused().Remove({this, &PausableBehaviour::HandlePaused});
    PauseManager::Resumed().Remove({this, &PausableBehaviour::HandleResumed});
}

}  // namespace Tamsel::Pausing
