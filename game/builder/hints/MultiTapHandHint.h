// A stand-alone hand sprite that taps a number of times, pauses and taps
// again for as long as it plays, calling back on every press and release.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Transform;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class MultiTapHandHint : public Engine::Behaviour {
public:
    static constexpr float UP_SCALE = 1.5f;
    static constexpr float TAP_DURATION = 0.1f;

    void PlayHint(int tapsBetweenPause, float pauseDuration, std::function<void()> onTapAction,
                  std::function<void()> onUpAction);
    void StopHint();

    static void DescribeFields(Engine::FieldTable<MultiTapHandHint>& fields);

private:
    Engine::Ref<Sprites::TamselSprite> m_TamselSprite;
    Engine::Ref<Engine::Transform> m_VisualContainer;
    Engine::Tweening::Sequence m_TapSequence;
};

}  // namespace Tamsel::Racing
