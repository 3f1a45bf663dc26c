#include "framework/device/time/ValidatedTime.h"

#include "engine/Application.h"

namespace Tamsel::Platform {

namespace {
bool& Trusted() {
    static bool s_Trusted = false;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.ValidatedTime", [] { s_Trusted = false; });
        return true;
    }();
    (void)s_Hooked;
    return s_Trusted;
}
}  // namespace

bool ValidatedTime::IsTrusted() { return Trusted(); }

void ValidatedTime::SetIsTrusted(bool trusted) { Trusted() = trusted; }

}  // namespace Tamsel::Platform
