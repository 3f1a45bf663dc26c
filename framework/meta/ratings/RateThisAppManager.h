// Asks for a store rating after enough game loops. The game calls
// TriggerPopup at the end of each loop; the manager counts the session's and
// the app's lifetime loops and, when the rules of "RateThisApp" allow it,
// shows the two-faces popup first (the happy face leads on to the store's
// rating) or goes to the store's rating at once. Leaving the popup any other
// way, or a neutral face, stops the prompts for the rest of the run. The
// store side is the distribution platform's. Offline, nothing shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Meta {

class AppDistributionPlatform;
class RateThisAppConfiguration;

class RateThisAppManager : public Patterns::Singleton::SingletonComponent<RateThisAppManager> {
public:
    static constexpr std::string_view LogTag = "RateThisAppManager";

    struct SaveKeys {
        static constexpr std::string_view IsAppRated = "IsAppRated";
        static constexpr std::string_view LoopsComplete = "RateThisAppLoopsComplete";
    };
    static constexpr std::string_view RequestEvent = "RequestRatingPrompt";
    static constexpr std::string_view RatingEvent = "RateThisApp";
    static constexpr std::string_view EntryPointProperty = "entry_point";
    static constexpr std::string_view LocationProperty = "Location";

    /// Whether the host app's own first condition is met (always, unless a
    /// host replaces it); no prompt shows while it answers false.
    static std::function<bool()>& HasCompletedInitialCondition();

    void Initialize() override;

    /// Counts a completed game loop and shows the prompt when the rules
    /// allow it; true when it did.
    bool TriggerPopup();
    bool ShouldShowRateThisApp();
    void TriggerRateThisApp();
    void TriggerPlatformRatings();
    /// The user's own request to rate: the product page, and no more prompts.
    void HandleRateItPressed();

    bool HasUserCompletedMinLoopsInLifetime() const;
    bool HasUserCompletedMinLoopsThisSession() const;
    bool CanBeTriggeredForUserThisSession() const;
    /// Whether the app of the identifier is on the device; a null id raises
    /// ArgumentNullException "id".
    bool IsInstalled(const char* id) const;

    bool ShowPlatformRatings() const { return _showPlatformRatings; }
    void SetShowPlatformRatings(bool value) { _showPlatformRatings = value; }
    int GameLoopsCompletedThisSession() const { return _gameLoopsCompletedThisSession; }
    int TriggersThisSession() const { return _triggersThisSession; }
    int GameLoopsCompletedLifetime() const;
    bool IsAppRated() const;
    void SetIsAppRated(bool value);
    const std::shared_ptr<RateThisAppConfiguration>& Config() const { return _config; }
    const std::shared_ptr<AppDistributionPlatform>& Platform() const { return _platform; }
    /// Another platform (tests of the other stores).
    void SetPlatform(std::shared_ptr<AppDistributionPlatform> platform) { _platform = std::move(platform); }

    /// "RateThisApp" with "Location" = the current view's key, or "Unknown".
    static void LogRateThisAppEvent();
    /// The current view's key; "" when none.
    static std::string CurrentViewKey();

    std::string ToString() const;

private:
    void LogRequestEvent() const;

    std::shared_ptr<AppDistributionPlatform> _platform;
    std::shared_ptr<RateThisAppConfiguration> _config;
    bool _showPlatformRatings = true;
    int _gameLoopsCompletedThisSession = 0;
    int _triggersThisSession = 0;
};

}  // namespace Tamsel::Meta
