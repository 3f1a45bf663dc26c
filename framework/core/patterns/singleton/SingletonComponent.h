// A scene component that exists once, is created on first use and survives
// scene loads: the shape of the app's global managers. `Instance` finds an
// active object named after the type (adding the component when it lacks
// one) or creates that object. When several copies wake, the last one to
// wake becomes the instance; the others stay alive and nothing is destroyed.
#pragma once

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Patterns::Singleton {

/// The untyped base: wakes into Initialize, clears on destroy.
class SingletonComponentBase : public Observer::SubjectObserver {
public:
    void Awake() override { Initialize(); }
    void OnDestroy() override {
        SubjectObserver::OnDestroy();
        Clear();
    }

    /// Forgets the instance when it is this object.
    virtual void Clear() = 0;
    /// Makes this object the instance.
    virtual void Initialize() = 0;
};

/// `class FlowManager : public SingletonComponent<FlowManager>`.
template <typename T>
class SingletonComponent : public SingletonComponentBase {
public:
    /// The instance, created when there is none; null only when it cannot be
    /// created (the app is not running).
    static T* Instance() {
        if (IsInstanceNull()) CreateInstance();
        return s_instance.get();
    }
    /// True while there is no instance or its object has been destroyed; never creates.
    static bool IsInstanceNull() { return s_instance.get() == nullptr; }
    /// Creates the instance now when there is none.
    static void PrewarmInstance() {
        if (IsInstanceNull()) CreateInstance();
    }

    void Clear() override {
        if (s_instance.get() == static_cast<T*>(this)) s_instance.reset();
    }
    void Initialize() override {
        EnsureResetHook();
        if (s_instance.get() != static_cast<T*>(this)) s_instance = static_cast<T*>(this);
    }

private:
    static void CreateInstance() {
        const std::string& name = SimpleTypeName<T>();
        T* instance = nullptr;
        if (Engine::GameObject* found = Engine::GameObject::Find(name)) {
            instance = found->GetComponent<T>();
            if (instance == nullptr) instance = found->AddComponent<T>();
        } else if (Engine::Application::isPlaying()) {
            instance = Engine::GameObject::Create(name)->AddComponent<T>();
        }
        if (instance == nullptr) return;
        s_instance = instance;
        Engine::Object::DontDestroyOnLoad(instance->gameObject());
    }

    static void EnsureResetHook() {
        static bool s_HookAdded = false;
        if (s_HookAdded) return;
        s_HookAdded = true;
        Engine::Application::AddResetHook("Tamsel.SingletonComponent<" + SimpleTypeName<T>() + ">",
                                          [] { s_instance.reset(); });
    }

    static inline Engine::Ref<T> s_instance;
};

}  // namespace Tamsel::Patterns::Singleton
