// A stand-alone pressing hand for a button to be tapped fast: it loops
// presses and releases, or pops in, taps a number of times and pops out,
// raising OnHandDown and OnHandUp with each.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class FuriousTapHintHandler : public Engine::Behaviour {
public:
    static constexpr float DOWN_SCALE = 1.0f;
    static constexpr float UP_SCALE = 1.5f;
    static constexpr float POP_DURATION = 0.5f;

    void LoopTap(float speed);
    void Tap(float speed, int taps);
    void KillTweens();
    void CleanUp();

    Tamsel::Event<>& OnHandDown() { return m_OnHandDown; }
    Tamsel::Event<>& OnHandUp() { return m_OnHandUp; }

    static void DescribeFields(Engine::FieldTable<FuriousTapHintHandler>& fields);

private:
    Engine::Ref<Engine::Transform> m_VisualContainer;
    Engine::Tweening::Sequence m_TapSequence;
    Tamsel::Event<> m_OnHandDown;
    Tamsel::Event<> m_OnHandUp;
};

}  // namespace Tamsel::Racing
