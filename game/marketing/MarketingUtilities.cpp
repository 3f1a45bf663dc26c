#include "game/marketing/MarketingUtilities.h"

#include "engine/Application.h"

namespace Tamsel::Racing {

namespace {
struct MarketingState {
    bool initialized = false;
    std::optional<bool> status;
    std::optional<std::string> result;
    bool houseAdStaged = false;
    bool houseAdShowing = false;
    Tamsel::Event<> onAdEnded;
};

MarketingState& State() {
    static MarketingState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.MarketingUtilities", [] {
            s_State.initialized = false;
            s_State.status.reset();
            s_State.result.reset();
            s_State.houseAdStaged = false;
            s_State.houseAdShowing = false;
            s_State.onAdEnded.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}
}  // namespace

void MarketingUtilities::Initialize() { State().initialized = true; }

bool MarketingUtilities::IsInitialized() { return State().initialized; }

void MarketingUtilities::OnAdvertisementStatusChanged(bool available) {
    if (State().initialized) State().status = available;
}

void MarketingUtilities::OnAdResult(std::string_view result) {
    if (State().initialized) State().result = std::string(result);
}

Tamsel::Event<>& MarketingUtilities::OnAdEnded() { return State().onAdEnded; }

bool MarketingUtilities::IsTriggeringAd(eAdLocation location) {
    MarketingState& state = State();
    if (location == eAdLocation::None || !state.houseAdStaged) return false;
    state.houseAdStaged = false;
    state.houseAdShowing = true;
    return true;
}

void MarketingUtilities::SetHouseAdStaged(bool staged) { State().houseAdStaged = staged; }

void MarketingUtilities::EndHouseAd() {
    MarketingState& state = State();
    if (!state.houseAdShowing) return;
    state.houseAdShowing = false;
    state.onAdEnded.Invoke();
}

std::optional<bool> MarketingUtilities::LastAdvertisementStatus() { return State().status; }

std::optional<std::string> MarketingUtilities::LastAdResult() { return State().result; }

}  // namespace Tamsel::Racing
