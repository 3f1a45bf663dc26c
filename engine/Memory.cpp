/*
 * Hands out unload operations and completes them together from a one-shot player loop step. The
 * first request adds the step, later ones join its list, and the step removes itself when it runs.
 */
#include "engine/Memory.h"

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerLoop.h"

namespace Engine {

namespace {

constexpr std::string_view kStepTag = "Engine.UnloadUnusedAssets";

struct PendingUnloads {
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    int started = 0;
};

PendingUnloads& PendingUnloadState() {
    static PendingUnloads s_State;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Memory", [] {
            // Operations dropped here are not completed.
            s_State.operations.clear();
            s_State.started = 0;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void CompletePending() {
    // The list is emptied and the step removed before anything completes, so a request made during
    // Complete starts a new list and step instead of changing the vector being walked.
    auto operations = std::move(PendingUnloadState().operations);
    PendingUnloadState().operations.clear();
    PlayerLoop::RemoveStep(PlayerLoopPhase::PreUpdate, kStepTag);
    for (const auto& operation : operations) operation->Complete();
}

}  // namespace

std::shared_ptr<AsyncOperation> Memory::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    PendingUnloads& state = PendingUnloadState();
    state.operations.push_back(operation);
    ++state.started;
    // Asking the loop itself means the step is added again after a loop reset has dropped it.
    if (!PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, kStepTag))
        PlayerLoop::AppendStep(PlayerLoopPhase::PreUpdate, {std::string(kStepTag), &CompletePending});
    return operation;
}

int Memory::UnloadUnusedAssetsCount() { return PendingUnloadState().started; }

}  // namespace Engine
