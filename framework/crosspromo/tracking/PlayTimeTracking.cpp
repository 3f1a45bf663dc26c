#include "framework/crosspromo/tracking/PlayTimeTracking.h"

#include "engine/Application.h"

namespace Tamsel::CrossPromo {

PlayTimeTracking& PlayTimeTracking::Current() {
    static PlayTimeTracking s_Current;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.PlayTimeTracking", [] { s_Current = PlayTimeTracking{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_Current;
}

}  // namespace Tamsel::CrossPromo
