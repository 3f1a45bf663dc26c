// Objects attached to the states and sub-state machines of an animator
// controller. The controller holds them as data (a type name and its fields,
// or a creator in code); every animator that plays the controller makes its
// own copy of each, and calls the copy when its state is entered, updated
// each animator update, and exited, and when its machine is entered or left.
// A behaviour on a state machine is also called for every state inside it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class Animator;

class StateMachineBehaviour : public Object {
public:
    StateMachineBehaviour() = default;
    ~StateMachineBehaviour() override = default;

    /// The animator entered the state (at the start of a transition into it).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// Every animator update while the state plays, from the update after the
    /// one in which it was entered to the one before it is left.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// The animator left the state (at the end of a transition out of it, or
    /// when its state machine is reset).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// After each update of the state while the animator applies root motion.
    virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// After each update of the state when its layer has an IK pass.
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// A state inside the sub-state machine this behaviour is attached to was
    /// entered from outside it / left for a state outside it.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}

    /// Called once on a new copy, after its fields were read.
    virtual void Awake() {}
    /// Called when the animator drops its copy (controller changed, animator destroyed).
    virtual void OnDestroy() {}
};

/// A behaviour as a controller holds it: the name of a type registered with
/// the content type registry (derived from StateMachineBehaviour) and the
/// fields of the copy, or a creator for controllers built in code.
///
///     Engine::TypeRegistry::Register<LoopCounter, Engine::StateMachineBehaviour>("LoopCounter");
///     // in a controller document: "behaviours": [ { "type": "LoopCounter", "fields": { "m_Limit": 3 } } ]
struct StateMachineBehaviourData {
    std::string typeName;
    std::shared_ptr<const nlohmann::json> fields;                    // an object of fields; null reads none
    std::function<std::unique_ptr<StateMachineBehaviour>()> create;  // used before the type name
};

/// Makes the animators' copies of behaviours from their data.
class StateMachineBehaviourFactory {
public:
    /// A new copy with its fields read, or null (logged) when the data names
    /// no registered behaviour type. `document` names the controller in messages.
    static std::unique_ptr<StateMachineBehaviour> Create(const StateMachineBehaviourData& data,
                                                         std::string_view document);
};

}  // namespace Engine
