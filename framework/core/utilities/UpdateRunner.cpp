/*
 * Passes the engine's frame and late-frame calls on to two callback lists. The lists live in
 * static state rather than in the component, so subscribers stay when the runner is replaced.
 * Adding a callback does not create a runner; CreateInstance or Instance does.
 */
#include "framework/core/utilities/UpdateRunner.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace Tamsel::Utilities {

namespace {
struct RunnerState {
    Tamsel::Event<> update;
    Tamsel::Event<> lateUpdate;
    Engine::Ref<UpdateRunner> instance;
};
RunnerState& UpdateRunnerState() {
    static RunnerState s_State;
    static const bool s_Hook = [] {
        // A reset drops the subscribers of both lists as well as the reference to the runner.
        Engine::Application::AddResetHook("Tamsel.UpdateRunner", [] {
            s_State.update.Clear();
            s_State.lateUpdate.Clear();
            s_State.instance.reset();
        });
        return true;
    }();
    (void)s_Hook;
    return s_State;
}
}  // namespace

Tamsel::Event<>& UpdateRunner::UpdateCallback() { return UpdateRunnerState().update; }
Tamsel::Event<>& UpdateRunner::LateUpdateCallback() { return UpdateRunnerState().lateUpdate; }

void UpdateRunner::CreateInstance() {
    auto& s = UpdateRunnerState();
    if (s.instance) return;
    // An existing runner is adopted before one is built, because every runner raises the same
    // shared lists and two would call each subscriber twice per frame.
    if (auto* existing = Engine::FindObjectOfType<UpdateRunner>(true)) {
        s.instance = existing;
        return;
    }
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    s.instance = object->AddComponent<UpdateRunner>();
    // Keeps the object through scene loads; otherwise the callbacks would stop when its scene was
    // unloaded.
    Engine::Object::DontDestroyOnLoad(object);
}

UpdateRunner* UpdateRunner::Instance() {
    if (!UpdateRunnerState().instance) CreateInstance();
    return UpdateRunnerState().instance.get();
}

void UpdateRunner::Update() {
    const auto& callbacks = UpdateRunnerState().update;
    if (!callbacks.Empty()) callbacks.Invoke();
}

void UpdateRunner::LateUpdate() {
    const auto& callbacks = UpdateRunnerState().lateUpdate;
    if (!callbacks.Empty()) callbacks.Invoke();
}

}  // namespace Tamsel::Utilities
