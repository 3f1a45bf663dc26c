// The hub's start-up: registers the hub with the ad framework and checks
// that the engine's layer table holds the hub's layer where the hub screens
// expect it (logged when not; start-up goes on).
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::CrossPromo {

class TamselNetworkHubInitializer : public Initialization::ModuleInitializer {
public:
    static constexpr std::string_view HubLayerName = "TamselNetworkHub";
    static constexpr int HubLayerIndex = 31;

    /// Logs an error when the hub's layer is not at its index.
    static void CheckForHubLayer();

    static void DescribeFields(Engine::FieldTable<TamselNetworkHubInitializer>& f) { (void)f; }

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::CrossPromo
