// The uniform scale tweens the stand-alone hand hints press and release with.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/motion/Tweens.h"

namespace Tamsel::Racing::HintTweens {

/// A tween of the node's local scale to (scale, scale, scale); nothing happens once the node is gone.
inline Engine::Tweening::Tween ScaleTo(Engine::Transform* node, float scale, float duration) {
    Engine::Ref<Engine::Transform> ref(node);
    return Engine::Tweening::Tweens::To<Engine::Vector3>(
        [ref] { return ref ? ref->localScale() : Engine::Vector3::zero; },
        [ref](Engine::Vector3 value) {
            if (ref) ref->setLocalScale(value);
        },
        Engine::Vector3(scale, scale, scale), duration);
}

}  // namespace Tamsel::Racing::HintTweens
