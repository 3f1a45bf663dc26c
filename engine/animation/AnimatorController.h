// An animator controller: the parameters and layers of a state graph. Each
// layer has a weight and a root state machine; machines hold states and
// sub-state machines; states play a clip at a speed (optionally multiplied
// by a float parameter) and leave through transitions on trigger, bool, int
// and float conditions and exit times. Transitions from "any state" are
// tried before those of the current state. Behaviours ride on states and
// machines as data.
//
// Controllers are read from JSON resources or built in code. After building
// or editing a graph in code, call Build() (animators build a controller they
// are given); an animator already playing it picks changes up on Rebind().
//
//   { "name": "Shark",
//     "parameters": [ { "name": "Chomp", "type": "Trigger" },
//                     { "name": "__Speed__", "type": "Float", "defaultFloat": 1 } ],
//     "clips": [ { "name": "Idle", "length": 1, "isLooping": true } ],
//     "layers": [ { "name": "Base Layer", "stateMachine": {
//         "defaultState": "Idle",
//         "states": [ { "name": "Idle", "motion": "Idle", "speedParameter": "__Speed__" },
//                     { "name": "Chomp", "motion": "Clips/SharkChomp",
//                       "transitions": [ { "destinationState": "Idle", "hasExitTime": true, "exitTime": 1 } ] } ],
//         "anyStateTransitions": [ { "destinationState": "Chomp",
//                                    "conditions": [ { "mode": "If", "parameter": "Chomp" } ] } ],
//         "stateMachines": [], "behaviours": [ { "type": "SomeBehaviour", "fields": {} } ] } } ] }
//
// A state's "motion" names a clip of "clips", else a clip resource path, or
// is an inline clip. A transition's "destinationState" is a state name (its
// own machine first, then the whole layer) or a dotted path below the layer
// ("Sub.State"); "destinationStateMachine" enters a machine at its default
// state; "isExit" leaves the machine for the default state of the one around it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include <utility>  // EnumNames.h uses std::in_range
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/content/EnumNames.h"

namespace Engine {

class AnimatorState;
class AnimatorStateMachine;

#define ENGINE_ANIMATOR_CONDITION_MODES(X) X(If, 1) X(IfNot, 2) X(Greater, 3) X(Less, 4) X(Equals, 6) X(NotEqual, 7)
ENGINE_ENUM(AnimatorConditionMode, int, ENGINE_ANIMATOR_CONDITION_MODES)

/// One test of a transition on a parameter. If/IfNot read a bool or trigger;
/// Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterHash = 0;  // set by Build
};

/// A way out of a state (or out of "any state").
struct AnimatorStateTransition {
    std::string name;                           // optional user name
    std::vector<AnimatorCondition> conditions;  // all must hold
    std::string destinationStateName;           // resolved by Build
    std::string destinationStateMachineName;    // resolved by Build
    bool isExit = false;
    bool hasExitTime = false;
    /// Normalised time at which the transition may leave. Below 1 it is
    /// tested once per loop as the state passes it; from 1 up, on every
    /// update once the state's time has reached it.
    float exitTime = 0.75f;
    bool hasFixedDuration = true;  // duration in seconds, else in source lengths
    float duration = 0.25f;
    float offset = 0.0f;              // normalised start time in the destination
    bool canTransitionToSelf = true;  // "any state" transitions only
    bool mute = false;                // never taken

    // Set by Build: where the transition goes.
    AnimatorState* destinationState = nullptr;
    AnimatorStateMachine* destinationStateMachine = nullptr;
};

class AnimatorState {
public:
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> motion;  // the clip played (none: a one-second empty state)
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed
    bool speedParameterActive = false;
    float cycleOffset = 0.0f;  // normalised time the state starts at
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateMachineBehaviourData> behaviours;

    AnimatorStateTransition& AddTransition(AnimatorState* destination);
    AnimatorStateTransition& AddExitTransition();
    template <typename T>
    StateMachineBehaviourData& AddStateMachineBehaviour() {
        behaviours.push_back(StateMachineBehaviourData{std::string(), nullptr, [] { return std::make_unique<T>(); }});
        return behaviours.back();
    }

    // Set by Build.
    std::string fullPath;
    int nameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    int speedParameterHash = 0;
    int index = -1;  // among every state of the controller
    int layerIndex = -1;
    AnimatorStateMachine* machine = nullptr;  // the machine holding it
};

class AnimatorStateMachine {
public:
    std::string name;
    std::vector<std::unique_ptr<AnimatorState>> states;
    std::vector<std::unique_ptr<AnimatorStateMachine>> stateMachines;
    std::string defaultStateName;  // resolved by Build (first state when empty)
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::vector<StateMachineBehaviourData> behaviours;

    AnimatorState* AddState(std::string stateName);
    AnimatorStateMachine* AddStateMachine(std::string machineName);
    AnimatorStateTransition& AddAnyStateTransition(AnimatorState* destination);
    template <typename T>
    StateMachineBehaviourData& AddStateMachineBehaviour() {
        behaviours.push_back(StateMachineBehaviourData{std::string(), nullptr, [] { return std::make_unique<T>(); }});
        return behaviours.back();
    }
    /// The state of this machine with the name, or null.
    AnimatorState* FindState(std::string_view stateName) const;

    // Set by Build.
    AnimatorState* defaultState = nullptr;  // where entering the machine leads
    std::string fullPath;
    int fullPathHash = 0;
    int index = -1;  // among every machine of the controller
    int depth = 0;   // 0 for a layer's root machine
    AnimatorStateMachine* parent = nullptr;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    bool iKPass = false;
    std::unique_ptr<AnimatorStateMachine> stateMachine = std::make_unique<AnimatorStateMachine>();

    // Set by Build: every "any state" transition of the layer's machines.
    std::vector<const AnimatorStateTransition*> anyStateTransitions;
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    AnimatorController();
    explicit AnimatorController(std::string name);
    ~AnimatorController() override;

    std::vector<AnimatorControllerParameter>& parameters() { return m_Parameters; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
    std::vector<AnimatorControllerLayer>& layers() { return m_Layers; }
    const std::vector<AnimatorControllerLayer>& layers() const { return m_Layers; }

    void AddParameter(std::string parameterName, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string layerName);

    /// Resolves names to states, computes hashes, indices and the clip list.
    /// Problems (unknown destinations and parameters, duplicate names) are
    /// logged; transitions that cannot be resolved are muted. Answers
    /// whether the graph was free of problems.
    bool Build();
    bool IsBuilt() const { return m_Built; }
    /// Grows with every Build (animators re-bind a graph built again).
    std::uint64_t BuildCount() const { return m_BuildCount; }

    AnimatorController* SourceController() const override { return const_cast<AnimatorController*>(this); }
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const override { return m_Clips; }
    std::uint64_t Version() const override { return m_Version; }

    int stateCount() const { return static_cast<int>(m_States.size()); }
    int stateMachineCount() const { return static_cast<int>(m_Machines.size()); }
    /// Every state (by `index`) and machine (by `index`), once built.
    const std::vector<AnimatorState*>& allStates() const { return m_States; }
    const std::vector<AnimatorStateMachine*>& allStateMachines() const { return m_Machines; }
    /// A state of the layer whose full-path or short-name hash is `hash`.
    const AnimatorState* FindState(int layerIndex, int hash) const;

    /// A controller from its JSON form (see above); `where` names the source
    /// in messages. Null when the document is not an object.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string_view where);
    /// The controller of a JSON resource, or null (logged).
    static std::shared_ptr<AnimatorController> LoadAsset(std::string_view resourcePath);
    static constexpr std::string_view AssetTypeName() { return "AnimatorController"; }

    /// Reads a state's clip reference: a clip of `clips` by name, a clip
    /// resource path, or an inline clip.
    static std::shared_ptr<AnimationClip> ReadClipReference(const nlohmann::json& value,
                                                            const std::vector<std::shared_ptr<AnimationClip>>& clips,
                                                            std::string_view where);

private:
    std::vector<AnimatorControllerParameter> m_Parameters;
    std::vector<AnimatorControllerLayer> m_Layers;
    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
    std::vector<std::shared_ptr<AnimationClip>> m_ListedClips;  // the document's "clips", played or not
    std::vector<AnimatorState*> m_States;
    std::vector<AnimatorStateMachine*> m_Machines;
    std::uint64_t m_Version = 1;
    std::uint64_t m_BuildCount = 0;
    bool m_Built = false;
};

}  // namespace Engine
