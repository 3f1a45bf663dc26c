/*
 * Plays the state graph of a controller on one object: it advances states, takes transitions,
 * calls state behaviours and sends clip events. Bind copies parameters, layers and behaviours out
 * of the graph; play requests are only noted on a layer and take effect in the next Update. The
 * player loop step walks a list of the enabled animators, and each Update handles its layers in
 * order. Callbacks may destroy, reset or re-bind the animator, so code that makes them compares an
 * anchor and m_Generation afterwards, and a false result tells each caller to stop touching its
 * members.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MessageTable.h"
#include "engine/animation/NameHash.h"

namespace Engine {

namespace {

using ParamType = AnimatorControllerParameterType;

// Turns a parameter type into one bit, so that a lookup can accept several types with a single
// mask.
constexpr unsigned Kind(ParamType type) { return 1U << static_cast<unsigned>(type); }
constexpr unsigned kFloat = Kind(ParamType::Float);
constexpr unsigned kInt = Kind(ParamType::Int);
// Triggers count as bools here, so GetBool and SetBool work on them too. The reverse does not
// hold: kTrigger turns a plain bool away.
constexpr unsigned kBool = Kind(ParamType::Bool) | Kind(ParamType::Trigger);
constexpr unsigned kTrigger = Kind(ParamType::Trigger);
constexpr unsigned kAny = kFloat | kInt | kBool;

// Loops of one clip whose events a single update may send; a longer skip
// sends the events of its last passes only.
constexpr long kMaxPassesPerUpdate = 64;

// Negative infinity is the marker for "no start time given". RequestPlay lets it through but
// replaces NaN and positive infinity.
bool IsKeepTime(float t) { return std::isinf(t) && t < 0.0f; }

// True when the machine is the state's own or one of its ancestors. A null state is in no machine,
// so callers may pass null for "no state".
bool InChain(const AnimatorStateMachine* machine, const AnimatorState* state) {
    for (const AnimatorStateMachine* m = state ? state->machine : nullptr; m != nullptr; m = m->parent)
        if (m == machine) return true;
    return false;
}

// An empty list that outlives the call, so that parameters() can return a reference while no graph
// is bound.
const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> s_None;
    return s_None;
}

const std::vector<std::shared_ptr<AnimationClip>>& NoControllerClips() {
    static const std::vector<std::shared_ptr<AnimationClip>> s_None;
    return s_None;
}

}  // namespace

// ---- the frame step ----------------------------------------------------------

/// The enabled animators, in the order they were enabled.
class AnimatorRegistry {
public:
    // Holds animators by plain pointer, so each has to leave the list before it dies; the
    // destructor sees to that.
    static std::vector<Animator*>& List() {
        // Never destroyed: objects that other statics hold (caches, scenes) unregister
        // from it as the process exits.
        static std::vector<Animator*>& s_List = *new std::vector<Animator*>();
        static const bool s_Hooked = [] {
            Application::AddResetHook("Engine.Animator", [] { Reset(); });
            return true;
        }();
        (void)s_Hooked;
        return s_List;
    }

    // m_RunnerIndex is both the place in the list and the mark of being registered (-1 when not),
    // so a second call does nothing.
    static void Register(Animator* animator) {
        if (animator->m_RunnerIndex >= 0) return;
        auto& list = List();
        animator->m_RunnerIndex = static_cast<int>(list.size());
        list.push_back(animator);
        // Checked at each registration, so the step is put back if it is gone from the player loop
        // by then.
        InstallStep();
    }

    // Leaves a null in the slot instead of erasing it, because RunAll may be walking the list by
    // index. Compact closes the gap at once outside a pass, or after the pass.
    static void Unregister(Animator* animator) {
        const int index = animator->m_RunnerIndex;
        if (index < 0) return;
        auto& list = List();
        // The slot is cleared only if it still holds this animator, so a stale index cannot remove
        // another one.
        if (static_cast<std::size_t>(index) < list.size() && list[static_cast<std::size_t>(index)] == animator) {
            list[static_cast<std::size_t>(index)] = nullptr;
            s_HasHoles = true;
        }
        animator->m_RunnerIndex = -1;
        Compact();
    }

    static void RunAll() {
        // Both steps are read once, before any callback, so every animator in the pass gets the
        // same time.
        const float scaled = Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        // A counter and not a flag, because a callback can call UpdateAll and start a pass inside
        // this one.
        ++s_PassDepth;
        auto& list = List();
        // Fixing the count leaves animators enabled during the pass for the next one. The second
        // bound in the loop keeps the index valid if the list shrinks on the way.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count && i < list.size(); ++i) {
            Animator* a = list[i];
            // Skips holes, animators that are stepped by hand, and those that are not active and
            // enabled.
            if (a == nullptr || a->m_UpdateMode == AnimatorUpdateMode::Manual || !a->isActiveAndEnabled()) continue;
            try {
                a->Update(a->m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
            } catch (const std::exception& e) {
                // Caught for each animator, so one that throws does not keep the rest from
                // updating.
                Debug::LogException(e);
            }
        }
        --s_PassDepth;
        Compact();
    }

    // Counts entries and not the list size, since there may be holes while a pass runs.
    static std::size_t Count() {
        std::size_t n = 0;
        for (Animator* a : List())
            if (a) ++n;
        return n;
    }

private:
    // Adds the step that calls RunAll to the PreLateUpdate phase, unless a step with its tag is
    // there already.
    static void InstallStep() {
        if (PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, Animator::kUpdateStepTag)) return;
        std::size_t index = 0;
        for (const auto& system : PlayerLoop::GetCurrentPlayerLoop()) {
            if (system.phase != PlayerLoopPhase::PreLateUpdate) continue;
            // Takes the index now held by the late-update scripts, so that they find the animators
            // already updated. Without such a step the index is 0.
            const int late = system.IndexOf(PlayerLoopTags::ScriptRunBehaviourLateUpdate);
            index = late >= 0 ? static_cast<std::size_t>(late) : 0;
        }
        PlayerLoop::InsertStep(PlayerLoopPhase::PreLateUpdate, index,
                               PlayerLoopStep{std::string(Animator::kUpdateStepTag), [] { RunAll(); }});
    }

    // Closes the holes while keeping the order of enabling. It does nothing during a pass, since
    // moving entries would make RunAll skip some of them.
    static void Compact() {
        if (s_PassDepth > 0 || !s_HasHoles) return;
        auto& list = List();
        std::size_t out = 0;
        for (Animator* a : list) {
            if (a == nullptr) continue;
            // Each index has to follow its entry: in [A, null, C], C moves from slot 2 to slot 1
            // and its index with it.
            a->m_RunnerIndex = static_cast<int>(out);
            list[out++] = a;
        }
        list.resize(out);
        s_HasHoles = false;
    }

    static void Reset() {
        // Without this, the animators would still count as registered, and Register would refuse
        // to add them again.
        for (Animator* a : List())
            if (a) a->m_RunnerIndex = -1;
        List().clear();
        s_HasHoles = false;
        s_PassDepth = 0;
    }

    // Set when Unregister leaves a null, so Compact can return at once when there is nothing to
    // close.
    static inline bool s_HasHoles = false;
    // Number of passes now running, one inside another; the list is compacted only at 0.
    static inline int s_PassDepth = 0;
};

void Animator::UpdateAll() { AnimatorRegistry::RunAll(); }
std::size_t Animator::ActiveCount() { return AnimatorRegistry::Count(); }

// ---- set-up ------------------------------------------------------------------

Animator::Animator() = default;

// Only leaves the list. The exit calls and the behaviours' OnDestroy are made from
// Animator::OnDestroy, not from here.
Animator::~Animator() {
    if (m_RunnerIndex >= 0) AnimatorRegistry::Unregister(this);
}

int Animator::StringToHash(std::string_view name) { return AnimatorNameHash(name); }

// Setting the controller that is already there changes nothing and does not restart it; Rebind
// does that.
void Animator::setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    if (controller == m_Controller) return;
    // Comes before the exchange, because m_Graph is a plain pointer and the exit calls still read
    // states through the old controller's graph.
    Unbind(true);
    m_Controller = std::move(controller);
    // Lets CheckBound warn once more for the new controller.
    m_WarnedUnbound = false;
    if (m_Controller) Bind();
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::animationClips() const {
    return m_Controller ? m_Controller->animationClips() : NoControllerClips();
}

// Builds the per-animator side of the graph: parameter values, layer playback and its own copies
// of the behaviours. Without a graph it warns and leaves the animator unbound.
void Animator::Bind() {
    AnimatorController* graph = m_Controller ? m_Controller->SourceController() : nullptr;
    if (graph == nullptr) {
        Debug::LogWarning(Tamsel::Format("Animator on '{0}': the controller '{1}' has no state graph to play.", name(),
                                         m_Controller ? m_Controller->name() : std::string()));
        return;
    }
    // The counts and indices used below come from a built graph.
    if (!graph->IsBuilt()) graph->Build();
    m_Graph = graph;

    m_Parameters.clear();
    // Same order as the graph's definitions; ResetParameters pairs the two lists by position.
    for (const auto& p : graph->parameters()) m_Parameters.push_back(ParameterValue{p.nameHash, p.type});
    ResetParameters();

    m_Layers.clear();
    m_Layers.resize(graph->layers().size());
    // The layers start empty apart from their weight. The default state is entered by StartLayer
    // in the first update, not here.
    for (std::size_t i = 0; i < m_Layers.size(); ++i) m_Layers[i].weight = graph->layers()[i].defaultWeight;

    // One copy of every behaviour, in the animator's order.
    m_BehaviourCopies.clear();
    m_BehaviourOrder.clear();
    m_MachineBehaviourList.clear();
    // Machines and states own ranges in flat lists, found by their index in the graph.
    m_MachineBehaviours.assign(static_cast<std::size_t>(graph->stateMachineCount()), Span{});
    // Holds each state's own copies for the moment, since the final list also needs the machine
    // behaviours, which are complete only after the whole walk.
    std::vector<std::vector<StateMachineBehaviour*>> own(static_cast<std::size_t>(graph->stateCount()));
    // Makes one behaviour and records it for ownership and order. Null means that the factory
    // could not make it, and the callers leave it out.
    auto copy = [this](const StateMachineBehaviourData& data) -> StateMachineBehaviour* {
        auto made = StateMachineBehaviourFactory::Create(data, m_Controller->name());
        if (!made) return nullptr;
        StateMachineBehaviour* raw = made.get();
        m_BehaviourCopies.push_back(std::move(made));
        m_BehaviourOrder.push_back(raw);
        return raw;
    };
    // Walks a machine's behaviours, then those of its states, then the machines inside it. The
    // lambda receives itself as an argument, because it cannot call itself by name.
    auto collect = [&](auto& self, const AnimatorStateMachine& machine) -> void {
        Span& span = m_MachineBehaviours[static_cast<std::size_t>(machine.index)];
        span.begin = static_cast<std::uint32_t>(m_MachineBehaviourList.size());
        for (const auto& data : machine.behaviours)
            if (StateMachineBehaviour* b = copy(data)) m_MachineBehaviourList.push_back(b);
        span.count = static_cast<std::uint32_t>(m_MachineBehaviourList.size()) - span.begin;
        for (const auto& state : machine.states)
            for (const auto& data : state->behaviours)
                if (StateMachineBehaviour* b = copy(data)) own[static_cast<std::size_t>(state->index)].push_back(b);
        for (const auto& sub : machine.stateMachines) self(self, *sub);
    };
    for (const auto& layer : graph->layers()) collect(collect, *layer.stateMachine);
    m_StateBehaviourList.clear();
    m_StateBehaviours.assign(static_cast<std::size_t>(graph->stateCount()), Span{});
    // Puts together the calls for each state: its own behaviours first, then those of its machine,
    // then of each parent outwards. One own, two of the machine and one of the root make a span of
    // 4. Machine behaviours are shared, so one copy shows up under every state below its machine.
    for (const AnimatorState* state : graph->allStates()) {
        Span& span = m_StateBehaviours[static_cast<std::size_t>(state->index)];
        span.begin = static_cast<std::uint32_t>(m_StateBehaviourList.size());
        for (StateMachineBehaviour* b : own[static_cast<std::size_t>(state->index)]) m_StateBehaviourList.push_back(b);
        for (const AnimatorStateMachine* m = state->machine; m != nullptr; m = m->parent) {
            const Span& ms = m_MachineBehaviours[static_cast<std::size_t>(m->index)];
            for (std::uint32_t k = 0; k < ms.count; ++k)
                m_StateBehaviourList.push_back(m_MachineBehaviourList[ms.begin + k]);
        }
        span.count = static_cast<std::uint32_t>(m_StateBehaviourList.size()) - span.begin;
    }

    // Update compares these two: a new version means looking up the clips again, a new build means
    // a full re-bind.
    m_SeenVersion = m_Controller->Version();
    m_SeenBuild = graph->BuildCount();
    // Bound before the Awake calls, so a behaviour can already read and set parameters there.
    m_Bound = true;
    ++m_Generation;
    for (const auto& b : m_BehaviourCopies) {
        try {
            b->Awake();
        } catch (const std::exception& e) {
            // A behaviour that throws in Awake is logged and kept, and the others still get their
            // call.
            Debug::LogException(e, this);
        }
    }
}

// Leaves the playing states, frees the behaviour copies and drops everything taken from the graph.
// m_Controller is left as it is; the callers decide about it.
void Animator::Unbind(bool callExits) {
    if (!m_Bound) return;
    // The anchor outlives the animator; its object is null once a callback has destroyed it.
    const auto anchor = Anchor();
    const std::uint64_t before = m_Generation;
    ResetStateMachines(callExits);
    // A callback that destroyed or re-bound the animator has the last word.
    if (anchor->object == nullptr || !m_Bound || m_Generation != before + 1) return;
    // Moved out first, so that OnDestroy callbacks find an unbound animator and cannot disturb the
    // list being walked.
    auto copies = std::move(m_BehaviourCopies);
    m_BehaviourCopies.clear();
    m_BehaviourOrder.clear();
    m_StateBehaviourList.clear();
    m_StateBehaviours.clear();
    m_MachineBehaviourList.clear();
    m_MachineBehaviours.clear();
    m_Parameters.clear();
    m_Layers.clear();
    m_Graph = nullptr;
    m_Bound = false;
    ++m_Generation;
    for (auto& b : copies) {
        try {
            b->OnDestroy();
        } catch (const std::exception& e) {
            Debug::LogException(e, this);
        }
        b->DestroyImmediate(b.get());
    }
}

// Puts every layer back to its unstarted state. With callExits set, the states that were playing
// get their exit calls; parameters are not touched.
void Animator::ResetStateMachines(bool callExits) {
    if (!m_Bound) return;
    // Take what plays off the layers first, so that callbacks made while
    // leaving see (and may change) a clean animator.
    struct Leaving {
        int layer;
        StatePlayback playback;
    };
    std::vector<Leaving> leaving;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        LayerPlayback& layer = m_Layers[i];
        if (callExits && layer.started) {
            // The incoming state goes before the current one, so a layer is left in the reverse
            // order of entering.
            if (layer.inTransition && layer.next.state) leaving.push_back({static_cast<int>(i), std::move(layer.next)});
            if (layer.current.state) leaving.push_back({static_cast<int>(i), std::move(layer.current)});
        }
        const float weight = m_Graph ? m_Graph->layers()[i].defaultWeight : 1.0f;
        // Also drops a waiting play request. The weight returns to the graph's default, so a value
        // from SetLayerWeight is lost.
        layer = LayerPlayback{};
        layer.weight = weight;
    }
    // Raised before the exit calls, so that a callback loop further up the stack, from which this
    // reset was called, stops when control returns to it.
    ++m_Generation;
    for (std::size_t k = 0; k < leaving.size(); ++k) {
        const Leaving& l = leaving[k];
        if (!CallStateBehaviours(Call::Exit, l.layer, l.playback)) return;
        // When the other state of the same layer is still to leave, the machines it shares stay
        // open, so each is exited once. With the next state in A/B and the current one in A, the
        // first round exits B and the second exits A.
        const AnimatorState* keep =
            (k + 1 < leaving.size() && leaving[k + 1].layer == l.layer) ? leaving[k + 1].playback.state : nullptr;
        if (!ExitMachines(l.playback.state, keep, nullptr)) return;
    }
}

// Goes back to the graph's defaults. The two lists match by position, as Bind made them.
void Animator::ResetParameters() {
    if (!m_Graph) return;
    const auto& defs = m_Graph->parameters();
    for (std::size_t i = 0; i < m_Parameters.size() && i < defs.size(); ++i) {
        m_Parameters[i].floatValue = defs[i].defaultFloat;
        m_Parameters[i].intValue = defs[i].defaultInt;
        // A trigger starts unset whatever default its definition carries.
        m_Parameters[i].boolValue = defs[i].type == ParamType::Trigger ? false : defs[i].defaultBool;
    }
}

// Starts the controller over. If the graph is unchanged, only playback and parameters are reset
// and the behaviour copies live on; otherwise everything is made anew.
void Animator::Rebind() {
    if (!m_Controller) return;
    if (!m_Bound || (m_Graph && m_Graph->BuildCount() != m_SeenBuild)) {
        // A local reference keeps the controller, and with it the graph, alive while the callbacks
        // of Unbind run.
        auto controller = m_Controller;
        Unbind(true);
        m_Controller = std::move(controller);
        Bind();
        return;
    }
    const auto anchor = Anchor();
    ResetStateMachines(true);
    if (anchor->object == nullptr || !m_Bound) return;
    ResetParameters();
    // No layer holds a clip after the reset, so there is nothing to look up again for this
    // version.
    m_SeenVersion = m_Controller->Version();
}

// The setter may have bound the controller already, even on a disabled animator, so Bind runs only
// if that is still open.
void Animator::OnEnable() {
    AnimatorRegistry::Register(this);
    if (m_Controller && !m_Bound) Bind();
}

// Leaves the frame step but stays bound. If the state is to be kept, playback and parameters wait
// as they are; otherwise both go back to the start, with exit calls.
void Animator::OnDisable() {
    AnimatorRegistry::Unregister(this);
    if (m_KeepStateOnDisable || !m_Bound) return;
    const auto anchor = Anchor();
    ResetStateMachines(true);
    // The exit calls may have destroyed or unbound the animator, so both are checked before
    // parameters are touched.
    if (anchor->object != nullptr && m_Bound) ResetParameters();
}

// Leaves the list before the callbacks of Unbind, so none of them can have this animator updated
// by the frame step.
void Animator::OnDestroy() {
    AnimatorRegistry::Unregister(this);
    Unbind(true);
}

// ---- parameters ----------------------------------------------------------------

bool Animator::CheckBound(const char* what) const {
    if (m_Bound) return true;
    // Warns once and then stays quiet until another controller is set, so a call made every frame
    // does not fill the log. The cast is needed because the const getters come through here.
    if (!m_WarnedUnbound) {
        const_cast<Animator*>(this)->m_WarnedUnbound = true;
        Debug::LogWarning(Tamsel::Format("Animator on '{0}' plays no controller; {1} is ignored.", name(), what));
    }
    return false;
}

// Finds a parameter by name hash and accepts it only if its type is in the mask. The first match
// of the hash decides; with a wrong type the result is null and the search ends. Internal callers
// pass warn as false.
const Animator::ParameterValue* Animator::FindParameter(int id, std::string_view paramName, unsigned kinds,
                                                        bool warn) const {
    for (const auto& p : m_Parameters) {
        if (p.hash != id) continue;
        if ((Kind(p.type) & kinds) != 0) return &p;
        if (warn)
            Debug::LogWarning(Tamsel::Format("Animator on '{0}': the parameter '{1}' is a {2}.", name(),
                                             paramName.empty() ? std::to_string(id) : std::string(paramName),
                                             EnumToString(p.type)));
        return nullptr;
    }
    if (warn)
        Debug::LogWarning(Tamsel::Format("Animator on '{0}': there is no parameter '{1}'.", name(),
                                         paramName.empty() ? std::to_string(id) : std::string(paramName)));
    return nullptr;
}

// Shares the const search. Casting the result back is sound, because this overload runs on a
// non-const animator.
Animator::ParameterValue* Animator::FindParameter(int id, std::string_view paramName, unsigned kinds, bool warn) {
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(id, paramName, kinds, warn));
}

// The accessors below share one pattern: unbound, unknown or of the wrong type gives a warning and
// a zero value, or leaves the parameter unchanged. The overloads by name hash it on each call.
float Animator::GetFloat(std::string_view n) const {
    if (!CheckBound("GetFloat")) return 0.0f;
    const auto* p = FindParameter(StringToHash(n), n, kFloat, true);
    return p ? p->floatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    if (!CheckBound("GetFloat")) return 0.0f;
    const auto* p = FindParameter(id, {}, kFloat, true);
    return p ? p->floatValue : 0.0f;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (!CheckBound("SetFloat")) return;
    if (auto* p = FindParameter(StringToHash(n), n, kFloat, true)) p->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
    if (!CheckBound("SetFloat")) return;
    if (auto* p = FindParameter(id, {}, kFloat, true)) p->floatValue = value;
}
int Animator::GetInteger(std::string_view n) const {
    if (!CheckBound("GetInteger")) return 0;
    const auto* p = FindParameter(StringToHash(n), n, kInt, true);
    return p ? p->intValue : 0;
}
int Animator::GetInteger(int id) const {
    if (!CheckBound("GetInteger")) return 0;
    const auto* p = FindParameter(id, {}, kInt, true);
    return p ? p->intValue : 0;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (!CheckBound("SetInteger")) return;
    if (auto* p = FindParameter(StringToHash(n), n, kInt, true)) p->intValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (!CheckBound("SetInteger")) return;
    if (auto* p = FindParameter(id, {}, kInt, true)) p->intValue = value;
}
// For a trigger this tells whether it is set and not yet used up by a transition.
bool Animator::GetBool(std::string_view n) const {
    if (!CheckBound("GetBool")) return false;
    const auto* p = FindParameter(StringToHash(n), n, kBool, true);
    return p && p->boolValue;
}
bool Animator::GetBool(int id) const {
    if (!CheckBound("GetBool")) return false;
    const auto* p = FindParameter(id, {}, kBool, true);
    return p && p->boolValue;
}
// Also accepts a trigger; false then has the same effect as ResetTrigger.
void Animator::SetBool(std::string_view n, bool value) {
    if (!CheckBound("SetBool")) return;
    if (auto* p = FindParameter(StringToHash(n), n, kBool, true)) p->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
    if (!CheckBound("SetBool")) return;
    if (auto* p = FindParameter(id, {}, kBool, true)) p->boolValue = value;
}
// The trigger stays set over any number of updates until a transition that tests it is taken, or
// until it is reset.
void Animator::SetTrigger(std::string_view n) {
    if (!CheckBound("SetTrigger")) return;
    if (auto* p = FindParameter(StringToHash(n), n, kTrigger, true)) p->boolValue = true;
}
void Animator::SetTrigger(int id) {
    if (!CheckBound("SetTrigger")) return;
    if (auto* p = FindParameter(id, {}, kTrigger, true)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (!CheckBound("ResetTrigger")) return;
    if (auto* p = FindParameter(StringToHash(n), n, kTrigger, true)) p->boolValue = false;
}
void Animator::ResetTrigger(int id) {
    if (!CheckBound("ResetTrigger")) return;
    if (auto* p = FindParameter(id, {}, kTrigger, true)) p->boolValue = false;
}
// Skips the bound check, so asking is silent. An unbound animator has an empty list and answers
// false.
bool Animator::HasParameter(int id) const { return FindParameter(id, {}, kAny, false) != nullptr; }

// The definitions from the graph with their defaults, not the current values.
const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    return m_Graph ? m_Graph->parameters() : NoParameters();
}

// Returns a copy; an index out of range is logged and gives a default-made parameter.
AnimatorControllerParameter Animator::GetParameter(int index) const {
    const auto& list = parameters();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Debug::LogError(Tamsel::Format("Animator on '{0}': there is no parameter at index {1}.", name(), index));
        return {};
    }
    return list[static_cast<std::size_t>(index)];
}

std::vector<AnimatorControllerParameter> Animator::GetParameters(AnimatorControllerParameterType type) const {
    std::vector<AnimatorControllerParameter> out;
    for (const auto& p : parameters())
        if (p.type == type) out.push_back(p);
    return out;
}

// ---- layers ----------------------------------------------------------------------

bool Animator::CheckLayer(int layerIndex) const {
    // The layer list is filled only while bound, so passing this check also means that m_Graph can
    // be used.
    if (layerIndex >= 0 && static_cast<std::size_t>(layerIndex) < m_Layers.size()) return true;
    // An unbound animator fails silently here; the error is for a wrong index on a bound one.
    if (m_Bound) Debug::LogError(Tamsel::Format("Animator on '{0}': there is no layer {1}.", name(), layerIndex));
    return false;
}

std::string Animator::GetLayerName(int layerIndex) const {
    return CheckLayer(layerIndex) ? m_Graph->layers()[static_cast<std::size_t>(layerIndex)].name : std::string();
}

// The first layer of that name wins; -1 stands for no such layer and for no graph.
int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!m_Graph) return -1;
    const auto& layers = m_Graph->layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    return CheckLayer(layerIndex) ? m_Layers[static_cast<std::size_t>(layerIndex)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    // On layers above the first, a weight of 0 also keeps clip events from being sent, as
    // UpdateLayer checks it.
    if (CheckLayer(layerIndex)) m_Layers[static_cast<std::size_t>(layerIndex)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- state queries -------------------------------------------------------------

void Animator::ResolveClip(StatePlayback& playback) const {
    if (playback.state == nullptr) return;
    // The controller has the say over which clip stands for the state's motion, so the result has
    // to be looked up again when its version changes.
    playback.clip = m_Controller ? m_Controller->ResolveClip(playback.state->motion) : playback.state->motion;
    // A missing or empty clip counts as 1 second long, so that divisions by the length are defined
    // and a state without a clip still moves through normalized time.
    playback.length = playback.clip && playback.clip->length() > 0.0f ? playback.clip->length() : 1.0;
    playback.loop = playback.clip && playback.clip->isLooping();
}

// Goes through ResolveClip to get the same clip choice and the same 1 second fallback as real
// playback.
double Animator::LengthOf(const AnimatorState* state) const {
    StatePlayback p;
    p.state = state;
    ResolveClip(p);
    return p.length;
}

// The factor is 1 when no speed parameter is in use or when it is no float of this graph. It is
// read live, so a change counts from the next advance.
float Animator::SpeedMultiplier(const AnimatorState* state) const {
    if (!state->speedParameterActive) return 1.0f;
    const ParameterValue* p = FindParameter(state->speedParameterHash, {}, kFloat, false);
    return p ? p->floatValue : 1.0f;
}

AnimatorStateInfo Animator::MakeInfo(const StatePlayback& playback) const {
    AnimatorStateInfo info;
    const AnimatorState* s = playback.state;
    if (s == nullptr) return info;
    info.fullPathHash = s->fullPathHash;
    info.shortNameHash = s->nameHash;
    info.tagHash = s->tagHash;
    // Counts whole passes too: 2.25 is a quarter into the third pass.
    info.normalizedTime = static_cast<float>(playback.normalizedTime);
    info.length = static_cast<float>(playback.length);
    info.speed = s->speed;
    info.speedMultiplier = SpeedMultiplier(s);
    info.loop = playback.loop;
    return info;
}

// Describes the state in which a layer will start, without entering it, for queries made before
// the first update.
Animator::StatePlayback Animator::DefaultPlayback(int layerIndex) const {
    StatePlayback p;
    p.state = m_Graph->layers()[static_cast<std::size_t>(layerIndex)].stateMachine->defaultState;
    if (p.state) {
        ResolveClip(p);
        p.normalizedTime = p.state->cycleOffset;
    }
    return p;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    const LayerPlayback& layer = m_Layers[static_cast<std::size_t>(layerIndex)];
    // Before the first update the default state is reported, so callers do not get an empty answer
    // straight after binding.
    return layer.started ? MakeInfo(layer.current) : MakeInfo(DefaultPlayback(layerIndex));
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    const LayerPlayback& layer = m_Layers[static_cast<std::size_t>(layerIndex)];
    // The fields stay at their defaults outside a transition.
    return layer.inTransition ? MakeInfo(layer.next) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    const LayerPlayback& layer = m_Layers[static_cast<std::size_t>(layerIndex)];
    AnimatorTransitionInfo info;
    if (!layer.inTransition || !layer.current.state || !layer.next.state) return info;
    // The hashes are taken over text of the form "Idle -> Run", once with full paths and once with
    // short names, so callers have to build the same text to compare.
    info.fullPathHash = AnimatorNameHash(layer.current.state->fullPath + " -> " + layer.next.state->fullPath);
    info.nameHash = AnimatorNameHash(layer.current.state->name + " -> " + layer.next.state->name);
    // A crossfade has no transition object and reports 0.
    info.userNameHash = layer.transition ? AnimatorNameHash(layer.transition->name) : 0;
    info.duration = layer.duration;
    info.durationUnitFixed = layer.durationFixed;
    // Share of the transition done, from 0 to 1: 0.1 elapsed of 0.4 gives 0.25. The quotient does
    // not depend on the unit, as both values share it.
    info.normalizedTime =
        layer.duration > 0.0f ? static_cast<float>(std::min(1.0, layer.elapsed / layer.duration)) : 1.0f;
    info.anyState = layer.fromAnyState;
    return info;
}

bool Animator::IsInTransition(int layerIndex) const {
    return CheckLayer(layerIndex) && m_Layers[static_cast<std::size_t>(layerIndex)].inTransition;
}

bool Animator::HasState(int layerIndex, int stateId) const {
    return m_Graph && m_Graph->FindState(layerIndex, stateId) != nullptr;
}

// Fills the caller's list, so it can be reused between frames. It ends up with one entry, or none
// when the state has no clip.
void Animator::GetCurrentAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const {
    clips.clear();
    if (!CheckLayer(layerIndex)) return;
    const LayerPlayback& layer = m_Layers[static_cast<std::size_t>(layerIndex)];
    const StatePlayback current = layer.started ? layer.current : DefaultPlayback(layerIndex);
    if (!current.clip) return;
    float weight = 1.0f;
    // Fades out as the transition runs: after 0.1 of 0.4 the current clip has 0.75 and the next
    // one 0.25.
    if (layer.inTransition && layer.duration > 0.0f)
        weight = 1.0f - static_cast<float>(std::min(1.0, layer.elapsed / layer.duration));
    clips.push_back(AnimatorClipInfo{current.clip, weight});
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    GetCurrentAnimatorClipInfo(layerIndex, clips);
    return clips;
}

void Animator::GetNextAnimatorClipInfo(int layerIndex, std::vector<AnimatorClipInfo>& clips) const {
    clips.clear();
    if (!CheckLayer(layerIndex)) return;
    const LayerPlayback& layer = m_Layers[static_cast<std::size_t>(layerIndex)];
    if (!layer.inTransition || !layer.next.clip) return;
    // The other half of the current clip's weight, so during a transition of some length the two
    // add up to 1.
    const float weight =
        layer.duration > 0.0f ? static_cast<float>(std::min(1.0, layer.elapsed / layer.duration)) : 1.0f;
    clips.push_back(AnimatorClipInfo{layer.next.clip, weight});
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    GetNextAnimatorClipInfo(layerIndex, clips);
    return clips;
}

// The pointers belong to the animator and end with the next Unbind. The order is that of the
// calls: the state's own behaviours first, then the machines from the inside out.
std::vector<StateMachineBehaviour*> Animator::GetBehaviours(int fullPathHash, int layerIndex) const {
    std::vector<StateMachineBehaviour*> out;
    const AnimatorState* state = m_Graph ? m_Graph->FindState(layerIndex, fullPathHash) : nullptr;
    if (!state || static_cast<std::size_t>(state->index) >= m_StateBehaviours.size()) return out;
    const Span& span = m_StateBehaviours[static_cast<std::size_t>(state->index)];
    for (std::uint32_t k = 0; k < span.count; ++k) out.push_back(m_StateBehaviourList[span.begin + k]);
    return out;
}

// ---- play requests ---------------------------------------------------------------

int Animator::FindLayerOfState(int stateHash, int layer) const {
    if (!m_Graph) return -1;
    // A given layer is the only one searched; a negative number means the first layer that has the
    // state.
    if (layer >= 0) return m_Graph->FindState(layer, stateHash) ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (m_Graph->FindState(i, stateHash)) return i;
    return -1;
}

bool Animator::RequestPlay(int stateHash, std::string_view stateName, int layer, float time, bool timeIsFixed,
                           bool crossfade, float duration, bool durationFixed, float transitionTime) {
    // Only notes the request on the layer. StartLayer or ApplyPending carries it out in the next
    // update, so no callback runs from here, and a second request before that replaces the first.
    if (!CheckBound(crossfade ? "CrossFade" : "Play")) return false;
    const int layerIndex = FindLayerOfState(stateHash, layer);
    if (layerIndex < 0) {
        Debug::LogWarning(Tamsel::Format("Animator on '{0}': no state '{1}' on {2}.", name(),
                                         stateName.empty() ? std::to_string(stateHash) : std::string(stateName),
                                         layer < 0 ? std::string("any layer") : "layer " + std::to_string(layer)));
        return false;
    }
    // Negative infinity is let through on purpose, as it marks a request without a start time.
    if (std::isnan(time) || (std::isinf(time) && time > 0.0f)) {
        Debug::LogWarning(
            Tamsel::Format("Animator on '{0}': a start time of {1} is no time; 0 is used.", name(), time));
        time = 0.0f;
    }
    // A duration of 0 makes the crossfade finish within the update that starts it.
    if (!std::isfinite(duration)) duration = 0.0f;
    LayerPlayback& l = m_Layers[static_cast<std::size_t>(layerIndex)];
    l.pending = true;
    l.pendingCrossfade = crossfade;
    l.pendingState = m_Graph->FindState(layerIndex, stateHash);
    l.pendingTime = time;
    // Whether the time is in seconds is only noted; the division by the state's length waits until
    // the request is applied.
    l.pendingTimeFixed = timeIsFixed;
    l.pendingDuration = std::max(0.0f, duration);
    l.pendingDurationFixed = durationFixed;
    // Share of the crossfade that counts as already done at its start, limited to 0 to 1.
    l.pendingTransitionTime = std::isfinite(transitionTime) ? std::clamp(transitionTime, 0.0f, 1.0f) : 0.0f;
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    RequestPlay(StringToHash(stateName), stateName, layer, normalizedTime, false, false, 0.0f, true, 0.0f);
}
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    RequestPlay(stateNameHash, {}, layer, normalizedTime, false, false, 0.0f, true, 0.0f);
}
// The start time is in seconds here: 0.5 in a state of 2 seconds starts at a normalized time of
// 0.25.
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    RequestPlay(StringToHash(stateName), stateName, layer, fixedTime, true, false, 0.0f, true, 0.0f);
}
void Animator::PlayInFixedTime(int stateNameHash, int layer, float fixedTime) {
    RequestPlay(stateNameHash, {}, layer, fixedTime, true, false, 0.0f, true, 0.0f);
}
// Both the duration and the offset into the target are in seconds.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset, float normalizedTransitionTime) {
    RequestPlay(StringToHash(stateName), stateName, layer, fixedTimeOffset, true, true, fixedTransitionDuration, true,
                normalizedTransitionTime);
}
void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
    RequestPlay(stateNameHash, {}, layer, fixedTimeOffset, true, true, fixedTransitionDuration, true,
                normalizedTransitionTime);
}
// The duration is a share of the source state's pass: 0.25 ends the fade once the source has moved
// on by a quarter of its length.
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    RequestPlay(StringToHash(stateName), stateName, layer, normalizedTimeOffset, false, true,
                normalizedTransitionDuration, false, normalizedTransitionTime);
}
void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
    RequestPlay(stateNameHash, {}, layer, normalizedTimeOffset, false, true, normalizedTransitionDuration, false,
                normalizedTransitionTime);
}

// ---- the update ------------------------------------------------------------------

void Animator::Update(float deltaTime) {
    if (!m_Bound || m_InPlayback) return;
    if (!std::isfinite(deltaTime)) {
        Debug::LogWarning(
            Tamsel::Format("Animator on '{0}': Update({1}) is no time step; ignored.", name(), deltaTime));
        return;
    }
    // A behaviour or event handler can reach Update again, and a nested run would change the
    // layers under the running one.
    if (m_Updating) {
        Debug::LogWarning(
            Tamsel::Format("Animator on '{0}': Update called from inside its own update; ignored.", name()));
        return;
    }
    // A rebuilt graph makes the held state pointers and index tables stale, so nothing may be read
    // through them before the re-bind.
    if (m_Graph->BuildCount() != m_SeenBuild) {
        Rebind();
        if (!m_Bound) return;
    }
    const auto anchor = Anchor();
    m_Updating = true;
    // The clips may have changed while the graph stayed. States keep their normalized time, so one
    // halfway through a clip of 2 seconds goes on halfway through its replacement of 4 seconds, at
    // 2 seconds.
    if (const std::uint64_t version = m_Controller->Version(); version != m_SeenVersion) {
        m_SeenVersion = version;
        for (auto& layer : m_Layers) {
            ResolveClip(layer.current);
            ResolveClip(layer.next);
        }
    }
    // The animator's own speed scales every layer; a negative value plays backwards.
    const double dt = static_cast<double>(deltaTime) * m_Speed;
    for (int i = 0; i < layerCount(); ++i) {
        // False means that a callback destroyed, reset or re-bound the animator, so the remaining
        // layers are not to be touched.
        if (!UpdateLayer(i, dt)) break;
    }
    // The flag is a member, so it may be written only if the animator still exists.
    if (anchor->object != nullptr) m_Updating = false;
}

// One step of a layer: start it or apply a request, advance, end or begin a transition, call the
// behaviours, then send events. The layer is looked up by index again after each stage that may
// have run callbacks.
bool Animator::UpdateLayer(int i, double dt) {
    const std::size_t li = static_cast<std::size_t>(i);
    {
        LayerPlayback& layer = m_Layers[li];
        // These flags describe this update only. They let later stages tell a state that has just
        // been entered from one that was already playing.
        layer.current.enteredThisUpdate = layer.next.enteredThisUpdate = false;
        layer.current.advanced = layer.next.advanced = false;
        layer.windowCount = 0;
    }
    // The start takes a waiting Play with it. A waiting crossfade is left for the next line, which
    // then fades from the default state just entered.
    if (!m_Layers[li].started && !StartLayer(i)) return false;
    if (m_Layers[li].pending && !ApplyPending(i)) return false;

    LayerPlayback& layer = m_Layers[li];
    if (!layer.current.state) return true;
    // A state entered a moment ago is advanced as well, so it uses up this update's time.
    const double sourceDelta = Advance(layer, layer.current, dt);
    if (layer.inTransition) {
        Advance(layer, layer.next, dt);
        // A fixed duration counts seconds; otherwise it counts how far the source moved in
        // normalized time. With a duration of 0.25, a source of 2 seconds and steps of 0.1, each
        // update adds 0.05. Absolute values let the transition also finish when playing backwards.
        layer.elapsed += layer.durationFixed ? std::abs(dt) : std::abs(sourceDelta);
        if (layer.elapsed >= layer.duration && !EndTransition(i)) return false;
    }
    // A running transition is not interrupted by another one, but when one has ended just above,
    // the next may begin in the same update.
    if (!m_Layers[li].inTransition) {
        bool fromAny = false;
        if (const AnimatorStateTransition* t = FindTransition(i, fromAny)) {
            const AnimatorState* destination = Destination(*t, m_Layers[li].current.state);
            // Used up before the callbacks of the new state run, so a trigger that one of them
            // sets is not wiped.
            ConsumeTriggers(*t);
            if (!BeginTransition(i, destination, t, fromAny, t->duration, t->hasFixedDuration, t->offset, 0.0f))
                return false;
        }
    }
    const bool ik = m_Graph->layers()[li].iKPass;
    // Calls update, then move, then IK for one state. A state entered in this update has had its
    // enter call and waits for the next update. The playback is looked up anew for each call, as
    // the one before may have changed it.
    auto updateState = [&](bool next) -> bool {
        const LayerPlayback& l = m_Layers[li];
        const StatePlayback& p = next ? l.next : l.current;
        if (!p.state || p.enteredThisUpdate || (next && !l.inTransition)) return true;
        if (!CallStateBehaviours(Call::Update, i, p)) return false;
        if (m_ApplyRootMotion && !CallStateBehaviours(Call::Move, i, next ? m_Layers[li].next : m_Layers[li].current))
            return false;
        if (ik && !CallStateBehaviours(Call::IK, i, next ? m_Layers[li].next : m_Layers[li].current)) return false;
        return true;
    };
    // The current state goes first, then the incoming one, which is skipped outside a transition.
    if (!updateState(false) || !updateState(true)) return false;

    // The first layer sends its events at any weight; the others send none at 0.
    if (i > 0 && m_Layers[li].weight <= 0.0f) return true;
    // Events come last, after the behaviours. The windows were recorded while advancing, so a
    // state left in this update still sends the events it passed.
    const int windows = m_Layers[li].windowCount;
    for (int w = 0; w < windows; ++w) {
        // A copy, because a handler may reset the layers; the copy also keeps the clip alive while
        // its events are sent.
        const EventWindow window = m_Layers[li].windows[w];
        if (!FireEvents(window)) return false;
    }
    return true;
}

bool Animator::StartLayer(int i) {
    LayerPlayback& layer = m_Layers[static_cast<std::size_t>(i)];
    // Set before the callbacks, so that queries made from them report the state being entered and
    // not the default one.
    layer.started = true;
    const AnimatorState* target = m_Graph->layers()[static_cast<std::size_t>(i)].stateMachine->defaultState;
    double time = target ? target->cycleOffset : 0.0;
    // A waiting Play takes the place of the default state, which is then not entered at all. A
    // crossfade stays pending, as it needs a state to fade from.
    if (layer.pending && !layer.pendingCrossfade && layer.pendingState) {
        target = layer.pendingState;
        if (IsKeepTime(layer.pendingTime))
            time = target->cycleOffset;
        else
            time = layer.pendingTimeFixed ? layer.pendingTime / LengthOf(target) : layer.pendingTime;
        layer.pending = false;
    }
    // A layer without a default state stays empty, and UpdateLayer stops early for it until a
    // state is played.
    if (!target) return true;
    // No state was active, so every machine between the layer's root and the target is entered.
    if (!EnterMachines(target->machine, nullptr, nullptr)) return false;
    return EnterState(i, m_Layers[static_cast<std::size_t>(i)].current, target, time);
}

bool Animator::ApplyPending(int i) {
    LayerPlayback& layer = m_Layers[static_cast<std::size_t>(i)];
    // Cleared first, so a request made by one of the callbacks below is kept for the next update.
    layer.pending = false;
    const AnimatorState* target = layer.pendingState;
    if (!target) return true;
    const bool keep = IsKeepTime(layer.pendingTime);
    // Without a start time, asking for the state that already plays changes nothing, so calling
    // Play each frame does not restart it.
    if (keep && target == layer.current.state && !layer.inTransition) return true;
    // Without a start time, a crossfade begins at 0 and Play at the state's cycle offset. A time
    // in seconds is divided by the length of the target.
    const double time = keep ? (layer.pendingCrossfade ? 0.0 : target->cycleOffset)
                             : (layer.pendingTimeFixed ? layer.pendingTime / LengthOf(target) : layer.pendingTime);
    if (layer.pendingCrossfade) {
        // Copied out before EndTransition, whose callbacks may place a new request in the same
        // fields.
        const float duration = layer.pendingDuration;
        const bool fixed = layer.pendingDurationFixed;
        const float start = layer.pendingTransitionTime;
        // A transition under way is completed at once, so the crossfade starts from its
        // destination.
        if (layer.inTransition && !EndTransition(i)) return false;
        return BeginTransition(i, target, nullptr, false, duration, fixed, time, start);
    }
    // Play: leave what plays, enter the target.
    StatePlayback oldCurrent = std::move(layer.current);
    StatePlayback oldNext = std::move(layer.next);
    const bool wasInTransition = layer.inTransition;
    layer.current = StatePlayback{};
    layer.next = StatePlayback{};
    layer.inTransition = false;
    layer.transition = nullptr;
    if (wasInTransition && oldNext.state) {
        if (!CallStateBehaviours(Call::Exit, i, oldNext)) return false;
        // The machines of the target and of the old current state are spared: the first are still
        // needed, and the second are dealt with in the next step.
        if (!ExitMachines(oldNext.state, target, oldCurrent.state)) return false;
    }
    if (oldCurrent.state) {
        if (!CallStateBehaviours(Call::Exit, i, oldCurrent)) return false;
        if (!ExitMachines(oldCurrent.state, target, nullptr)) return false;
    }
    // Enters only machines that no old state was in. Going from A/B to A/C exits B and enters C,
    // while A gets no call.
    if (!EnterMachines(target->machine, oldCurrent.state, wasInTransition ? oldNext.state : nullptr)) return false;
    return EnterState(i, m_Layers[static_cast<std::size_t>(i)].current, target, time);
}

// Moves a state by dt and returns the normalized distance. It also records the stretch covered,
// for exit times and events, and calls nobody itself.
double Animator::Advance(LayerPlayback& layer, StatePlayback& p, double dt) {
    if (!p.state) return 0.0;
    const double speed = static_cast<double>(p.state->speed) * SpeedMultiplier(p.state);
    const double from = p.normalizedTime;
    // The step is divided by the length: 0.1 seconds at speed 2 in a state of 4 seconds adds 0.05.
    double to = from + dt * speed / p.length;
    if (!std::isfinite(to)) to = from;  // a speed that is no number holds the state
    // Only the lower end is held. Past its end, a state that does not loop keeps counting beyond
    // 1, so an exit time of 1 or more can still be reached.
    if (!p.loop && to < 0.0) to = 0.0;
    p.normalizedTime = to;
    p.advanced = true;
    p.windowFrom = from;
    p.windowTo = to;
    // Only the first stretch after entering includes its starting point. Later ones leave it out,
    // because it was the end of the stretch before.
    p.windowInclusive = p.startInclusive;
    p.startInclusive = false;
    // A layer has room for two windows, one for the current state and one for the next. States
    // whose clip has no events take none.
    if (p.clip && !p.clip->events().empty() && layer.windowCount < 2) {
        EventWindow& w = layer.windows[layer.windowCount++];
        w.clip = p.clip;
        w.from = from;
        w.to = to;
        w.length = p.length;
        w.inclusive = p.windowInclusive;
        w.loop = p.loop;
    }
    return to - from;
}

// Starts a state from a clean playback. The enter call comes last, so callbacks see the clip,
// length and time already in place.
bool Animator::EnterState(int i, StatePlayback& p, const AnimatorState* state, double normalizedTime) {
    p = StatePlayback{};
    p.state = state;
    ResolveClip(p);
    p.normalizedTime = normalizedTime;
    // Matches Advance: a looping state may start below 0, one that does not loop may not.
    if (!p.loop && p.normalizedTime < 0.0) p.normalizedTime = 0.0;
    // Holds back the update call until the next update clears it.
    p.enteredThisUpdate = true;
    p.startInclusive = true;
    return CallStateBehaviours(Call::Enter, i, p);
}

// Puts the destination beside the current state and enters it. Transitions of the graph and
// crossfades both come through here; a crossfade passes no transition object.
bool Animator::BeginTransition(int i, const AnimatorState* destination, const AnimatorStateTransition* transition,
                               bool fromAnyState, float duration, bool durationFixed, double destinationTime,
                               float startFraction) {
    if (!destination) return true;
    LayerPlayback& layer = m_Layers[static_cast<std::size_t>(i)];
    layer.inTransition = true;
    layer.transition = transition;
    layer.fromAnyState = fromAnyState;
    layer.durationFixed = durationFixed;
    layer.duration = std::max(0.0f, duration);
    // A start share of 0.5 in a duration of 0.4 begins with 0.2 already elapsed.
    layer.elapsed = static_cast<double>(startFraction) * layer.duration;
    // The source stays active during the transition, so machines it shares with the destination
    // are not entered again.
    if (!EnterMachines(destination->machine, layer.current.state, nullptr)) return false;
    if (!EnterState(i, m_Layers[static_cast<std::size_t>(i)].next, destination, destinationTime)) return false;
    const LayerPlayback& after = m_Layers[static_cast<std::size_t>(i)];
    // With nothing left to run, the transition ends here: the source gets its exit call right
    // after the destination's enter call. The fields are read again, since the enter callbacks may
    // have changed them.
    if (after.inTransition && (after.duration <= 0.0f || after.elapsed >= after.duration)) return EndTransition(i);
    return true;
}

bool Animator::EndTransition(int i) {
    LayerPlayback& layer = m_Layers[static_cast<std::size_t>(i)];
    StatePlayback leaving = std::move(layer.current);
    // The destination becomes the current state before the exit call, so callbacks that ask the
    // animator already see it there.
    layer.current = std::move(layer.next);
    layer.next = StatePlayback{};
    layer.inTransition = false;
    layer.transition = nullptr;
    layer.elapsed = 0.0;
    const AnimatorState* staying = layer.current.state;
    if (!CallStateBehaviours(Call::Exit, i, leaving)) return false;
    // Machines that the remaining state is still in stay open.
    return ExitMachines(leaving.state, staying, nullptr);
}

// Goes up to the parent before calling, so the outermost machine is entered first. The root of a
// layer, at depth 0, gets no enter call, nor an exit call in ExitMachines.
bool Animator::EnterMachines(const AnimatorStateMachine* machine, const AnimatorState* activeA,
                             const AnimatorState* activeB) {
    if (machine == nullptr || machine->depth == 0) return true;
    if (!EnterMachines(machine->parent, activeA, activeB)) return false;
    // A machine that an active state is in has been entered before.
    if (InChain(machine, activeA) || InChain(machine, activeB)) return true;
    return CallMachineBehaviours(true, machine);
}

// Walks outwards, so the innermost machine is left first, the reverse of EnterMachines. Machines
// that hold one of the two kept states are passed over.
bool Animator::ExitMachines(const AnimatorState* leaving, const AnimatorState* keepA, const AnimatorState* keepB) {
    for (const AnimatorStateMachine* m = leaving ? leaving->machine : nullptr; m != nullptr && m->depth > 0;
         m = m->parent) {
        if (InChain(m, keepA) || InChain(m, keepB)) continue;
        if (!CallMachineBehaviours(false, m)) return false;
    }
    return true;
}

// Makes one kind of call on all behaviours of a state. False means that the animator was destroyed
// or reset on the way, and callers must return without touching members; having nothing to call
// counts as success.
bool Animator::CallStateBehaviours(Call call, int i, const StatePlayback& playback) {
    if (!playback.state) return true;
    const std::size_t index = static_cast<std::size_t>(playback.state->index);
    if (index >= m_StateBehaviours.size()) return true;
    // Copied, because a callback may unbind the animator and empty the table it comes from.
    const Span span = m_StateBehaviours[index];
    if (span.count == 0) return true;
    // Taken once, so every behaviour gets the same picture even if an earlier one changes the
    // speed parameter.
    const AnimatorStateInfo info = MakeInfo(playback);
    const auto anchor = Anchor();
    const std::uint64_t generation = m_Generation;
    for (std::uint32_t k = 0; k < span.count; ++k) {
        StateMachineBehaviour* b = m_StateBehaviourList[span.begin + k];
        try {
            switch (call) {
                case Call::Enter:
                    b->OnStateEnter(*this, info, i);
                    break;
                case Call::Update:
                    b->OnStateUpdate(*this, info, i);
                    break;
                case Call::Exit:
                    b->OnStateExit(*this, info, i);
                    break;
                case Call::Move:
                    b->OnStateMove(*this, info, i);
                    break;
                case Call::IK:
                    b->OnStateIK(*this, info, i);
                    break;
            }
        } catch (const std::exception& e) {
            // The log entry names this animator, so it is written only while the animator exists.
            if (anchor->object != nullptr) Debug::LogException(e, this);
        }
        // Tested after every call and before the next list access, since both lists may be gone by
        // then.
        if (anchor->object == nullptr || m_Generation != generation) return false;
    }
    return true;
}

// Like CallStateBehaviours, with the same meaning of the result, but for the behaviours of one
// machine, which receive its path hash and no state info.
bool Animator::CallMachineBehaviours(bool enter, const AnimatorStateMachine* machine) {
    const std::size_t index = static_cast<std::size_t>(machine->index);
    if (index >= m_MachineBehaviours.size()) return true;
    const Span span = m_MachineBehaviours[index];
    const int pathHash = machine->fullPathHash;
    const auto anchor = Anchor();
    const std::uint64_t generation = m_Generation;
    for (std::uint32_t k = 0; k < span.count; ++k) {
        StateMachineBehaviour* b = m_MachineBehaviourList[span.begin + k];
        try {
            if (enter)
                b->OnStateMachineEnter(*this, pathHash);
            else
                b->OnStateMachineExit(*this, pathHash);
        } catch (const std::exception& e) {
            if (anchor->object != nullptr) Debug::LogException(e, this);
        }
        if (anchor->object == nullptr || m_Generation != generation) return false;
    }
    return true;
}

// Sends the events in the stretch that a state covered, in the order of play. Normalized time is
// split into passes k, and an event of pass k lies at k + time / length.
bool Animator::FireEvents(const EventWindow& w) {
    const std::shared_ptr<AnimationClip>& clip = w.clip;
    if (!clip) return true;
    GameObject* target = gameObject();
    const auto anchor = Anchor();
    const std::uint64_t generation = m_Generation;
    // Sends one event and tells whether to go on. The anchor is checked before anything else,
    // because the handler may have destroyed the animator.
    auto send = [&](const AnimationEvent& e) -> bool {
        const int receivers = MessageTable::Send(target, e);
        if (anchor->object == nullptr) return false;
        if (receivers == 0 && e.messageOptions == SendMessageOptions::RequireReceiver)
            Debug::LogError(Tamsel::Format("Animator on '{0}': the event '{1}' of clip '{2}' has no receiver.", name(),
                                           e.functionName, clip->name()),
                            this);
        return m_Generation == generation;
    };
    const double len = w.length;
    if (w.to >= w.from) {
        // A clip that does not loop has only pass 0, however far its time has run past 1.
        long first = w.loop ? static_cast<long>(std::floor(w.from)) : 0;
        const long last = w.loop ? static_cast<long>(std::floor(w.to)) : 0;
        // After a long skip only the last passes count: from pass 0 to pass 100, the sending
        // starts at pass 36.
        first = std::max(first, last - kMaxPassesPerUpdate);
        for (long k = first; k <= last; ++k) {
            // Runs by index and reads the size each time, because a handler may change the clip's
            // events while they are sent.
            for (std::size_t j = 0; j < clip->events().size(); ++j) {
                const AnimationEvent& e = clip->events()[j];
                const double at = static_cast<double>(k) + e.time / len;
                // The start is left out and the end included, so an event on the border of two
                // updates is sent once. From 0.9 to 1.1 in a looping clip of 2 seconds, an event
                // at 0.1 seconds lies at 1.05 in pass 1 and is sent.
                if ((at > w.from || (w.inclusive && at == w.from)) && at <= w.to && !send(e)) return false;
            }
        }
    } else {
        // Playing backwards, passes and events are walked in reverse, and the stretch runs from
        // just below the start down to and including the end.
        const long first = w.loop ? static_cast<long>(std::floor(w.from)) : 0;
        long last = w.loop ? static_cast<long>(std::floor(w.to)) : 0;
        last = std::min(last, first + kMaxPassesPerUpdate);
        for (long k = first; k >= last; --k) {
            for (std::size_t j = clip->events().size(); j-- > 0;) {
                // The list may have become shorter since the loop began, so the index is checked
                // again.
                if (j >= clip->events().size()) continue;
                const AnimationEvent& e = clip->events()[j];
                const double at = static_cast<double>(k) + e.time / len;
                if ((at < w.from || (w.inclusive && at == w.from)) && at >= w.to && !send(e)) return false;
            }
        }
    }
    return true;
}

// ---- transitions -----------------------------------------------------------------

const AnimatorStateTransition* Animator::FindTransition(int i, bool& fromAnyState) const {
    const LayerPlayback& layer = m_Layers[static_cast<std::size_t>(i)];
    const AnimatorState* current = layer.current.state;
    if (!current) return nullptr;
    // Transitions from any state are tried before the state's own, and within each list the first
    // that fits wins.
    for (const AnimatorStateTransition* t : m_Graph->layers()[static_cast<std::size_t>(i)].anyStateTransitions) {
        if (t->mute) continue;
        const AnimatorState* destination = Destination(*t, current);
        // Without leave to go to itself, an any-state transition would otherwise restart its
        // destination for as long as its conditions hold.
        if (!destination || (!t->canTransitionToSelf && destination == current)) continue;
        if (ExitTimeReached(*t, layer.current) && ConditionsHold(*t)) {
            fromAnyState = true;
            return t;
        }
    }
    for (const auto& t : current->transitions) {
        // One that leads nowhere is passed over, so it neither blocks those after it nor uses up
        // triggers.
        if (t.mute || !Destination(t, current)) continue;
        if (ExitTimeReached(t, layer.current) && ConditionsHold(t)) {
            fromAnyState = false;
            return &t;
        }
    }
    return nullptr;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, const StatePlayback& p) const {
    // Without an exit time, the conditions alone decide.
    if (!t.hasExitTime) return true;
    const double to = p.normalizedTime;
    // From 1 on, the value counts passes in total: 2.5 is reached halfway through the third pass
    // and holds from then on.
    if (t.exitTime >= 1.0f) return to >= t.exitTime;
    // Below 1, the exit point has to be crossed in this very update, so a state that did not move
    // has reached nothing.
    if (!p.advanced) return false;
    const double from = p.windowFrom;
    const double exitTime = std::max(0.0f, t.exitTime);
    // Playing backwards does not reach an exit time below 1.
    if (to < from) return false;
    // The first pass point k + exitTime (k >= 0) not before the window's start.
    double k = std::max(0.0, std::ceil(from - exitTime));
    // A point exactly at the start belonged to the stretch before, so the next pass is taken,
    // unless the state has just been entered.
    if (k + exitTime == from && !p.windowInclusive) k += 1.0;
    return k + exitTime <= to;
}

// All conditions have to hold, so a transition without any passes at once.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const ParameterValue* p = FindParameter(c.parameterHash, {}, kAny, false);
        // A condition on an unknown parameter blocks the transition, and silently, since this runs
        // every update.
        if (!p) return false;
        const bool isBool = p->type == ParamType::Bool || p->type == ParamType::Trigger;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = isBool && p->boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = isBool && !p->boolValue;
                break;
            case AnimatorConditionMode::Greater:
                // Strictly greater; whole numbers are compared as floats, and bools and triggers
                // do not pass.
                holds = p->type == ParamType::Float ? p->floatValue > c.threshold
                        : p->type == ParamType::Int ? static_cast<float>(p->intValue) > c.threshold
                                                    : false;
                break;
            case AnimatorConditionMode::Less:
                holds = p->type == ParamType::Float ? p->floatValue < c.threshold
                        : p->type == ParamType::Int ? static_cast<float>(p->intValue) < c.threshold
                                                    : false;
                break;
            case AnimatorConditionMode::Equals:
                // Only whole-number parameters can be equal or unequal. The threshold is a float
                // and is rounded first, so 2.6 compares as 3.
                holds = p->type == ParamType::Int && p->intValue == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = p->type == ParamType::Int && p->intValue != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears every trigger that the transition names, whichever way it was tested. The mask passes
// over other kinds of parameters, so bools keep their value.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
        if (auto* p = FindParameter(c.parameterHash, {}, kTrigger, false)) p->boolValue = false;
}

// Finds where a transition leads: its state, else the default state of its machine, else, for an
// exit, the default state one level up. Null means nowhere, and FindTransition skips such a
// transition.
const AnimatorState* Animator::Destination(const AnimatorStateTransition& t, const AnimatorState* from) const {
    if (t.destinationState) return t.destinationState;
    if (t.destinationStateMachine) return t.destinationStateMachine->defaultState;
    if (t.isExit && from) {
        const AnimatorStateMachine* machine = from->machine;
        if (machine && machine->parent) return machine->parent->defaultState;
        // From the root machine there is no level above, so an exit starts again at the layer's
        // default state.
        return m_Graph->layers()[static_cast<std::size_t>(from->layerIndex)].stateMachine->defaultState;
    }
    return nullptr;
}

}  // namespace Engine
