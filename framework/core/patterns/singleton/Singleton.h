// A plain object that exists once: built with its default constructor on
// first use of Instance, then its Initialize runs. Clear forgets it; the next
// Instance builds a fresh one. The forgotten object is kept until the next
// Clear, so a caller still inside one of its members is not left dangling.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Patterns::Singleton {

template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!s_instance) {
            EnsureResetHook();
            s_instance = std::make_shared<T>();
            s_instance->Initialize();
        }
        return *s_instance;
    }
    static bool IsInstanceNull() { return s_instance == nullptr; }
    static void PrewarmInstance() { (void)Instance(); }
    /// The instance when there is one; never creates.
    static T* Existing() { return s_instance.get(); }

    /// Forgets the instance, whichever object calls it.
    virtual void Clear() {
        s_retired = std::move(s_instance);
        s_instance.reset();
    }
    /// Called once right after creation.
    virtual void Initialize() {}

private:
    static void EnsureResetHook() {
        static bool s_HookAdded = false;
        if (s_HookAdded) return;
        s_HookAdded = true;
        Engine::Application::AddResetHook("Tamsel.Singleton<" + SimpleTypeName<T>() + ">", [] {
            if (s_instance) s_instance->Clear();
            s_instance.reset();
            s_retired.reset();
        });
    }

    static inline std::shared_ptr<T> s_instance;
    static inline std::shared_ptr<T> s_retired;  // the last cleared instance, kept one Clear longer
};

}  // namespace Tamsel::Patterns::Singleton
