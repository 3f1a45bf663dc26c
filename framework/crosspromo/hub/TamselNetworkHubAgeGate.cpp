/*
 * Puts an exit gate in front of one app of the hub. Show gathers the entry telemetry and the
 * builder's parameters, subscribes the handlers, starts the tracker and only then shows the gate.
 * From there the builder's events take over: Opened leads to OnOpened, while Closed runs the
 * caller's callback first and then OnClosed, which completes the telemetry and restores the
 * camera.
 */
#include "framework/crosspromo/hub/TamselNetworkHubAgeGate.h"

#include <algorithm>
#include <cctype>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/json/NumberText.h"
#include "framework/crosspromo/hub/TamselNetworkHardwareSettings.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamselAdService.h"
#include "framework/crosspromo/network/TamselNetworkCrossPromotionInitializer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"

namespace Tamsel::CrossPromo {

namespace {

using AgeGates::AgeGateTelemetry;

// Each search starts again from the front, so a word formed by joining the remains is removed too:
// "HubHubButtonButton" becomes "HubButton", then an empty string.
std::string WithoutHubButton(std::string location) {
    constexpr std::string_view word = "HubButton";
    for (auto at = location.find(word); at != std::string::npos; at = location.find(word))
        location.erase(at, word.size());
    return location;
}

// Prefers the settings held by the framework and loads the asset by path when the framework or its
// entry is missing. Callers must still check for null.
std::shared_ptr<Network::TamselNetworkCrossPromotionSettings> CrossPromotionSettings() {
    if (auto framework = Initialization::FrameworkSettings::Instance())
        if (auto settings = framework->Get<Network::TamselNetworkCrossPromotionSettings>()) return settings;
    return Engine::Content::LoadAsset<Network::TamselNetworkCrossPromotionSettings>(
        std::string(Network::TamselNetworkCrossPromotionInitializer::SettingsPath));
}

std::string UpperName(AgeGates::AgeGateChallengeResult result) {
    std::string name(Engine::EnumName(result));
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

bool TamselNetworkHubAgeGate::IsPortrait() { return TamselNetworkHardwareSettings::IsPortrait(); }

void TamselNetworkHubAgeGate::Show(const TamselNetworkHubCachedAd& cachedAd, std::function<void(Result)> result,
                                   std::shared_ptr<Engine::Texture2D> icon, const std::string& appTitle) {
    const std::string location = WithoutHubButton(cachedAd.AdEntry.Location.value_or(""));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPoint, cachedAd.AdEntry.EntryPoint);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPointDetails, location);

    auto builder = std::make_shared<AgeGates::AgeGateBuilder>();
    builder->ChallengeType = AgeGates::AgeGateChallengeType::ExitShapeImage;
    builder->ChallengeParameters.insert_or_assign(std::string(ImageParameter), icon);
    builder->ChallengeParameters.insert_or_assign(std::string(AppNameParameter), appTitle);
    // The key is added only for an app with a web link; otherwise it is absent, not false.
    if (cachedAd.App && !cachedAd.App->Url.empty())
        builder->ChallengeParameters.insert_or_assign(std::string(ExternalUrlParameter), true);
    if (!IsPortrait()) {
        const auto settings = CrossPromotionSettings();
        // Missing settings count as a yes, so the layer change is skipped only when loaded
        // settings decline it.
        if (!settings || settings->ShouldRequestChangeLayer())
            builder->ChallengeParameters.insert_or_assign("ChangeToLayer", std::string(HubLayerName));
    }
    // The handlers hold the gate until the gate screen reports.
    const std::shared_ptr<TamselNetworkHubAgeGate> self = shared_from_this();
    // shared_from_this needs a shared_ptr that already owns this gate; on a stack object it would
    // throw.
    builder->Opened.Add([self] { self->OnOpened(); });
    builder->Closed.Add([result = std::move(result)](Result closed) {
        if (result) result(closed);
    });
    builder->Closed.Add([self](Result closed) { self->OnClosed(closed); });
    // Kept weakly, since the builder's handlers already own this gate and a strong pointer back
    // would form a cycle that frees neither.
    m_Builder = builder;
    AgeGateTelemetry::OpenExitGate();
    m_Tracker.Begin();
    builder->ShowAgeGate();
}

void TamselNetworkHubAgeGate::OnOpened() { SetHubCameraEnabled(false); }

void TamselNetworkHubAgeGate::OnClosed(Result result) {
    // Duration and reason are set before CloseExitGate, so both are in place when it runs.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Duration, Tamsel::NumberText::FormatRoundTrip(m_Tracker.End()));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CloseReason, UpperName(result));
    AgeGateTelemetry::CloseExitGate();
    SetHubCameraEnabled(true);
}

void TamselNetworkHubAgeGate::SetHubCameraEnabled(bool isEnabled) {
    if (!IsPortrait()) return;
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    if (cameras == nullptr) return;
    const auto keys = cameras->RegisteredKeys();
    bool registered = std::find(keys.begin(), keys.end(), std::string(HubCameraName)) != keys.end();
    TamselNetworkHubMoreTamselAdService* screen = TamselNetworkHubAdService::MoreTamselAdService();
    // The screen's camera is registered on demand, so the lookup below runs only for a known key.
    if (!registered && screen && screen->HubCamera()) {
        cameras->RegisterCamera(HubCameraName, screen->HubCamera(), false);
        registered = true;
    }
    if (!registered) return;
    if (Engine::Camera* camera = (*cameras)[HubCameraName]) camera->setEnabled(isEnabled);
}

}  // namespace Tamsel::CrossPromo
