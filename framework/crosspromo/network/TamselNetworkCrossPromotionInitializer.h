// The cross-promotion start-up chain. Each step waits for the event of the
// one before: the media service; the creatives configuration once the
// internet is reachable; the distribution configuration with the drawer;
// the ad framework; the network service again at the ad server's answer;
// and, once ads are ready, the initializers of its list in order. Devices
// at or below the settings' memory floor skip it when the settings say so.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::CrossPromo {
class TamselNetworkCreativesConfiguration;
}

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Network {

class TamselNetworkDistributionConfiguration;

class TamselNetworkCrossPromotionSettings : public Initialization::ModuleSettings {
public:
    /// A memory size in megabytes.
    enum class DeviceMemory { _512_Or_Lower = 512 };

    bool DisabledOnLowEnd = false;
    DeviceMemory UnSupportedMemory = DeviceMemory::_512_Or_Lower;
    bool ShouldRequestChangeLayer() const { return m_ShouldRequestChangeLayer; }

    static void DescribeFields(Engine::FieldTable<TamselNetworkCrossPromotionSettings>& f);

private:
    bool m_ShouldRequestChangeLayer = true;
};

class TamselNetworkCrossPromotionInitializer
    : public Initialization::ModuleInitializerT<TamselNetworkCrossPromotionSettings> {
public:
    /// Run again when the ad framework reports its server's answer.
    std::shared_ptr<Initialization::ModuleInitializer> m_TamselNetworkInitializer;
    std::shared_ptr<Initialization::ModuleInitializer> m_AdvertisementHelperInitializer;
    /// Run in order once ads are ready.
    std::vector<std::shared_ptr<Initialization::ModuleInitializer>> m_CrossPromoInitializers;
    /// The app-icon drawer's start-up; none while the drawer is not part of the app.
    std::shared_ptr<Initialization::ScriptableInitializer> m_DrawerInitializer;

    ~TamselNetworkCrossPromotionInitializer() override;

    /// False when the settings disable it on devices with no more memory
    /// than their floor.
    bool IsEnabled() const override;
    /// Whether a device of that many megabytes runs the chain.
    static bool IsEnabledFor(const TamselNetworkCrossPromotionSettings* settings, int systemMemoryMegabytes);

    const std::shared_ptr<CrossPromo::TamselNetworkCreativesConfiguration>& CreativesConfiguration() const {
        return m_CreativesConfiguration;
    }

    static void DescribeFields(Engine::FieldTable<TamselNetworkCrossPromotionInitializer>& f);

    /// The settings stay beside the module: the framework settings are read by
    /// programs that load none of this package's types.
    static constexpr std::string_view SettingsPath = "Initialization/Settings/TamselNetworkCrossPromotionSettings";

protected:
    std::string_view OwnSettingsPath() const override { return SettingsPath; }
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return m_CreativesConfiguration != nullptr; }

private:
    void LoadCreativesConfig(bool isReachable);
    void LoadDistributionConfig(Configurations::DynamicConfiguration* configuration);
    void OnDistributionConfigurationUpdated(TamselNetworkDistributionConfiguration* configuration);
    void InitializeCrossPromoModules();
    void InitializeNetworkAgain();
    void Unsubscribe();

    std::shared_ptr<CrossPromo::TamselNetworkCreativesConfiguration> m_CreativesConfiguration;
};

}  // namespace Tamsel::Network
