// The listener of the events animation clips raise: clips call
// AnimationEventTriggered and it tells its subscribers.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

/// Clips call AnimationEventTriggered through their events; it raises
/// OnAnimationEvenTriggered with the clip's event record.
class AnimationEventHandler : public Engine::Behaviour {
public:
    /// The message name clip events use.
    static constexpr std::string_view kMessageName = "AnimationEventTriggered";

    Tamsel::Event<const Engine::AnimationEvent&> OnAnimationEvenTriggered;

    void Awake() override;
    void OnDestroy() override;
    void AnimationEventTriggered(const Engine::AnimationEvent& animationEvent);
    /// Drops every subscriber.
    void CleanUp() { OnAnimationEvenTriggered.Clear(); }

    static void DescribeFields(Engine::FieldTable<AnimationEventHandler>& /*f*/) {}
};

}  // namespace Tamsel::Racing
