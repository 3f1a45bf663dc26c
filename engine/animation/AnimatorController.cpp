/*
 * Builds the state graph that animators play, either by hand through the Add calls or from JSON,
 * and turns its names into pointers, hashes and indexes. Both routes leave a loose graph in which
 * transitions, default states and conditions may be known by name alone; Build then walks it layer
 * by layer and links it. FromJson reads clips, parameters and layers in that order and ends with
 * Build, while a graph made by hand needs its own call. Problems do not stop a build: they are
 * logged, the transition at fault is muted, and Build answers false. The flat lists m_States and
 * m_Machines point into the tree owned by the layers, so a change to the tree calls for another
 * Build.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <set>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/NameHash.h"

namespace Engine {

namespace J = AnimationJson;

// ---- building blocks -------------------------------------------------------

AnimatorStateTransition& AnimatorState::AddTransition(AnimatorState* destination) {
    // The destination's name is stored beside the pointer, so Build can still find the state by
    // name if the pointer is not in its graph. The returned reference points into the vector and
    // may dangle after the next transition is added to this state.
    AnimatorStateTransition t;
    t.destinationState = destination;
    if (destination) t.destinationStateName = destination->name;
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorStateTransition& AnimatorState::AddExitTransition() {
    // No destination is set; the isExit flag alone makes Build accept the transition.
    AnimatorStateTransition t;
    t.isExit = true;
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorState* AnimatorStateMachine::AddState(std::string stateName) {
    // The state is held by unique_ptr, so the returned pointer stays valid while more states are
    // added. Its hashes, full path and index are filled in by Build.
    auto state = std::make_unique<AnimatorState>();
    state->name = std::move(stateName);
    states.push_back(std::move(state));
    return states.back().get();
}

AnimatorStateMachine* AnimatorStateMachine::AddStateMachine(std::string machineName) {
    auto machine = std::make_unique<AnimatorStateMachine>();
    machine->name = std::move(machineName);
    stateMachines.push_back(std::move(machine));
    return stateMachines.back().get();
}

AnimatorStateTransition& AnimatorStateMachine::AddAnyStateTransition(AnimatorState* destination) {
    AnimatorStateTransition t;
    t.destinationState = destination;
    if (destination) t.destinationStateName = destination->name;
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
}

AnimatorState* AnimatorStateMachine::FindState(std::string_view stateName) const {
    // Looks at this machine's own states only, not at those of its sub-machines; with duplicate
    // names the first one added wins.
    for (const auto& s : states)
        if (s->name == stateName) return s.get();
    return nullptr;
}

AnimatorController::AnimatorController() : AnimatorController("New Animator Controller") {}
AnimatorController::AnimatorController(std::string name) : RuntimeAnimatorController(std::move(name)) {}
AnimatorController::~AnimatorController() = default;

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    // The hash has to be taken before the name is moved away on the next line.
    p.nameHash = AnimatorNameHash(parameterName);
    p.name = std::move(parameterName);
    p.type = type;
    m_Parameters.push_back(std::move(p));
    m_Built = false;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    AnimatorControllerLayer layer;
    // The machine gets a copy of the name first, because the next line moves the string into the
    // layer. The returned reference may dangle after another AddLayer, so finish with one layer
    // before adding the next.
    layer.stateMachine->name = layerName;
    layer.name = std::move(layerName);
    m_Layers.push_back(std::move(layer));
    m_Built = false;
    return m_Layers.back();
}

const AnimatorState* AnimatorController::FindState(int layerIndex, int hash) const {
    // Scans the list filled by Build, so it finds nothing before that. A short name may occur in
    // several machines of a layer; the state with the lowest index then wins, and a full-path hash
    // is the way to pick another.
    for (const AnimatorState* s : m_States)
        if (s->layerIndex == layerIndex && (s->fullPathHash == hash || s->nameHash == hash)) return s;
    return nullptr;
}

// ---- Build -----------------------------------------------------------------

namespace {

// What the build helpers share: references to the controller's own lists, which they fill
// directly, and a flag that one problem is enough to clear. Problem returns normally, so a single
// build reports everything it finds.
struct BuildContext {
    AnimatorController& controller;
    std::vector<AnimatorState*>& states;
    std::vector<AnimatorStateMachine*>& machines;
    bool ok = true;

    void Problem(const std::string& text) {
        Debug::LogError(Tamsel::Format("AnimatorController '{0}': {1}", controller.name(), text));
        ok = false;
    }
};

// Numbers the tree depth first: a machine, its own states, then each sub-machine in turn. A parent
// is done before its children, since depth and path are derived from it. In the layer "Base" the
// state "Run" of the sub-machine "Move" gets the path "Base.Move.Run", and its machine has depth
// 1.
void IndexMachine(BuildContext& ctx, AnimatorStateMachine& machine, AnimatorStateMachine* parent,
                  const std::string& path, int layerIndex) {
    machine.parent = parent;
    machine.depth = parent ? parent->depth + 1 : 0;
    machine.fullPath = path;
    machine.fullPathHash = AnimatorNameHash(path);
    machine.index = static_cast<int>(ctx.machines.size());
    ctx.machines.push_back(&machine);
    // States and sub-machines share one set of names, because an equal name would give both the
    // same full path and hash. Duplicates are reported but still indexed.
    std::set<std::string, std::less<>> names;
    for (auto& state : machine.states) {
        if (!names.insert(state->name).second)
            ctx.Problem(Tamsel::Format("the machine '{0}' holds two states named '{1}'.", path, state->name));
        state->machine = &machine;
        state->layerIndex = layerIndex;
        state->fullPath = path + "." + state->name;
        state->nameHash = AnimatorNameHash(state->name);
        state->fullPathHash = AnimatorNameHash(state->fullPath);
        state->tagHash = AnimatorNameHash(state->tag);
        state->speedParameterHash = AnimatorNameHash(state->speedParameter);
        // Taken before the push, so the index is the state's position in the list. It runs on
        // across layers: if the first layer has three states, the second starts at 3.
        state->index = static_cast<int>(ctx.states.size());
        ctx.states.push_back(state.get());
    }
    for (auto& sub : machine.stateMachines) {
        if (!names.insert(sub->name).second)
            ctx.Problem(Tamsel::Format("the machine '{0}' holds two entries named '{1}'.", path, sub->name));
        IndexMachine(ctx, *sub, &machine, path + "." + sub->name, layerIndex);
    }
}

// The state that entering a machine leads to.
AnimatorState* EntryState(AnimatorStateMachine& machine) {
    // Prefers the default, then the first state of its own, then the first sub-machine that leads
    // to any state. Null means that the whole subtree holds no state.
    if (machine.defaultState) return machine.defaultState;
    if (!machine.states.empty()) return machine.states.front().get();
    for (auto& sub : machine.stateMachines)
        if (AnimatorState* s = EntryState(*sub)) return s;
    return nullptr;
}

void ResolveDefaults(BuildContext& ctx, AnimatorStateMachine& machine) {
    // Sub-machines go first, so that when this machine has no states of its own, EntryState below
    // meets their finished defaults.
    for (auto& sub : machine.stateMachines) ResolveDefaults(ctx, *sub);
    // Must be cleared before the fallback, as EntryState returns a set default at once and would
    // keep the one from an earlier build. It also means that defaultStateName decides: a pointer
    // set by hand is not kept.
    machine.defaultState = nullptr;
    if (!machine.defaultStateName.empty()) {
        machine.defaultState = machine.FindState(machine.defaultStateName);
        if (!machine.defaultState)
            ctx.Problem(Tamsel::Format("the default state '{0}' of '{1}' is not one of its states.",
                                       machine.defaultStateName, machine.fullPath));
    }
    // Also reached after a wrong name, so the machine still gets a state to start in. The default
    // may lie in a sub-machine, and stays null only if there is no state at all.
    if (!machine.defaultState) machine.defaultState = EntryState(machine);
}

// Walks one name per round, relative to the root and without the layer's name. "Move.Air" first
// finds "Move" with "Air" left over, then "Air" with nothing left, which ends the loop. An empty
// path gives the root itself.
AnimatorStateMachine* FindMachinePath(AnimatorStateMachine& root, std::string_view path) {
    AnimatorStateMachine* machine = &root;
    while (!path.empty()) {
        const auto dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        AnimatorStateMachine* next = nullptr;
        for (auto& sub : machine->stateMachines)
            if (sub->name == part) next = sub.get();
        if (!next) return nullptr;
        machine = next;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return machine;
}

AnimatorState* FindStatePath(AnimatorStateMachine& root, std::string_view path) {
    // The last dot parts the machine path from the state: "Move.Air.Jump" looks for "Jump" in the
    // machine "Move.Air". Without a dot only the root's own states are tried.
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return root.FindState(path);
    AnimatorStateMachine* machine = FindMachinePath(root, path.substr(0, dot));
    return machine ? machine->FindState(path.substr(dot + 1)) : nullptr;
}

AnimatorState* FindStateAnywhere(const AnimatorStateMachine& machine, std::string_view name) {
    // Depth first, so a state of this machine comes before one of the same name further down, and
    // an earlier sub-machine's whole subtree before a later one.
    if (AnimatorState* s = machine.FindState(name)) return s;
    for (const auto& sub : machine.stateMachines)
        if (AnimatorState* s = FindStateAnywhere(*sub, name)) return s;
    return nullptr;
}

// Settles where a transition leads and hashes its conditions. The first case that applies decides:
// exit, state pointer, machine pointer, state name, machine name. A later one is not tried when an
// earlier one fails, so a wrong state name is a problem even if a machine name is given too.
void ResolveTransition(BuildContext& ctx, AnimatorStateTransition& t, AnimatorStateMachine& from,
                       AnimatorControllerLayer& layer, std::string_view owner) {
    AnimatorStateMachine& root = *layer.stateMachine;
    bool resolved = false;
    // The pointers are only compared with the indexed ones, not followed, so one that is not in
    // the lists falls through to the names. This needs IndexMachine to have run for the layer.
    const bool ownState = t.destinationState != nullptr &&
                          std::find(ctx.states.begin(), ctx.states.end(), t.destinationState) != ctx.states.end();
    const bool ownMachine =
        t.destinationStateMachine != nullptr &&
        std::find(ctx.machines.begin(), ctx.machines.end(), t.destinationStateMachine) != ctx.machines.end();
    if (t.isExit) {
        resolved = true;
    } else if (ownState) {
        resolved = true;
    } else if (ownMachine) {
        // A machine is a usable destination only if entering it leads to some state.
        resolved = EntryState(*t.destinationStateMachine) != nullptr;
    } else if (!t.destinationStateName.empty()) {
        std::string_view name = t.destinationStateName;
        const std::string layerPrefix = layer.name + ".";
        // Full paths are accepted by dropping the layer's name: in the layer "Base",
        // "Base.Move.Run" becomes "Move.Run". The size test keeps a name that is nothing but the
        // prefix from becoming empty.
        if (name.starts_with(layerPrefix) && name.size() > layerPrefix.size()) name.remove_prefix(layerPrefix.size());
        // The nearest meaning wins. A plain "Run" is sought first in the machine that owns the
        // transition, then in the root, then anywhere in the layer; a dotted path is normally
        // matched by the second step.
        AnimatorState* found = from.FindState(name);
        if (!found) found = FindStatePath(root, name);
        if (!found) found = FindStateAnywhere(root, name);
        t.destinationState = found;
        resolved = found != nullptr;
    } else if (!t.destinationStateMachineName.empty()) {
        // This path starts below the root machine; unlike a state name, it has no layer prefix
        // removed.
        t.destinationStateMachine = FindMachinePath(root, t.destinationStateMachineName);
        resolved = t.destinationStateMachine != nullptr && EntryState(*t.destinationStateMachine) != nullptr;
    }
    if (!resolved) {
        // Both pointers are cleared so that no unresolved one remains in the graph. The mute set
        // below outlasts this build, as Build does not clear it.
        t.destinationState = nullptr;
        t.destinationStateMachine = nullptr;
        ctx.Problem(Tamsel::Format("a transition of '{0}' leads nowhere ('{1}{2}'); it is muted.", owner,
                                   t.destinationStateName, t.destinationStateMachineName));
        t.mute = true;
    }
    // With neither a condition nor an exit time, nothing would hold the transition back. One that
    // is already muted is passed over, which spares it a second message.
    if (!t.hasExitTime && t.conditions.empty() && !t.mute) {
        ctx.Problem(
            Tamsel::Format("a transition of '{0}' has neither conditions nor an exit time; it is muted.", owner));
        t.mute = true;
    }
    // Runs for muted transitions too, so each condition gets its hash and each unknown parameter
    // is reported. The lookup compares names rather than hashes, so a chance hash collision cannot
    // pass for a known parameter.
    for (auto& c : t.conditions) {
        c.parameterHash = AnimatorNameHash(c.parameter);
        auto& params = ctx.controller.parameters();
        auto it = std::find_if(params.begin(), params.end(),
                               [&](const AnimatorControllerParameter& p) { return p.name == c.parameter; });
        if (it == params.end()) {
            ctx.Problem(Tamsel::Format("a transition of '{0}' tests the unknown parameter '{1}'; it is muted.", owner,
                                       c.parameter));
            t.mute = true;
        }
    }
}

// Resolves the transitions of a whole layer and gathers the "any state" ones of all its machines
// into one list, those of an outer machine ahead of those nested in it.
void ResolveMachineTransitions(BuildContext& ctx, AnimatorStateMachine& machine, AnimatorControllerLayer& layer) {
    for (auto& state : machine.states)
        for (auto& t : state->transitions) ResolveTransition(ctx, t, machine, layer, state->fullPath);
    for (auto& t : machine.anyStateTransitions) {
        ResolveTransition(ctx, t, machine, layer, machine.fullPath + ".AnyState");
        // Points into the machine's own vector, so adding an "any state" transition there can
        // leave this list dangling until the next Build.
        layer.anyStateTransitions.push_back(&t);
    }
    for (auto& sub : machine.stateMachines) ResolveMachineTransitions(ctx, *sub, layer);
}

}  // namespace

bool AnimatorController::Build() {
    // IndexMachine appends and takes each index from the list's size, so both lists must start
    // empty for a repeated build to number from 0.
    m_States.clear();
    m_Machines.clear();
    BuildContext ctx{*this, m_States, m_Machines};
    std::set<std::string, std::less<>> parameterNames;
    for (auto& p : m_Parameters) {
        // Hashed again here because FromJson adds its parameters without a hash, and a name may
        // have changed since it was added.
        p.nameHash = AnimatorNameHash(p.name);
        if (!parameterNames.insert(p.name).second)
            ctx.Problem(Tamsel::Format("two parameters are named '{0}'.", p.name));
    }
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        auto& layer = m_Layers[i];
        // The steps below dereference the machine, so a layer without one gets an empty one.
        if (!layer.stateMachine) layer.stateMachine = std::make_unique<AnimatorStateMachine>();
        if (layer.stateMachine->name.empty()) layer.stateMachine->name = layer.name;
        // The order of these steps matters: indexing supplies the lists and paths the others use,
        // and defaults must be settled before transitions, whose machine destinations are checked
        // through EntryState. The path starts with the layer's name, not the machine's.
        IndexMachine(ctx, *layer.stateMachine, nullptr, layer.name, static_cast<int>(i));
        ResolveDefaults(ctx, *layer.stateMachine);
        // The old entries belong to the previous build, and ResolveMachineTransitions only
        // appends.
        layer.anyStateTransitions.clear();
        ResolveMachineTransitions(ctx, *layer.stateMachine, layer);
    }
    for (AnimatorState* s : m_States) {
        // The multiplier must name an existing parameter of type Float. Otherwise it is switched
        // off for this state and the rest of the graph is left as it is.
        if (!s->speedParameterActive) continue;
        auto it = std::find_if(m_Parameters.begin(), m_Parameters.end(), [&](const AnimatorControllerParameter& p) {
            return p.name == s->speedParameter && p.type == AnimatorControllerParameterType::Float;
        });
        if (it == m_Parameters.end()) {
            ctx.Problem(Tamsel::Format("the state '{0}' multiplies its speed by '{1}', which is no float parameter.",
                                       s->fullPath, s->speedParameter));
            s->speedParameterActive = false;
        }
    }
    // Collects each clip once, those played by states first, in state order, then listed clips
    // that no state uses. States playing A, B, A with a list of B, C give A, B, C. Clips are told
    // apart by pointer, so two clips of the same name both stay.
    m_Clips.clear();
    for (AnimatorState* s : m_States)
        if (s->motion && std::find(m_Clips.begin(), m_Clips.end(), s->motion) == m_Clips.end())
            m_Clips.push_back(s->motion);
    for (const auto& clip : m_ListedClips)
        if (clip && std::find(m_Clips.begin(), m_Clips.end(), clip) == m_Clips.end()) m_Clips.push_back(clip);
    // Set even when problems were found, since the offending parts have been muted or switched off
    // by now; the return value is what tells the caller.
    m_Built = true;
    // Both counters grow on each build, failed or not. An animator stores the values it last saw,
    // one for its resolved clips and one for its binding, and can tell from them that the graph
    // has changed.
    ++m_Version;
    ++m_BuildCount;
    return ctx.ok;
}

// ---- JSON ------------------------------------------------------------------

namespace {

std::vector<StateMachineBehaviourData> ReadBehaviours(const nlohmann::json& json, std::string_view where) {
    std::vector<StateMachineBehaviourData> out;
    const auto* list = J::Array(json, "behaviours", where);
    if (!list) return out;
    for (const auto& item : *list) {
        StateMachineBehaviourData data;
        // A behaviour is either a bare type name or an object with "type" and optional "fields".
        // Any other kind leaves the type name empty and is dropped by the check below.
        if (item.is_string()) {
            data.typeName = item.get<std::string>();
        } else if (item.is_object()) {
            data.typeName = J::String(item, "type", "", where);
            // The fields are copied into a shared, constant object, so they outlive the JSON
            // document and copies of this data share them. A value that is not an object is
            // ignored.
            if (auto f = item.find("fields"); f != item.end() && f->is_object())
                data.fields = std::make_shared<const nlohmann::json>(*f);
        }
        if (data.typeName.empty()) {
            Debug::LogError(Tamsel::Format("Animation data {0}: a behaviour names no type.", where));
            continue;
        }
        out.push_back(std::move(data));
    }
    return out;
}

std::vector<AnimatorStateTransition> ReadTransitions(const nlohmann::json& json, std::string_view key,
                                                     std::string_view where) {
    std::vector<AnimatorStateTransition> out;
    const auto* list = J::Array(json, key, where);
    if (!list) return out;
    for (const auto& item : *list) {
        if (!item.is_object()) {
            Debug::LogError(Tamsel::Format("Animation data {0}: a transition should be an object.", where));
            continue;
        }
        // Destinations are kept as names only, because the states they refer to may not have been
        // read yet; Build looks them up.
        AnimatorStateTransition t;
        t.name = J::String(item, "name", "", where);
        t.destinationStateName = J::String(item, "destinationState", "", where);
        t.destinationStateMachineName = J::String(item, "destinationStateMachine", "", where);
        t.isExit = J::Bool(item, "isExit", false, where);
        t.hasExitTime = J::Bool(item, "hasExitTime", false, where);
        t.exitTime = J::Float(item, "exitTime", t.exitTime, where);
        t.hasFixedDuration = J::Bool(item, "hasFixedDuration", true, where);
        // A negative duration becomes 0, so -0.5 gives an instant transition.
        t.duration = std::max(0.0f, J::Float(item, "duration", t.duration, where));
        t.offset = J::Float(item, "offset", 0.0f, where);
        t.canTransitionToSelf = J::Bool(item, "canTransitionToSelf", true, where);
        t.mute = J::Bool(item, "mute", false, where);
        if (const auto* conditions = J::Array(item, "conditions", where)) {
            for (const auto& c : *conditions) {
                if (!c.is_object()) continue;
                AnimatorCondition condition;
                const std::string mode = J::String(c, "mode", "If", where);
                if (auto parsed = EnumTryParse<AnimatorConditionMode>(mode)) {
                    condition.mode = *parsed;
                } else {
                    Debug::LogError(Tamsel::Format("Animation data {0}: '{1}' is no condition mode.", where, mode));
                    // The condition is still added, but with its default mode, which is not what
                    // the data asked for; muting keeps the transition from acting on it. This must
                    // come after "mute" is read above, or it would be overwritten.
                    t.mute = true;
                }
                condition.parameter = J::String(c, "parameter", "", where);
                condition.threshold = J::Float(c, "threshold", 0.0f, where);
                t.conditions.push_back(std::move(condition));
            }
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Fills a machine that already exists in the tree and calls itself for each sub-machine. Only clip
// references are resolved on the way; state and parameter names wait for Build.
void ReadMachine(AnimatorStateMachine& machine, const nlohmann::json& json,
                 const std::vector<std::shared_ptr<AnimationClip>>& clips, std::string_view where) {
    if (!json.is_object()) {
        Debug::LogError(Tamsel::Format("Animation data {0}: a state machine should be an object.", where));
        return;
    }
    // Without a name in the data the machine keeps the one it was created with. Two unnamed
    // sub-machines of one parent therefore clash, and Build reports them.
    if (auto n = J::String(json, "name", "", where); !n.empty()) machine.name = n;
    machine.defaultStateName = J::String(json, "defaultState", "", where);
    machine.behaviours = ReadBehaviours(json, where);
    machine.anyStateTransitions = ReadTransitions(json, "anyStateTransitions", where);
    if (const auto* states = J::Array(json, "states", where)) {
        for (const auto& item : *states) {
            if (!item.is_object()) continue;
            AnimatorState* state = machine.AddState(J::String(item, "name", "New State", where));
            state->tag = J::String(item, "tag", "", where);
            if (auto m = item.find("motion"); m != item.end() && !m->is_null())
                state->motion = AnimatorController::ReadClipReference(*m, clips, where);
            state->speed = J::Float(item, "speed", 1.0f, where);
            state->speedParameter = J::String(item, "speedParameter", "", where);
            // Naming a parameter is enough to switch the multiplier on; "speedParameterActive" is
            // needed only to override that.
            state->speedParameterActive = J::Bool(item, "speedParameterActive", !state->speedParameter.empty(), where);
            state->cycleOffset = J::Float(item, "cycleOffset", 0.0f, where);
            state->transitions = ReadTransitions(item, "transitions", where);
            state->behaviours = ReadBehaviours(item, where);
        }
    }
    if (const auto* subs = J::Array(json, "stateMachines", where)) {
        for (const auto& item : *subs) {
            // The sub-machine is added before its data is checked, so an entry that is not an
            // object still leaves an empty machine behind.
            AnimatorStateMachine* sub = machine.AddStateMachine("New StateMachine");
            ReadMachine(*sub, item, clips, where);
        }
    }
}

}  // namespace

std::shared_ptr<AnimationClip> AnimatorController::ReadClipReference(
    const nlohmann::json& value, const std::vector<std::shared_ptr<AnimationClip>>& clips, std::string_view where) {
    // An inline clip is handed to its state alone. It does not join the list, so other states
    // cannot refer to it by name.
    if (value.is_object()) return AnimationClip::FromJson(value, where);
    if (!value.is_string()) {
        Debug::LogError(
            Tamsel::Format("Animation data {0}: a clip reference should be a name, a path or a clip.", where));
        return nullptr;
    }
    const std::string ref = value.get<std::string>();
    // The controller's own clips come before assets, so a listed clip hides an asset whose path
    // equals its name.
    for (const auto& clip : clips)
        if (clip && clip->name() == ref) return clip;
    return AnimationClip::LoadAsset(ref);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view where) {
    if (!json.is_object()) {
        Debug::LogError(Tamsel::Format("Animation data {0}: a controller should be an object.", where));
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(J::String(json, "name", "New Animator Controller", where));
    // Clips are read first because the states in the layers refer to them by name. An entry that
    // yields no clip is left out.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    if (const auto* list = J::Array(json, "clips", where))
        for (const auto& item : *list)
            if (auto clip = AnimationClip::FromJson(item, where)) clips.push_back(std::move(clip));
    if (const auto* list = J::Array(json, "parameters", where)) {
        for (const auto& item : *list) {
            if (!item.is_object()) continue;
            AnimatorControllerParameter p;
            p.name = J::String(item, "name", "", where);
            const std::string type = J::String(item, "type", "Float", where);
            if (auto parsed = EnumTryParse<AnimatorControllerParameterType>(type)) {
                p.type = *parsed;
            } else {
                Debug::LogError(Tamsel::Format("Animation data {0}: '{1}' is no parameter type.", where, type));
                // The parameter is dropped, so Build then mutes the transitions that test it.
                continue;
            }
            // All three defaults are read whatever the type is.
            p.defaultFloat = J::Float(item, "defaultFloat", 0.0f, where);
            p.defaultInt = J::Int(item, "defaultInt", 0, where);
            p.defaultBool = J::Bool(item, "defaultBool", false, where);
            if (p.name.empty()) {
                Debug::LogError(Tamsel::Format("Animation data {0}: a parameter has no name.", where));
                continue;
            }
            controller->m_Parameters.push_back(std::move(p));
        }
    }
    if (const auto* list = J::Array(json, "layers", where)) {
        for (const auto& item : *list) {
            if (!item.is_object()) continue;
            auto& layer = controller->AddLayer(J::String(item, "name", "Base Layer", where));
            layer.defaultWeight = J::Float(item, "defaultWeight", 1.0f, where);
            layer.iKPass = J::Bool(item, "iKPass", false, where);
            if (auto m = item.find("stateMachine"); m != item.end()) ReadMachine(*layer.stateMachine, *m, clips, where);
            // The machine's data may have given it another name; the layer's name wins, in keeping
            // with the paths Build makes from it.
            layer.stateMachine->name = layer.name;
        }
    }
    // Has to happen before Build, which adds these clips to the controller's clip list, and after
    // the layers, which still search the local one.
    controller->m_ListedClips = std::move(clips);
    // The result is not passed on: a controller with problems is returned with the bad transitions
    // muted, and null is kept for data that is not an object.
    controller->Build();
    return controller;
}

}  // namespace Engine
