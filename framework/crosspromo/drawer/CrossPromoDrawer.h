// The app-wide owner of the app-icon drawer: its configuration
// ("TamselNetworkDrawer"), the controller made from its template at start-up,
// the saved launch and game-loop counters (0 to 2147483646, then 0 again),
// and the rules for enabling a location. After a disable that destroys it, a
// new drawer is empty (no configuration, no controller) and enabling it does
// nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/crosspromo/drawer/CrossPromoConfiguration.h"
#include "framework/crosspromo/drawer/CrossPromoController.h"

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::CrossPromo {

class CrossPromoDrawer : public Patterns::Singleton::SingletonComponent<CrossPromoDrawer> {
public:
    static constexpr std::string_view LaunchCountKey = "CrossPromoLaunchCount";
    static constexpr std::string_view GameLoopsCountKey = "CrossPromoGameLoopsCount";

    /// Raised once, at the configuration's first update.
    Tamsel::Event<CrossPromoConfiguration*> ConfigurationUpdated;
    /// The first configuration update has arrived (for the rest of the run).
    static bool IsReady();

    ~CrossPromoDrawer() override;

    void Load(const Engine::GameObject* controllerTemplate);
    void Enable(std::string_view location);
    void Disable();
    bool ShouldSkipLocation(std::string_view locationName) const;
    void SetVisible(bool visible, bool instant);
    void ShouldSuppressExitGate();
    static void GameLoopCompleted();
    /// Reads the saved counter (default 0) and stores it plus one, or 0 past 2147483646.
    static void IncrementCounter(std::string_view key);

    const std::shared_ptr<CrossPromoConfiguration>& Configuration() const { return m_Configuration; }
    /// Puts the configuration (start-up makes one; tests may hand their own).
    void SetConfiguration(std::shared_ptr<CrossPromoConfiguration> configuration);
    CrossPromoController* Controller() const { return _crossPromoController.get(); }
    bool SuppressExitGate() const { return m_SuppressExitGate; }

    std::string CurrentLocationName() const;
    std::shared_ptr<CrossPromoLocation> CurrentLocation() const;
    bool IsActive() const;
    CrossPromoController::eState CurrentState() const;
    bool IsVisible() const;

private:
    void OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration);

    Engine::Ref<CrossPromoController> _crossPromoController;
    std::shared_ptr<CrossPromoConfiguration> m_Configuration;
    bool m_SuppressExitGate = false;
    bool m_ListeningForUpdate = false;
};

}  // namespace Tamsel::CrossPromo
