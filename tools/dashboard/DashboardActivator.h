// The hidden gesture that opens the developer dashboard: three quick taps
// (each within 0.4 s of the one before) in the top-right corner of the
// screen. The activator is one object per run, instanced from its template
// at start-up and kept across scene loads; the zone's size is set on the
// template as fractions of the screen. Outside development builds the
// gesture needs the configuration's `Enabled`, a recognised internal device
// and, once per run, the access code; anything missing ignores the gesture
// silently.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Debugging::Dashboard {

class Dashboard;

namespace Configurations {
class DashboardConfiguration;
}

class DashboardActivator : public Engine::Behaviour {
public:
    static constexpr std::string_view ActivatorPrefabUri = "DashboardActivator";
    static constexpr std::string_view DashboardPrefabUri = "DashboardWindow";
    static constexpr float TapInterval = 0.4f;
    static constexpr int TapsToActivate = 3;

    /// Creates the configuration and instances the activator; safe to call again.
    static void Initialize();
    static bool IsInitialized();
    static Configurations::DashboardConfiguration* Configuration();
    /// Makes a configuration the live one (Initialize makes and loads its own).
    static void UseConfiguration(std::shared_ptr<Configurations::DashboardConfiguration> configuration);
    /// Opens the window (instancing it on first use); marks the access code used.
    static void ActivateDashboard();
    static bool AccessCodeUsedThisSession();
    /// What a release-build gesture shows before the first opening of a run:
    /// a gate that calls its argument once passed and answers whether it
    /// opened (the access-code gate unless replaced; null puts it back).
    using AccessGate = std::function<bool(std::function<void()>)>;
    static void SetAccessGate(AccessGate gate);
    /// Forgets the statics (engine reset).
    static void ResetStatics();

    /// Whether a tap at `position` (pixels from the bottom-left corner) lies in the zone.
    bool IsInZone(Engine::Vector2 position) const;
    /// One counted tap at game time `now`; true when it completed a gesture.
    bool InputOccurred(float now);
    int TapCount() const { return _tapCount; }
    Engine::Vector2 HitZone() const { return _hitZone; }

    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<DashboardActivator>& f);

private:
    static void OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration* configuration);

    Engine::Vector2 _hitZone{0.1f, 0.1f};
    int _tapCount = 0;
    float _timeAtLastTap = -1000.0f;
};

}  // namespace Tamsel::Debugging::Dashboard
