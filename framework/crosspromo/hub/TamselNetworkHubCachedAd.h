// One prepared hub: the placement it was prepared for, the campaign location
// serving it, the app it promotes, its layout, the creatives fetched for it
// and what the player tapped while it was up. The hub owns the textures of
// its creatives and releases them when it is dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubLayoutConfiguration.h"
#include "framework/crosspromo/hub/UIIcon.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::Videos::Assets {
class VideoResource;
}

namespace Tamsel::CrossPromo {

struct TamselNetworkHubCachedAd {
    struct sVideo {
        std::string Path;  // the video's asset address
        std::shared_ptr<Videos::Assets::VideoResource> VideoResource;
        bool IsReady = false;
    };
    /// A picture creative: its local file and its texture, owned by the record.
    struct sImage {
        std::string Path;
        std::shared_ptr<Engine::Texture2D> Texture;
        bool IsReady = false;
    };
    using sIcon = sImage;
    using sBanner = sImage;

    sVideo Video;
    sImage Image;
    sIcon Icon;
    Advertisement::AdConfig::AdEntry AdEntry = Advertisement::AdConfig::AdEntry::Empty();
    std::shared_ptr<TamselNetworkCreativesConfiguration::AppMetadata> App;
    std::optional<UIIcon::IconMetadata> TappedIcon;
    std::shared_ptr<TamselNetworkHubCampaignConfiguration::LocationEntry> CurrentServingRequest;
    int NbDownloadTapped = 0;
    std::optional<TamselNetworkHubLayoutConfiguration::Layout> Layout;

    /// Destroys the textures of the image and the icon.
    void ReleaseTextures();
};

}  // namespace Tamsel::CrossPromo
