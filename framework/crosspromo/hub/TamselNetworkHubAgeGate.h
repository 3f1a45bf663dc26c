// The parental exit gate between a tap on an app of the hub and the store:
// the shape gate with the app's picture and title. In landscape it asks the
// gate to move onto the hub's layer; in portrait it turns the hub camera off
// while the gate is up and on again however the gate ends. One gate per
// opening; it records the gate's telemetry and how long it stayed up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/device/downloads/requests/DurationTracker.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::AgeGates {
class AgeGateBuilder;
}

namespace Tamsel::CrossPromo {

struct TamselNetworkHubCachedAd;

class TamselNetworkHubAgeGate : public std::enable_shared_from_this<TamselNetworkHubAgeGate> {
public:
    using Result = AgeGates::AgeGateChallengeResult;
    static constexpr std::string_view HubLayerName = "TamselNetworkHub";
    static constexpr std::string_view HubCameraName = "HubCamera";
    static constexpr std::string_view ImageParameter = "IMAGE_SHAPE_GATE";
    static constexpr std::string_view AppNameParameter = "APP_NAME";
    static constexpr std::string_view ExternalUrlParameter = "EXTERNAL_URL";

    /// Opens the gate for the hub's app; `result` hears how it ended before
    /// the gate's own close handling. Made through std::make_shared.
    void Show(const TamselNetworkHubCachedAd& cachedAd, std::function<void(Result)> result,
              std::shared_ptr<Engine::Texture2D> icon, const std::string& appTitle);
    void OnOpened();
    void OnClosed(Result result);
    /// In portrait only: the camera registered as "HubCamera" (the hub
    /// screen's, registered when missing) on or off.
    static void SetHubCameraEnabled(bool isEnabled);
    /// Whether the main display is in portrait.
    static bool IsPortrait();

    /// The builder of the last opening, while its gate is up.
    std::shared_ptr<AgeGates::AgeGateBuilder> Builder() const { return m_Builder.lock(); }

private:
    Downloads::Requests::DurationTracker m_Tracker;
    std::weak_ptr<AgeGates::AgeGateBuilder> m_Builder;
};

}  // namespace Tamsel::CrossPromo
