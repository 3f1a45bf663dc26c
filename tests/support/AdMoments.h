// The game's ad moments in a test: the recording provider registered as
// the one ad service, with an entry for every placement of the marketing
// bridge, ads enabled and the internet reachable, and the bridge set up
// over it. Stage(true) lets the next show come on screen and stay there
// until End() dismisses it; Stage(false) turns ads off, so a moment's ask
// is refused at once.
#pragma once

#include <memory>

#include "engine/Application.h"
#include "framework/crosspromo/ads/AdRequest.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "game/marketing/MarketingUtilities.h"
#include "tests/support/RecordingAdProvider.h"

namespace AdTesting {

class AdMoments {
public:
    AdMoments() {
        using Tamsel::Racing::MarketingUtilities;
        auto* reachability = Tamsel::Networking::TamselInternetReachability::Instance();
        reachability->SetNetworkReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        reachability->InternetIsReachableCallback("true");
        auto& configuration = AdvertisementHelper::Configuration();
        configuration.AdServices = {std::string(RecordingAdWrapper::Name)};
        wrapper = RecordingAdWrapper::Register();
        wrapper->configuration->AdHandlerWaitTime = 600;
        for (const char* location : {"ChallengeExit", "RaceCompleted", "Launch", "MainMenu", "TrackSelection"})
            wrapper->AddEntry(location, std::string("test-") + location, "Video");
        MarketingUtilities::Initialize();
        Stage(false);
    }

    /// Whether the next moment's ad shows (and stays on screen until End).
    void Stage(bool staged) {
        AdvertisementHelper::Configuration().Enabled = staged;
        wrapper->log->answers.clear();
        if (staged) wrapper->log->answers = {eAnswer::CacheSuccess, eAnswer::Displayed};
    }

    /// Frames until the ad asked for is on screen (at most `limit`); true when it is.
    bool RunUntilShown(int limit = 120) {
        for (int i = 0; i < limit && !Shown(); ++i) Engine::Application::Tick(1.0f / 60.0f);
        return Shown();
    }
    bool Shown() const {
        RecordingAdHandler* handler = wrapper->CurrentHandler();
        return handler != nullptr && handler->Listener() != nullptr &&
               handler->Listener()->Status() == AdvertisementServiceStatus::AdDisplayed;
    }

    /// Brings the ad asked for on screen if it is not yet, dismisses it and
    /// runs frames until the framework has answered (its handler goes at the
    /// end of a frame and answers then).
    void End(int limit = 120) {
        if (!RunUntilShown()) return;
        wrapper->CurrentHandler()->DismissShown();
        for (int i = 0; i < limit && (AdvertisementHelper::CurrentRequest() || AdRequestQueue::Count() > 0); ++i)
            Engine::Application::Tick(1.0f / 60.0f);
    }

    std::shared_ptr<RecordingAdWrapper> wrapper;
};

}  // namespace AdTesting
