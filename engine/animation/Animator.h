// The animator: a component that plays an animator controller on its object.
// It keeps the controller's parameters, runs each layer's state machine
// (default state, transitions, crossfades), reports the current and next
// state of every layer, sends the events of the clips it plays to the
// object's message table, and calls its own copies of the controller's state
// behaviours.
//
// Animators advance once per frame in the frame-loop step "Engine.AnimatorUpdate",
// which runs in the pre-late-update phase just before the engine's LateUpdate
// step: after every Update and the routines, before any LateUpdate. An animator in the Manual update mode
// is skipped there and advanced only by calls to Update(deltaTime), which
// also works on a disabled animator.
//
// Within one update, each layer in turn: a Play or crossfade asked for since
// the last update takes effect; the playing states advance; a finished
// transition ends (exit of the source); transitions are tested ("any state"
// first, then the current state's) and the first that holds starts (enter of
// the destination; an instant one also ends at once); states that were
// playing before this update and still are get their update call; then the
// events of the clip time passed are sent. Triggers stay set until a
// transition consumes them or they are reset.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <utility>  // EnumNames.h uses std::in_range
#include "engine/Behaviour.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/content/EnumNames.h"

namespace Engine {

class AnimationClip;
class AnimatorController;
class AnimatorState;
class AnimatorStateMachine;
struct AnimatorStateTransition;

/// Which clock drives an animator: scaled frame time, the same (physics
/// steps are frames here), unscaled frame time, or only calls to Update.
#define ENGINE_ANIMATOR_UPDATE_MODES(X) X(Normal, 0) X(AnimatePhysics, 1) X(UnscaledTime, 2) X(Manual, 3)
ENGINE_ENUM(AnimatorUpdateMode, int, ENGINE_ANIMATOR_UPDATE_MODES)

class Animator final : public Behaviour {
public:
    /// The tag of the frame-loop step that advances animators.
    static constexpr std::string_view kUpdateStepTag = "Engine.AnimatorUpdate";

    Animator();
    ~Animator() override;

    /// The stable 32-bit hash parameters and states are found by.
    static int StringToHash(std::string_view name);

    // ---- controller --------------------------------------------------------
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return m_Controller; }
    /// Plays another controller: the current states are left, the old
    /// behaviour copies dropped, and the new controller starts from its
    /// default states with its default parameter values.
    void setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    /// A controller is set and bound (parameters, layers and behaviours exist).
    bool isInitialized() const { return m_Bound; }
    /// The clips of the current controller (overrides applied); empty without one.
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const;

    // ---- settings ----------------------------------------------------------
    float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }
    AnimatorUpdateMode updateMode() const { return m_UpdateMode; }
    void setUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
    /// Keep the states and parameters when disabled (otherwise disabling
    /// leaves the states and re-enabling starts from the defaults).
    bool keepAnimatorStateOnDisable() const { return m_KeepStateOnDisable; }
    void setKeepAnimatorStateOnDisable(bool keep) { m_KeepStateOnDisable = keep; }
    /// With root motion on, state behaviours receive OnStateMove.
    bool applyRootMotion() const { return m_ApplyRootMotion; }
    void setApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }
    /// True between StartPlayback and StopPlayback: the animator holds still.
    bool isInPlayback() const { return m_InPlayback; }
    void StartPlayback() { m_InPlayback = true; }
    void StopPlayback() { m_InPlayback = false; }

    // ---- parameters --------------------------------------------------------
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    /// Whether the controller has a parameter of this hash.
    bool HasParameter(int id) const;

    int parameterCount() const { return static_cast<int>(m_Parameters.size()); }
    /// The controller's parameters, in its order (empty without a controller).
    const std::vector<AnimatorControllerParameter>& parameters() const;
    AnimatorControllerParameter GetParameter(int index) const;
    /// The parameters of one kind, in the controller's order.
    std::vector<AnimatorControllerParameter> GetParameters(AnimatorControllerParameterType type) const;

    // ---- layers ------------------------------------------------------------
    int layerCount() const { return static_cast<int>(m_Layers.size()); }
    std::string GetLayerName(int layerIndex) const;
    /// -1 when no layer has the name.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    // ---- states ------------------------------------------------------------
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// The destination of the transition in progress (zeros when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    /// Whether the layer has a state with this full-path or short-name hash.
    bool HasState(int layerIndex, int stateId) const;
    /// The clips of the current (or next) state with their weights; the list
    /// is cleared first.
    void GetCurrentAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    void GetNextAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

    // ---- playback ----------------------------------------------------------
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    /// Plays a state (by short name or full path) from the next update on.
    /// Layer -1 means the first layer that has the state. A normalised time
    /// of kKeepTime starts the state at 0, or leaves it playing on when it
    /// already is the current state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kKeepTime);
    void PlayInFixedTime(int stateNameHash, int layer = -1, float fixedTime = kKeepTime);
    /// Starts a transition to the state over a duration in seconds, entering
    /// it at `fixedTimeOffset` seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
    /// The same with the duration in lengths of the current state and the
    /// offset in normalised time.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime, float normalizedTransitionTime = 0.0f);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime, float normalizedTransitionTime = 0.0f);
    /// Leaves the playing states and starts again from the default states
    /// and parameter values, with the controller's current clips.
    void Rebind();
    /// Advances the animator by `deltaTime` seconds (times its speed).
    void Update(float deltaTime);

    // ---- behaviours --------------------------------------------------------
    /// This animator's behaviour copies in its order: layer by layer, each
    /// machine's own behaviours, then its states' in state order, then its
    /// sub-machines' likewise.
    std::span<StateMachineBehaviour* const> behaviours() const { return m_BehaviourOrder; }
    template <typename T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* b : m_BehaviourOrder)
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (StateMachineBehaviour* b : m_BehaviourOrder)
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    /// The behaviours called for one state (its own, then its machines').
    std::vector<StateMachineBehaviour*> GetBehaviours(int fullPathHash, int layerIndex) const;

    // Life cycle.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Advances every enabled animator not in manual mode by the frame time
    /// (the frame-loop step; also callable by hand).
    static void UpdateAll();
    /// Number of enabled animators the frame step advances.
    static std::size_t ActiveCount();

private:
    struct ParameterValue {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    // A state being played on a layer.
    struct StatePlayback {
        const AnimatorState* state = nullptr;
        std::shared_ptr<AnimationClip> clip;  // the clip it plays, overrides applied
        double normalizedTime = 0.0;          // unwrapped: passes completed + fraction
        double length = 1.0;                  // seconds of one pass (1 without a clip)
        bool loop = false;
        bool enteredThisUpdate = false;
        bool startInclusive = true;  // the next advance also passes its start time
        // The stretch passed in this update's advance.
        bool advanced = false;
        double windowFrom = 0.0;
        double windowTo = 0.0;
        bool windowInclusive = false;
    };
    // Clip time passed in one update, whose events are sent at its end.
    struct EventWindow {
        std::shared_ptr<AnimationClip> clip;
        double from = 0.0;
        double to = 0.0;
        double length = 1.0;
        bool inclusive = false;
        bool loop = false;
    };
    struct LayerPlayback {
        float weight = 1.0f;
        bool started = false;
        StatePlayback current;
        StatePlayback next;
        bool inTransition = false;
        const AnimatorStateTransition* transition = nullptr;  // null for a crossfade
        bool fromAnyState = false;
        bool durationFixed = true;
        float duration = 0.0f;  // seconds, or lengths of the source state
        double elapsed = 0.0;   // in the same unit
        // A Play or crossfade asked for since the last update.
        bool pending = false;
        bool pendingCrossfade = false;
        const AnimatorState* pendingState = nullptr;
        float pendingTime = 0.0f;  // kKeepTime: keep or start at 0
        bool pendingTimeFixed = false;
        float pendingDuration = 0.0f;
        bool pendingDurationFixed = true;
        float pendingTransitionTime = 0.0f;
        // This update's clip time, for the events.
        EventWindow windows[2];
        int windowCount = 0;
    };
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
    };

    enum class Call { Enter, Update, Exit, Move, IK };

    void Bind();
    void Unbind(bool callExits);
    void ResetStateMachines(bool callExits);
    void ResetParameters();
    const ParameterValue* FindParameter(int id, std::string_view name, unsigned kinds, bool warn) const;
    ParameterValue* FindParameter(int id, std::string_view name, unsigned kinds, bool warn);
    bool CheckBound(const char* what) const;
    bool CheckLayer(int layerIndex) const;
    int FindLayerOfState(int stateHash, int layer) const;
    bool RequestPlay(int stateHash, std::string_view stateName, int layer, float time, bool timeIsFixed, bool crossfade,
                     float duration, bool durationFixed, float transitionTime);

    // The steps of one update. Each answers false when the animator was
    // destroyed or re-bound by a callback, and the update must stop.
    bool UpdateLayer(int layerIndex, double deltaTime);
    bool StartLayer(int layerIndex);
    bool ApplyPending(int layerIndex);
    double Advance(LayerPlayback& layer, StatePlayback& playback, double deltaTime);
    bool EnterState(int layerIndex, StatePlayback& playback, const AnimatorState* state, double normalizedTime);
    bool BeginTransition(int layerIndex, const AnimatorState* destination, const AnimatorStateTransition* transition,
                         bool fromAnyState, float duration, bool durationFixed, double destinationTime,
                         float startFraction);
    bool EndTransition(int layerIndex);
    bool EnterMachines(const AnimatorStateMachine* machine, const AnimatorState* activeA, const AnimatorState* activeB);
    bool ExitMachines(const AnimatorState* leaving, const AnimatorState* keepA, const AnimatorState* keepB);
    bool CallStateBehaviours(Call call, int layerIndex, const StatePlayback& playback);
    bool CallMachineBehaviours(bool enter, const AnimatorStateMachine* machine);
    bool FireEvents(const EventWindow& window);
    const AnimatorStateTransition* FindTransition(int layerIndex, bool& fromAnyState) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, const StatePlayback& playback) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    const AnimatorState* Destination(const AnimatorStateTransition& transition, const AnimatorState* from) const;
    void ResolveClip(StatePlayback& playback) const;
    double LengthOf(const AnimatorState* state) const;
    float SpeedMultiplier(const AnimatorState* state) const;
    AnimatorStateInfo MakeInfo(const StatePlayback& playback) const;
    StatePlayback DefaultPlayback(int layerIndex) const;

    std::shared_ptr<RuntimeAnimatorController> m_Controller;
    const AnimatorController* m_Graph = nullptr;  // the graph of m_Controller, once bound
    std::uint64_t m_SeenVersion = 0;              // the controller's Version when clips were last resolved
    std::uint64_t m_SeenBuild = 0;                // the graph's BuildCount when bound
    std::uint64_t m_Generation = 0;               // grows whenever the binding or the states are reset
    bool m_Bound = false;
    float m_Speed = 1.0f;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    bool m_KeepStateOnDisable = false;
    bool m_ApplyRootMotion = false;
    bool m_InPlayback = false;
    bool m_Updating = false;
    bool m_WarnedUnbound = false;
    int m_RunnerIndex = -1;

    std::vector<ParameterValue> m_Parameters;
    std::vector<LayerPlayback> m_Layers;
    std::vector<std::unique_ptr<StateMachineBehaviour>> m_BehaviourCopies;
    std::vector<StateMachineBehaviour*> m_BehaviourOrder;
    std::vector<StateMachineBehaviour*> m_StateBehaviourList;  // the spans below point in here
    std::vector<Span> m_StateBehaviours;                       // by state index: own + machines'
    std::vector<StateMachineBehaviour*> m_MachineBehaviourList;
    std::vector<Span> m_MachineBehaviours;  // by machine index: own only

    friend class AnimatorRegistry;
};

}  // namespace Engine
