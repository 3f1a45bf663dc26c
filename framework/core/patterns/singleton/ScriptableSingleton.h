// A settings data asset that exists once, loaded on first use from the
// built-in resource named by its type: T declares
//   static constexpr std::string_view ResourcePath = "Initialization/FrameworkSettings";
// and is registered with the engine's type registry. A missing resource
// gives null (without a message); a destroyed asset is loaded again.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/core/attributes/ResourcePathAttribute.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Patterns::Singleton {

/// The untyped base of scriptable singletons; it adds nothing of its own.
class ScriptableSingletonBase : public Engine::DataAsset {};

template <typename T>
class ScriptableSingleton : public ScriptableSingletonBase {
public:
    static std::shared_ptr<T> Instance() {
        if (IsInstanceNull()) {
            EnsureResetHook();
            const Attributes::ResourcePathAttribute attribute(T::ResourcePath);
            const auto& path = attribute.Path();
            s_instance = path && Engine::Resources::Exists(*path) ? Engine::Content::LoadAsset<T>(*path) : nullptr;
        }
        return s_instance;
    }
    /// True while nothing is loaded (or the loaded asset was destroyed).
    static bool IsInstanceNull() { return !s_instance || s_instance->IsDestroyed(); }

protected:
    /// Destroying any asset of the type forgets the instance.
    void DestroyNow() override {
        ScriptableSingletonBase::DestroyNow();
        // Last: this may be the instance's last owner.
        auto forgotten = std::move(s_instance);
    }

private:
    static void EnsureResetHook() {
        static bool s_HookAdded = false;
        if (s_HookAdded) return;
        s_HookAdded = true;
        Engine::Application::AddResetHook("Tamsel.ScriptableSingleton<" + SimpleTypeName<T>() + ">",
                                          [] { s_instance.reset(); });
    }

    static inline std::shared_ptr<T> s_instance;
};

}  // namespace Tamsel::Patterns::Singleton
