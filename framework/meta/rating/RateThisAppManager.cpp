/*
 * Holds one static record of a staged prompt and a call count, which all the static methods read
 * or change.
 */
#include "framework/meta/rating/RateThisAppManager.h"

namespace Tamsel::Meta {

namespace {
struct PromptState {
    bool staged = false;
    int triggerCount = 0;
};
PromptState& State() {
    static PromptState state;
    return state;
}
}  // namespace

bool RateThisAppManager::TriggerPopup() {
    PromptState& state = State();
    ++state.triggerCount;
    const bool shown = state.staged;
    // One staging serves one call: after SetPromptStaged(true), two TriggerPopup calls return
    // true, then false.
    state.staged = false;
    return shown;
}

void RateThisAppManager::SetPromptStaged(bool staged) { State().staged = staged; }

int RateThisAppManager::TriggerCount() { return State().triggerCount; }

void RateThisAppManager::Reset() { State() = PromptState{}; }

}  // namespace Tamsel::Meta
