/*
 * Hands out one function-local static object and, on the first call, adds a reset hook that
 * assigns it default values.
 */
#include "framework/telemetry/ABTest.h"

#include "engine/Application.h"

namespace Tamsel::Analytics {

ABTest& ABTest::Instance() {
    static ABTest s_Instance;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Analytics.ABTest", [] { s_Instance = ABTest{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_Instance;
}

}  // namespace Tamsel::Analytics
