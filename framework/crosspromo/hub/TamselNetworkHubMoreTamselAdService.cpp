#include "framework/crosspromo/hub/TamselNetworkHubMoreTamselAdService.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/NetworkExtensions.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::CrossPromo {

namespace {

using Status = Advertisement::AdvertisementServiceStatus;
using Layouts = TamselNetworkHubLayoutConfiguration;

constexpr std::string_view HubScreenTag = "TamselNetworkHub";

bool ShowsIcons(const TamselNetworkHubCachedAd& cachedAd) {
    return cachedAd.Layout && cachedAd.Layout->Name() == Layouts::eLayout::LargeIcons;
}

const TamselNetworkHubCachedAd::sImage& Creative(const TamselNetworkHubCachedAd& cachedAd) {
    return ShowsIcons(cachedAd) ? cachedAd.Icon : cachedAd.Image;
}

TamselNetworkHubCachedAd::sImage& Creative(TamselNetworkHubCachedAd& cachedAd) {
    return ShowsIcons(cachedAd) ? cachedAd.Icon : cachedAd.Image;
}

std::shared_ptr<Downloads::Requests::ContentProvider> HubMediaProvider() {
    const auto service = Core::CoreServices::Get<Network::ICrossPromotionService>();
    return service ? service->MediaProvider() : nullptr;
}

}  // namespace

TamselNetworkHubMoreTamselAdService::TamselNetworkHubMoreTamselAdService() = default;

TamselNetworkHubMoreTamselAdService::~TamselNetworkHubMoreTamselAdService() {
    *m_Alive = false;
    if (Engine::GameObject* screen = m_Screen.get()) Engine::Object::Destroy(screen);
}

Layouts::Layout TamselNetworkHubMoreTamselAdService::GetRandomLayout(const Advertisement::AdConfig::AdEntry& ad,
                                                                     Advertisement::AdConfig::AdType adType) const {
    return m_Layouts.GetRandomLayout(ad, adType);
}

std::string TamselNetworkHubMoreTamselAdService::CreativeUri(const TamselNetworkHubCachedAd& cachedAd) {
    if (!cachedAd.App) return "";
    const std::string relative = ShowsIcons(cachedAd) ? cachedAd.App->IconURI() : cachedAd.App->ImageURI();
    return relative.empty() ? std::string() : Network::UriExtensions::BuildAssetUri(relative);
}

void TamselNetworkHubMoreTamselAdService::Cache(StatusCallback status,
                                                const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    if (!cachedAd) return;
    m_Current = cachedAd;
    // The creatives a prepared hub already holds serve its show.
    if (IsCached(*cachedAd)) return;
    auto fail = [&status](std::string_view reason) {
        Debugging::Detamsel::LogWarning(HubScreenTag, reason);
        if (status) status(Status::AdCacheFailed);
    };
    if (cachedAd->App) {
        if (ShowsIcons(*cachedAd))
            TamselNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(cachedAd->App->IconURIInfo);
        else
            TamselNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(cachedAd->App->ImageURIInfo);
        if (!ShowsIcons(*cachedAd)) {
            TamselNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(cachedAd->App->VideoURIInfo);
            cachedAd->Video.Path = cachedAd->App->VideoURI();
        }
    }
    const std::string uri = CreativeUri(*cachedAd);
    if (uri.empty()) return fail("The hub's app has no creative for its layout.");
    const auto provider = HubMediaProvider();
    if (!provider) return fail("No media provider; the hub's creative cannot be fetched.");
    const std::weak_ptr<TamselNetworkHubCachedAd> weak = cachedAd;
    const std::weak_ptr<Downloads::Requests::ContentProvider> weakProvider = provider;
    const std::weak_ptr<bool> alive = m_Alive;
    try {
        provider->Download(uri, [weak, weakProvider, alive, status, uri] {
            const auto hub = weak.lock();
            const auto media = weakProvider.lock();
            if (!hub || !media || !alive.lock()) return;
            auto texture = media->IsAssetAvailable(uri) ? media->GetTextureForUri(uri) : nullptr;
            if (!texture) {
                Debugging::Detamsel::LogWarningFormat(HubScreenTag, "The creative \"{0}\" did not arrive.", uri);
                if (status) status(Status::AdCacheFailed);
                return;
            }
            TamselNetworkHubCachedAd::sImage& record = Creative(*hub);
            if (record.Texture && record.Texture != texture && !record.Texture->IsDestroyed())
                Engine::Object::DestroyImmediate(record.Texture.get());
            record.Path = media->LocalPath(uri);
            record.Texture = std::move(texture);
            record.IsReady = true;
            hub->Video.IsReady = !hub->Video.Path.empty();
            if (status) status(Status::AdCacheSucess);
        });
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

bool TamselNetworkHubMoreTamselAdService::IsCached(const TamselNetworkHubCachedAd& cachedAd) const {
    const auto& record = Creative(cachedAd);
    return cachedAd.Layout.has_value() && record.IsReady && record.Texture && !record.Texture->IsDestroyed();
}

void TamselNetworkHubMoreTamselAdService::Show(StatusCallback status,
                                               const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    if (!cachedAd) return;
    m_Current = cachedAd;
    if (!m_Screen) {
        Engine::GameObject* screen = Engine::GameObject::Create(std::string(ScreenName));
        m_Screen = Engine::Ref<Engine::GameObject>(screen);
        Engine::GameObject* eye = Engine::GameObject::Create(std::string(HubCameraName));
        eye->transform()->SetParent(screen->transform(), false);
        m_Camera = Engine::Ref<Engine::Camera>(eye->AddComponent<Engine::Camera>());
    }
    m_IsShowing = true;
    m_TouchesEnabled = true;
    if (status) status(Status::AdDisplayed);
}

void TamselNetworkHubMoreTamselAdService::Close() {
    if (!m_IsShowing) return;
    m_IsShowing = false;
    if (!Cameras::CameraManager::IsInstanceNull()) {
        const auto keys = Cameras::CameraManager::Instance()->RegisteredKeys();
        if (std::find(keys.begin(), keys.end(), std::string(HubCameraName)) != keys.end())
            Cameras::CameraManager::Instance()->UnregisterCamera(HubCameraName);
    }
    if (Engine::GameObject* screen = m_Screen.get()) Engine::Object::Destroy(screen);
    m_Screen = Engine::Ref<Engine::GameObject>();
    m_Camera = Engine::Ref<Engine::Camera>();
    AdDismissed.Invoke();
}

Engine::GameObject* TamselNetworkHubMoreTamselAdService::Screen() const { return m_Screen.get(); }
Engine::Camera* TamselNetworkHubMoreTamselAdService::HubCamera() const { return m_Camera.get(); }

}  // namespace Tamsel::CrossPromo
