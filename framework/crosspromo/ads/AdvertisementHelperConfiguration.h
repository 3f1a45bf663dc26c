// The global settings of the ad framework ("AdvertisementHelper"): whether
// ads run at all, which services to try and in which order, the locations
// that never show ads, the warning and age-gate rules, the timed-ad
// interval and the conditional location rules. Only the data server's
// answers are applied: there is no cached or built-in document, so until an
// answer arrives ads stay off.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementAdConfig.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::Advertisement {

#define TAMSEL_AD_PRIORITY_TYPE(X) X(NONE, 0) X(CYCLE, 1) X(WATERFALL, 2)
ENGINE_ENUM(PriorityType, int, TAMSEL_AD_PRIORITY_TYPE)

class AdvertisementHelperConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "AdvertisementHelper";
    static constexpr std::string_view OldHubName = "TAMSELNETWORKHUB";
    static constexpr std::string_view HubName = "CROSSPROMO";

    std::string_view Key() const override { return ConfigFileName; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    bool Enabled = false;
    int TimedAdInterval = 60;
    int SecondsBetweenInterstitials = 0;
    bool AdvertisementWarningEnabled = false;
    AgeGates::AgeGateChallengeType ChallengeType = AgeGates::AgeGateChallengeType::Default;
    bool ExitOnAdvertisementAgeGateFail = false;
    bool RemoveAdvertisementOnAgeGateFail = false;
    bool AdvertisementWarningShowOnce = false;
    int AdvertisementWarningFrequency = 1;
    std::vector<std::string> AdServices;
    std::vector<std::string> ListOfDisabledLocations = DefaultDisabledLocations();
    std::vector<std::string> ListOfEnabledTelemetryLocations;
    /// Action name to the country codes of its "Countries".
    std::map<std::string, std::vector<std::string>, std::less<>> FilterActions;
    bool CheckCacheStatusEverySession = false;
    double HourlyIntervalToCheckCacheStatus = 0.0;
    int AdulthoodAge = 14;
    int IntroAdvertisementTimeOutTime = 5;
    std::vector<AdvertisementAdConfig::ConditionalRule> ConditionalLocations;
    eWarningViewAction WarningViewAction = eWarningViewAction::NONE;
    /// Kept upper-cased as it was read; parsed on each read.
    std::string PriorityTypeName = "WATERFALL";

    /// The stored name as a value; WATERFALL when it names none.
    ::Tamsel::Advertisement::PriorityType AdPriorityType() const;

    static std::vector<std::string> DefaultDisabledLocations();

    static void DescribeFields(Engine::FieldTable<AdvertisementHelperConfiguration>& f) { (void)f; }
};

}  // namespace Tamsel::Advertisement
