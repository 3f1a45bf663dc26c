// A settings data asset that exists once, loaded on first use from the
// built-in resource named by its type: T declares
//   static constexpr std::string_view ResourcePath = "Initialization/FrameworkSettings";
// A missing resource gives null; a destroyed asset is loaded again.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "framework/core/assets/DataAssetLoader.h"
#include "framework/core/attributes/ResourcePathAttribute.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Patterns::Singleton {

/// The untyped base of scriptable singletons.
class ScriptableSingletonBase : public Assets::DataAsset {};

template <typename T>
class ScriptableSingleton : public ScriptableSingletonBase {
public:
    static std::shared_ptr<T> Instance() {
        if (IsInstanceNull()) {
            EnsureResetHook();
            const Attributes::ResourcePathAttribute attribute(T::ResourcePath);
            s_instance = attribute.Path() ? Assets::DataAssetLoader::Load<T>(*attribute.Path()) : nullptr;
        }
        return s_instance;
    }
    /// True while nothing is loaded (or the loaded asset was destroyed).
    static bool IsInstanceNull() { return !s_instance || s_instance->IsDestroyed(); }

protected:
    void OnDestroy() override { s_instance.reset(); }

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
