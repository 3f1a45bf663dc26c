// The gates' start-up module: loads the "AgeGate" configuration and passes
// its updates on as ConfigurationUpdated, so that open gates follow them.
// It succeeds in every case (a missing document leaves the defaults).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/meta/ui/startup/ConfigurationAsset.h"

namespace Tamsel::AgeGates {

class AgeGateConfiguration;

class AgeGateInitializer : public Initialization::ModuleInitializer {
public:
    /// The built-in asset of the configuration.
    static constexpr std::string_view ConfigurationResourcePath = "DynamicConfigs/AgeGate";

    /// The loaded configuration, or null before the module ran.
    static const std::shared_ptr<AgeGateConfiguration>& Configuration();
    /// Raised with the configuration on every update (null when the updated
    /// object is not the gates' configuration).
    static Tamsel::Event<AgeGateConfiguration*>& ConfigurationUpdated();

    /// The configuration asset at the built-in path (named after the file),
    /// or a new one named after its type; then its document is loaded under
    /// its key.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        return Tamsel::UI::LoadConfigurationAsset<T>(resourcePath);
    }

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return Configuration() != nullptr; }
};

}  // namespace Tamsel::AgeGates
