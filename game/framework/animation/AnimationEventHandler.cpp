/*
 * Passes animation events that arrive under kMessageName on to the listeners of
 * OnAnimationEvenTriggered, from Awake until OnDestroy.
 */
#include "game/framework/animation/AnimationEventHandler.h"

#include "engine/animation/MessageTable.h"

namespace Tamsel::Racing {

void AnimationEventHandler::Awake() {
    Engine::MessageTable::Register(this, kMessageName,
                                   [this](const Engine::AnimationEvent& event) { AnimationEventTriggered(event); });
}

void AnimationEventHandler::OnDestroy() {
    // The registered function captures this object, so it has to be unregistered before the object
    // goes.
    Engine::MessageTable::UnregisterAll(this);
    CleanUp();
}

void AnimationEventHandler::AnimationEventTriggered(const Engine::AnimationEvent& animationEvent) {
    OnAnimationEvenTriggered.Invoke(animationEvent);
}

}  // namespace Tamsel::Racing
