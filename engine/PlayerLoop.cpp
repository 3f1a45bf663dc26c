/*
 * Runs the frame as four phases of tagged steps and lets callers rearrange them. Each phase's list
 * is immutable once stored: Modify copies it, changes the copy and swaps it in, while RunFrame
 * holds on to the list it started. Steps registered through AddDefaultStep are kept separately, so
 * they are part of every default loop built afterwards, including the one Reset installs.
 */
#include "engine/PlayerLoop.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/Debug.h"
#include "engine/EngineInternals.h"

namespace Engine {

int PlayerLoopSystem::IndexOf(std::string_view tag) const {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].tag == tag) return static_cast<int>(i);
    return -1;
}

namespace {
constexpr std::size_t kPhaseCount = 4;
using StepList = std::vector<PlayerLoopStep>;

// Each phase's steps, copied on write so a running frame keeps its snapshot.
struct LoopStore {
    std::shared_ptr<const StepList> phases[kPhaseCount];
};

LoopStore MakeStore(std::vector<PlayerLoopSystem> loop) {
    LoopStore store;
    // Each phase starts with an empty list, so one missing from the loop is never null. If a phase
    // is given twice, the later entry replaces the earlier.
    for (auto& p : store.phases) p = std::make_shared<const StepList>();
    for (auto& system : loop)
        store.phases[static_cast<std::size_t>(system.phase)] =
            std::make_shared<const StepList>(std::move(system.steps));
    return store;
}

// The steps the engine's libraries added to its own, in the order added.
struct DefaultStep {
    PlayerLoopPhase phase;
    PlayerLoop::Place place;
    PlayerLoopStep step;
};

// Created on first use, so it is ready even for a call made during static initialisation.
std::vector<DefaultStep>& DefaultSteps() {
    static std::vector<DefaultStep> s_Steps;
    return s_Steps;
}

// With Place::First the newest step goes in front: adding A and then B gives B, A.
void InsertAt(std::vector<PlayerLoopStep>& steps, PlayerLoop::Place place, const PlayerLoopStep& step) {
    steps.insert(place == PlayerLoop::Place::First ? steps.begin() : steps.end(), step);
}

LoopStore& LoopPhases() {
    static LoopStore s_Store = MakeStore(PlayerLoop::GetDefaultPlayerLoop());
    return s_Store;
}

// The change is made on a private copy, so a list RunFrame is walking stays intact.
template <typename F>
void Modify(PlayerLoopPhase phase, F&& change) {
    auto& slot = LoopPhases().phases[static_cast<std::size_t>(phase)];
    auto next = std::make_shared<StepList>(*slot);
    change(*next);
    slot = std::move(next);
}
}  // namespace

std::vector<PlayerLoopSystem> PlayerLoop::GetDefaultPlayerLoop() {
    std::vector<PlayerLoopSystem> loop(kPhaseCount);
    for (std::size_t i = 0; i < kPhaseCount; ++i) loop[i].phase = static_cast<PlayerLoopPhase>(i);
    loop[0].steps.push_back({std::string(PlayerLoopTags::SceneLoading), [] { Internal::RunSceneLoading(); }});
    loop[1].steps.push_back({std::string(PlayerLoopTags::ScriptRunBehaviourUpdate), [] { Internal::RunUpdates(); }});
    loop[1].steps.push_back(
        {std::string(PlayerLoopTags::ScriptRunDelayedDynamicFrameRate), [] { Internal::RunRoutines(); }});
    loop[2].steps.push_back(
        {std::string(PlayerLoopTags::ScriptRunBehaviourLateUpdate), [] { Internal::RunLateUpdates(); }});
    loop[3].steps.push_back({std::string(PlayerLoopTags::EndOfFrame), [] { Internal::RunEndOfFrame(); }});
    // Comes after the end-of-frame step, so objects that step destroys without delay can go in the
    // same frame.
    loop[3].steps.push_back({std::string(PlayerLoopTags::DestroyPending), [] { Internal::RunPendingDestroys(); }});
    // Added steps go in after the engine's own, so First and Last place them around the built-in
    // ones.
    for (const DefaultStep& added : DefaultSteps())
        InsertAt(loop[static_cast<std::size_t>(added.phase)].steps, added.place, added.step);
    return loop;
}

void PlayerLoop::AddDefaultStep(PlayerLoopPhase phase, Place place, PlayerLoopStep step) {
    auto& added = DefaultSteps();
    // A tag can be registered once across all phases; a repeat is ignored, even for another phase.
    if (std::any_of(added.begin(), added.end(), [&](const DefaultStep& d) { return d.step.tag == step.tag; })) return;
    added.push_back({phase, place, step});
    // If this is the first use of the loop, HasStep builds it from the defaults, which already
    // include the step. The check then prevents a second copy.
    if (!HasStep(phase, step.tag)) Modify(phase, [&](StepList& steps) { InsertAt(steps, place, step); });
}

std::vector<PlayerLoopSystem> PlayerLoop::GetCurrentPlayerLoop() {
    std::vector<PlayerLoopSystem> loop(kPhaseCount);
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        loop[i].phase = static_cast<PlayerLoopPhase>(i);
        loop[i].steps = *LoopPhases().phases[i];
    }
    return loop;
}

// Replaces all four phases; those not in the given loop end up empty.
void PlayerLoop::SetPlayerLoop(std::vector<PlayerLoopSystem> loop) { LoopPhases() = MakeStore(std::move(loop)); }

void PlayerLoop::InsertStep(PlayerLoopPhase phase, std::size_t index, PlayerLoopStep step) {
    Modify(phase, [&](StepList& steps) {
        // An index past the end appends instead of failing.
        index = std::min(index, steps.size());
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(index), std::move(step));
    });
}

void PlayerLoop::AppendStep(PlayerLoopPhase phase, PlayerLoopStep step) {
    Modify(phase, [&](StepList& steps) { steps.push_back(std::move(step)); });
}

bool PlayerLoop::RemoveStep(PlayerLoopPhase phase, std::string_view tag) {
    // Without this check the search below could return end, which must not be erased. Only the
    // first step with the tag is removed.
    if (!HasStep(phase, tag)) return false;
    Modify(phase, [&](StepList& steps) {
        auto it = std::find_if(steps.begin(), steps.end(), [&](const PlayerLoopStep& s) { return s.tag == tag; });
        steps.erase(it);
    });
    return true;
}

bool PlayerLoop::HasStep(PlayerLoopPhase phase, std::string_view tag) {
    const auto& steps = *LoopPhases().phases[static_cast<std::size_t>(phase)];
    return std::any_of(steps.begin(), steps.end(), [&](const PlayerLoopStep& s) { return s.tag == tag; });
}

void PlayerLoop::RunFrame() {
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        // The list is fetched as its phase begins. A step that changes its own phase affects the
        // next frame, while a change to a later phase counts in this one.
        std::shared_ptr<const StepList> steps = LoopPhases().phases[i];
        for (const auto& step : *steps) {
            // A step without a function keeps its place and tag but does nothing.
            if (!step.run) continue;
            try {
                step.run();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
}

// Drops steps added with AppendStep or InsertStep and restores removed defaults.
void PlayerLoop::Reset() { LoopPhases() = MakeStore(GetDefaultPlayerLoop()); }

}  // namespace Engine
