// The base of scene components that answer the state events of one
// AnimatorStateEventInvoker: while enabled, its handlers are subscribed to
// the events its flags select, on the invoker of its animator whose id is
// its behaviour id (ignoring case). An invoker found at that moment is kept
// until the component is disabled or given another animator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/StateBehaviourFlags.h"
#include "framework/flow_ui/animations/events/AnimatorStateEventArgs.h"

namespace Tamsel::Animations::Behaviours {

class AnimatorStateEventInvoker;

class AnimatorStateEventHandler : public Engine::Behaviour {
public:
    Engine::Animator* Animator() const { return _animator.get(); }
    /// Leaves the old animator's invoker, then joins the new one's (when set).
    void SetAnimator(Engine::Animator* animator);

    /// The first item whose id equals `id` ignoring case; null when none.
    /// ArgumentNullException ("behaviours") when the list is missing.
    template <typename T>
    static T* GetBehaviour(const std::vector<T*>* behaviours, std::string_view id) {
        if (behaviours == nullptr) throw ArgumentNullException("behaviours");
        for (T* behaviour : *behaviours)
            if (behaviour != nullptr && AnimatorBehaviour::IdEquals(behaviour->ID(), id)) return behaviour;
        return nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;
    /// What the editor does on reset: the animator on the same object.
    void Reset();

    static void DescribeFields(Engine::FieldTable<AnimatorStateEventHandler>& f);

protected:
    AnimatorStateEventHandler() = default;
    /// Code that builds the component sets these before it is enabled.
    AnimatorStateEventHandler(Engine::Animator* animator, std::string behaviourID, StateBehaviourFlags flags)
        : _animator(animator), _behaviourID(std::move(behaviourID)), _flags(flags) {}

    virtual void OnStateEntered(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs* arguments) = 0;
    virtual void OnStateExited(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs* arguments) = 0;
    virtual void OnStateIK(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs* arguments) = 0;
    virtual void OnStateMoved(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs* arguments) = 0;
    virtual void OnStateUpdated(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs* arguments) = 0;
    virtual void OnStateMachineEntered(IAnimatorBehaviour* sender,
                                       const Events::IAnimatorStateMachineEventArgs* arguments) = 0;
    virtual void OnStateMachineExited(IAnimatorBehaviour* sender,
                                      const Events::IAnimatorStateMachineEventArgs* arguments) = 0;

private:
    /// Subscribes (or unsubscribes) the handlers; ArgumentNullException ("animator") when missing.
    void Register(Engine::Animator* animator, bool subscribe);

    Engine::Ref<Engine::Animator> _animator;                 // whose invoker is listened to
    std::string _behaviourID;                                // the id of that invoker
    StateBehaviourFlags _flags = StateBehaviourFlags::None;  // the events listened to
};

}  // namespace Tamsel::Animations::Behaviours
