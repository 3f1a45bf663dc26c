#include "game/marketing/MarketingUtilities.h"

#include "engine/Application.h"

namespace Tamsel::Racing {

namespace {
struct MarketingState {
    bool initialized = false;
    std::optional<bool> status;
    std::optional<std::string> result;
};

MarketingState& State() {
    static MarketingState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.MarketingUtilities", [] { s_State = MarketingState{}; });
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

std::optional<bool> MarketingUtilities::LastAdvertisementStatus() { return State().status; }

std::optional<std::string> MarketingUtilities::LastAdResult() { return State().result; }

}  // namespace Tamsel::Racing
