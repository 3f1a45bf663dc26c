/*
 * Passes the component's pause callback on to a static event that does not depend on the
 * component, so listeners can subscribe before Init has made the object.
 */
#include "framework/crosspromo/network/SceneBehaviourHelper.h"

#include "engine/Application.h"

namespace Tamsel::Network {

Tamsel::Event<bool>& SceneBehaviourHelper::OnApplicationPaused() {
    static Tamsel::Event<bool> s_Event;
    static const bool s_Hooked = [] {
        // Drops the listeners on an application reset; they have to subscribe again afterwards.
        Engine::Application::AddResetHook("Tamsel.Network.SceneBehaviourHelper", [] { s_Event.Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Event;
}

void SceneBehaviourHelper::Init() { PrewarmInstance(); }

void SceneBehaviourHelper::OnApplicationPause(bool paused) { OnApplicationPaused().Invoke(paused); }

}  // namespace Tamsel::Network
