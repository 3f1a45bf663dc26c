#include "framework/device/platforms/AndroidMultiWindowMode.h"

#include "engine/Application.h"
#include "engine/RuntimeInitialize.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Screen.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/device/platforms/AndroidDisplay.h"

namespace Tamsel::Platform {

namespace {

struct MultiWindowState {
    Tamsel::Event<> activated;
    Tamsel::Event<> deactivated;
    std::shared_ptr<Engine::JavaProxy> proxy;
    bool isActive = false;
    bool hooked = false;
};

MultiWindowState& MultiWindowStatics() {
    static MultiWindowState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.AndroidMultiWindowMode", [] {
            s_State.activated.Clear();
            s_State.deactivated.Clear();
            s_State.proxy.reset();
            s_State.isActive = false;
            s_State.hooked = false;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void SetAutorotation(bool allowed) {
    Engine::Screen::autorotateToPortrait = allowed;
    Engine::Screen::autorotateToPortraitUpsideDown = allowed;
    Engine::Screen::autorotateToLandscapeLeft = allowed;
    Engine::Screen::autorotateToLandscapeRight = allowed;
}

}  // namespace

Tamsel::Event<>& AndroidMultiWindowMode::Activated() { return MultiWindowStatics().activated; }
Tamsel::Event<>& AndroidMultiWindowMode::Deactivated() { return MultiWindowStatics().deactivated; }
bool AndroidMultiWindowMode::IsActive() { return MultiWindowStatics().isActive; }
std::shared_ptr<Engine::JavaProxy> AndroidMultiWindowMode::Proxy() { return MultiWindowStatics().proxy; }

void AndroidMultiWindowMode::Initialize() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return;
    auto proxy = std::make_shared<Engine::JavaProxy>(std::string(ProxyInterfaceName));
    proxy->Handle("OnMultiWindowModeActivated", [](const Engine::JavaArgs&) { OnMultiWindowModeActivated(); });
    proxy->Handle("OnMultiWindowModeDeactivated", [](const Engine::JavaArgs&) { OnMultiWindowModeDeactivated(); });
    Engine::JavaClass multiWindow(JavaClassName);
    multiWindow.CallStatic("setProxy", proxy);
    multiWindow.Dispose();
    MultiWindowStatics().proxy = std::move(proxy);
}

void AndroidMultiWindowMode::RegisterLoadHook() {
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::AfterAssembliesLoaded, std::string(HookTag),
                                        &AndroidMultiWindowMode::Initialize);
}

void AndroidMultiWindowMode::OnMultiWindowModeActivated() {
    MultiWindowState& state = MultiWindowStatics();
    if (!state.hooked) {
        Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, HookTag,
                                                 &AndroidMultiWindowMode::LockOrientation);
        state.hooked = true;
    }
    state.isActive = true;
    state.activated.Invoke();
}

void AndroidMultiWindowMode::LockOrientation() {
    SetAutorotation(false);
    Engine::Screen::setOrientation(AndroidDisplay::GetScreenOrientation());
}

void AndroidMultiWindowMode::OnMultiWindowModeDeactivated() {
    MultiWindowState& state = MultiWindowStatics();
    if (state.hooked) Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, HookTag);
    state.hooked = false;
    SetAutorotation(true);
    Engine::Screen::setOrientation(Engine::ScreenOrientation::AutoRotation);
    state.isActive = false;
    state.deactivated.Invoke();
}

}  // namespace Tamsel::Platform
