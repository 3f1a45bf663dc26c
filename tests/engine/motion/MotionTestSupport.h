// Shared pieces of the motion tests: a fixture whose tweens are driven by
// hand, a float that records every value written, and a call log.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tweens.h"
#include "tests/support/EngineTestFixture.h"

namespace MotionTesting {

class MotionTest : public EngineTesting::EngineTest {
protected:
    /// A linear, manually updated float tween of `value` to `end`.
    static Engine::Tweening::Tween FloatTo(float& value, float end, float duration) {
        using namespace Engine::Tweening;
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateType::Manual);
    }
    static void Advance(float seconds) { Engine::Tweening::Tweens::ManualUpdate(seconds, seconds); }

    std::vector<std::string> log;
    Engine::Tweening::TweenCallback Note(std::string text) {
        return [this, text = std::move(text)] { log.push_back(text); };
    }
};

}  // namespace MotionTesting
