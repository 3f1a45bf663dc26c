/*
 * Keeps one replaceable callback in a function-local static, which HandleRateItPressed runs if it
 * is set and an application reset hook clears.
 */
#include "framework/meta/settings/RateItHandler.h"

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Settings {

namespace {

std::function<void()>& RateItHandlerSlot() {
    static std::function<void()> s_Handler;
    // A static initializer runs once, so the hook is added once however often the slot is fetched.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Settings.RateItHandler", [] { s_Handler = nullptr; });
        return true;
    }();
    (void)s_Hooked;
    return s_Handler;
}

}  // namespace

bool RateItHandler::HandleRateItPressed() {
    if (!RateItHandlerSlot()) {
        Debugging::Detamsel::LogWarning("Settings", "No rating flow is installed; the rate button does nothing.");
        return false;
    }
    RateItHandlerSlot()();
    return true;
}

void RateItHandler::SetHandler(std::function<void()> handler) { RateItHandlerSlot() = std::move(handler); }

}  // namespace Tamsel::Settings
