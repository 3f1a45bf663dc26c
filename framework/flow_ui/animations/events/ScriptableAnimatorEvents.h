// Data-asset channels that carry animator state calls and state-machine
// calls, and the scene components that listen to them. They add nothing to
// the channel and handler they are made from.
#pragma once

#include "framework/core/events/ScriptableEvent.h"
#include "framework/core/events/ScriptableEventHandler.h"
#include "framework/flow_ui/animations/events/AnimatorStateEventArgs.h"

namespace Tamsel::Animations::Events {

class ScriptableAnimatorStateEvent : public Tamsel::Events::ScriptableEvent<const IAnimatorStateEventArgs*> {};

class ScriptableAnimatorStateMachineEvent
    : public Tamsel::Events::ScriptableEvent<const IAnimatorStateMachineEventArgs*> {};

class ScriptableAnimatorStateEventHandler
    : public Tamsel::Events::ScriptableEventHandler<const IAnimatorStateEventArgs*> {};

class ScriptableAnimatorStateMachineEventHandler
    : public Tamsel::Events::ScriptableEventHandler<const IAnimatorStateMachineEventArgs*> {};

}  // namespace Tamsel::Animations::Events
