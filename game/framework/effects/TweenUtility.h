// Kills tweens safely: an absent or finished tween is left alone, and a
// tween killed without completing never runs its completion callback. The
// effects kill their running tweens this way before they start new ones.
#pragma once

#include "engine/motion/Tween.h"

namespace Tamsel::Racing {

class TweenUtility {
public:
    TweenUtility() = delete;

    /// Kills the tween, completing it first when `complete` is true;
    /// nothing when the tween is absent or no longer active.
    static void Destroy(Engine::Tweening::TweenHandle tween, bool complete);
};

}  // namespace Tamsel::Racing
