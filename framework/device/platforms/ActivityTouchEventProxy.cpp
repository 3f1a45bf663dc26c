#include "framework/device/platforms/ActivityTouchEventProxy.h"

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

namespace {

struct TouchProxyState {
    Tamsel::Event<> touchCancelled;
    std::shared_ptr<Engine::JavaProxy> instance;
    bool isPalmRejectionEnabled = true;
};

TouchProxyState& TouchProxyStatics() {
    static TouchProxyState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.ActivityTouchEventProxy", [] {
            s_State.touchCancelled.Clear();
            s_State.instance.reset();
            s_State.isPalmRejectionEnabled = true;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// The class set-up: the proxy made and handed to the activity.
TouchProxyState& Installed() {
    TouchProxyState& state = TouchProxyStatics();
    if (state.instance) return state;
    auto proxy = std::make_shared<Engine::JavaProxy>(std::string(ActivityTouchEventProxy::ProxyInterfaceName));
    proxy->Handle("OnTouchCancelled", [](const Engine::JavaArgs&) { ActivityTouchEventProxy::OnTouchCancelled(); });
    Engine::JavaObject activity = Engine::JavaClass::CurrentActivity();
    activity.Set(ActivityTouchEventProxy::ActivityField, proxy);
    activity.Dispose();
    state.isPalmRejectionEnabled = true;
    state.instance = std::move(proxy);
    return state;
}

}  // namespace

Tamsel::Event<>& ActivityTouchEventProxy::TouchCancelled() { return Installed().touchCancelled; }

bool ActivityTouchEventProxy::IsPalmRejectionEnabled() { return TouchProxyStatics().isPalmRejectionEnabled; }

void ActivityTouchEventProxy::SetIsPalmRejectionEnabled(bool value) {
    TouchProxyStatics().isPalmRejectionEnabled = value;
}

bool ActivityTouchEventProxy::OnTouchCancelled() {
    TouchProxyState& state = TouchProxyStatics();
    if (!state.isPalmRejectionEnabled) return false;
    state.touchCancelled.Invoke();
    return true;
}

std::shared_ptr<Engine::JavaProxy> ActivityTouchEventProxy::Instance() { return TouchProxyStatics().instance; }

}  // namespace Tamsel::Platform
