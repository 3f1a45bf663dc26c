// A scene component that clip events call by the name "InvokeEvent" with a
// text key: it raises the pair of channels the key names, with new records
// of its animator's current state on its layer.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/events/ScriptableStringAnimatorEventPairings.h"

namespace Tamsel::Animations::Behaviours {

class AnimatorStateEventInvokerBehaviour : public Engine::Behaviour {
public:
    /// The message name clip events send.
    static constexpr std::string_view InvokeEventMessage = "InvokeEvent";

    AnimatorStateEventInvokerBehaviour() = default;
    AnimatorStateEventInvokerBehaviour(Engine::Animator* animator, int layerIndex,
                                       std::shared_ptr<Events::ScriptableStringAnimatorEventPairings> pairs)
        : _animator(animator), _layerIndex(layerIndex), _stringEventPairs(std::move(pairs)) {}

    /// Raises the state channel, then the machine channel, of the key's pair.
    void InvokeEvent(const std::string& eventKey);

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<AnimatorStateEventInvokerBehaviour>& f);

private:
    Engine::Ref<Engine::Animator> _animator;  // whose current state is reported
    int _layerIndex = 0;                      // the layer read
    std::shared_ptr<Events::ScriptableStringAnimatorEventPairings> _stringEventPairs;  // the pairs by key
};

}  // namespace Tamsel::Animations::Behaviours
