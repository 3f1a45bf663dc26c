// The base of the animation layer's state behaviours. It counts the loops of
// its state: at every entry the iteration starts at 0, and at every update
// the iteration is the whole part of the normalised time; when a looping
// state's fraction goes back, the state has looped and Looped is raised.
// Subclasses run these steps first (they call the base's OnStateEnter and
// OnStateUpdate before their own work).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/IAnimatorBehaviour.h"
#include "framework/flow_ui/animations/events/AnimatorStateEventArgs.h"

namespace Tamsel::Animations {

class AnimatorBehaviour : public Engine::StateMachineBehaviour, public IAnimatorBehaviour {
public:
    /// Raised each time the state loops.
    Events::AnimatorStateEventList Looped;

    const std::string& ID() const override { return _id; }
    int Iteration() const override { return _iteration; }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// The first behaviour of type T on the animator whose id equals `id`
    /// ignoring case; null when none. ArgumentNullException ("animator") when missing.
    template <typename T>
    static T* Find(const Engine::Animator* animator, std::string_view id) {
        if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
        for (T* behaviour : animator->GetBehaviours<T>())
            if (behaviour != nullptr && IdEquals(behaviour->ID(), id)) return behaviour;
        return nullptr;
    }
    /// Ordinal comparison ignoring case, as ids are compared.
    static bool IdEquals(std::string_view a, std::string_view b);

    static void DescribeFields(Engine::FieldTable<AnimatorBehaviour>& f);

protected:
    /// Raises Looped when it has subscribers (the record is filled).
    virtual void OnLooped();

    Events::AnimatorStateEventArgs _stateEventArgs;  // refilled for every raise

private:
    std::string _id;                       // the id handlers find this behaviour by
    float _previousNormalizedTime = 0.0f;  // the fraction of the last update
    int _iteration = 0;                    // loops completed in the state
};

}  // namespace Tamsel::Animations
