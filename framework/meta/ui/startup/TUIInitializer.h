// The UI package's launch hook, run once before the first scene loads: it
// registers the UI service in the core services (first, so every screen
// finds it) and loads the package configuration from
// "DynamicConfigs/TamselUI", whose updates it passes on as
// ConfigurationUpdated.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/meta/ui/startup/ConfigurationAsset.h"

namespace Tamsel::UI {

class TamselUIConfiguration;

class TUIInitializer {
public:
    static constexpr std::string_view ConfigurationResourcePath = "DynamicConfigs/TamselUI";

    TUIInitializer() = delete;

    /// The loaded configuration, or null before the launch hook.
    static const std::shared_ptr<TamselUIConfiguration>& Configuration();
    /// Raised with the configuration on every update (with null when the
    /// updated object is not the package's configuration).
    static Tamsel::Event<TamselUIConfiguration*>& ConfigurationUpdated();

    static void OnApplicationLaunch();
    /// Puts OnApplicationLaunch among the before-first-scene hooks.
    static void RegisterLoadHook();

    /// The configuration asset at the built-in path (named after the file),
    /// or a new one named after its type; then its document is loaded.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view overrideResourcePath) {
        return LoadConfigurationAsset<T>(overrideResourcePath);
    }
};

}  // namespace Tamsel::UI
