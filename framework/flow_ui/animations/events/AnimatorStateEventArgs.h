// What state behaviours hand their listeners: the animator, the layer and
// the state record of a state call, or the animator and the machine's path
// hash of a state-machine call. Behaviours refill one record of their own
// for every call, so listeners read it during the call and do not keep it.
#pragma once

#include "engine/Event.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {
class Animator;
}

namespace Tamsel::Animations {
class IAnimatorBehaviour;
}

namespace Tamsel::Animations::Events {

class IAnimatorStateEventArgs {
public:
    virtual ~IAnimatorStateEventArgs() = default;
    virtual Engine::Animator* Animator() const = 0;
    virtual int LayerIndex() const = 0;
    virtual const Engine::AnimatorStateInfo& StateInfo() const = 0;
};

class AnimatorStateEventArgs final : public IAnimatorStateEventArgs {
public:
    AnimatorStateEventArgs() = default;
    AnimatorStateEventArgs(Engine::Animator* animator, int layerIndex, const Engine::AnimatorStateInfo& stateInfo)
        : _animator(animator), _layerIndex(layerIndex), _stateInfo(stateInfo) {}

    Engine::Animator* Animator() const override { return _animator; }
    int LayerIndex() const override { return _layerIndex; }
    const Engine::AnimatorStateInfo& StateInfo() const override { return _stateInfo; }

    /// Refills the record (behaviours only).
    void Set(Engine::Animator* animator, int layerIndex, const Engine::AnimatorStateInfo& stateInfo) {
        _animator = animator;
        _layerIndex = layerIndex;
        _stateInfo = stateInfo;
    }

private:
    Engine::Animator* _animator = nullptr;  // the animator of the call
    int _layerIndex = 0;                    // the layer of the state
    Engine::AnimatorStateInfo _stateInfo;   // the state at the call
};

class IAnimatorStateMachineEventArgs {
public:
    virtual ~IAnimatorStateMachineEventArgs() = default;
    virtual Engine::Animator* Animator() const = 0;
    virtual int StateMachinePathHash() const = 0;
};

class AnimatorStateMachineEventArgs final : public IAnimatorStateMachineEventArgs {
public:
    AnimatorStateMachineEventArgs() = default;
    AnimatorStateMachineEventArgs(Engine::Animator* animator, int stateMachinePathHash)
        : _animator(animator), _stateMachinePathHash(stateMachinePathHash) {}

    Engine::Animator* Animator() const override { return _animator; }
    int StateMachinePathHash() const override { return _stateMachinePathHash; }

    /// Refills the record (behaviours only).
    void Set(Engine::Animator* animator, int stateMachinePathHash) {
        _animator = animator;
        _stateMachinePathHash = stateMachinePathHash;
    }

private:
    Engine::Animator* _animator = nullptr;  // the animator of the call
    int _stateMachinePathHash = 0;          // the full-path hash of the machine
};

/// A handler of state calls: the behaviour that raised it and its record.
using AnimatorStateEvent = Tamsel::Delegate<void(IAnimatorBehaviour*, const IAnimatorStateEventArgs*)>;
/// A handler of state-machine calls.
using AnimatorStateMachineEvent = Tamsel::Delegate<void(IAnimatorBehaviour*, const IAnimatorStateMachineEventArgs*)>;

/// The events raised with those handlers.
using AnimatorStateEventList = Tamsel::Event<IAnimatorBehaviour*, const IAnimatorStateEventArgs*>;
using AnimatorStateMachineEventList = Tamsel::Event<IAnimatorBehaviour*, const IAnimatorStateMachineEventArgs*>;

}  // namespace Tamsel::Animations::Events
