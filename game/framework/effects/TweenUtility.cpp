/*
 * Checks that a tween is still active before killing it.
 */
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

void TweenUtility::Destroy(Engine::Tweening::TweenHandle tween, bool complete) {
    if (!tween.IsActive()) return;
    tween.Kill(complete);
}

}  // namespace Tamsel::Racing
