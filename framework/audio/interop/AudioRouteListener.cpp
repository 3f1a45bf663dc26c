/*
 * Keeps one listener in a function-local reference that Instance, Awake and OnDestroy share.
 * Instance creates the object on demand, Awake claims the reference and registers the message
 * handler, and route reports then arrive through that handler.
 */
#include "framework/audio/interop/AudioRouteListener.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/MessageTable.h"

namespace Tamsel::Audio::Interop {

namespace {

Engine::Ref<AudioRouteListener>& AudioRouteListenerInstance() {
    static Engine::Ref<AudioRouteListener> s_Instance;
    // Being a static initializer, this adds the reset hook once, on first access; the hook empties
    // the reference so that the next Instance call builds a new listener.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Audio.Interop.AudioRouteListener", [] { s_Instance = nullptr; });
        return true;
    }();
    (void)s_HookAdded;
    return s_Instance;
}

}  // namespace

AudioRouteListener* AudioRouteListener::Instance() {
    if (IsInstanceNull()) {
        Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
        AudioRouteListener* listener = object->AddComponent<AudioRouteListener>();
        // Awake may already have claimed the reference during AddComponent, so it is filled here
        // only if still empty.
        if (IsInstanceNull()) AudioRouteListenerInstance() = listener;
    }
    return AudioRouteListenerInstance().get();
}

bool AudioRouteListener::IsInstanceNull() { return AudioRouteListenerInstance().get() == nullptr; }

void AudioRouteListener::Awake() {
    if (IsInstanceNull()) AudioRouteListenerInstance() = this;
    // Applies to the registered listener's object, which is this one unless another listener came
    // first.
    Engine::Object::DontDestroyOnLoad(AudioRouteListenerInstance()->gameObject());
    m_CurrentAudioRoute = Engine::Application::isEditor() ? std::string(SpeakerRoute) : std::string("Unknown");
    // The native side reports by the object's name: a message through the engine's message table.
    Engine::MessageTable::Register(this, "AudioRouteChangedCallback",
                                   [this](std::string_view route) { AudioRouteChangedCallback(route); });
    // The native route notifier would be told the object's name here; Linux has none.
}

void AudioRouteListener::OnDestroy() {
    // The destruction of an extra listener must not clear the reference to the registered one.
    if (AudioRouteListenerInstance().get() == this) AudioRouteListenerInstance() = nullptr;
}

void AudioRouteListener::AudioRouteChangedCallback(std::string_view newAudioRoute) {
    if (newAudioRoute == m_CurrentAudioRoute) return;
    // Stored before the callback, so a handler that reads CurrentAudioRoute sees the new route.
    m_CurrentAudioRoute = std::string(newAudioRoute);
    if (OnAudioRouteChanged) OnAudioRouteChanged(m_CurrentAudioRoute);
}

}  // namespace Tamsel::Audio::Interop
