// The base of every ad provider's configuration: its location entries and
// its timing switches. The subclass gives the key; answers come from the
// data server only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/crosspromo/ads/AdConfig.h"

namespace Tamsel::Advertisement {

// Holds the settings as plain public members, which LoadFromJsonFile fills and AddLocation
// extends. A second load does not start from a blank object: lists without a usable key in the new
// document keep their earlier content.
class AdWrapperConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view LogTag = "AdWrapperConfiguration";

    struct Keys {
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view SDKPrimaryID = "SDKPrimaryID";
        static constexpr std::string_view SDKSecondaryID = "SDKSecondaryID";
        static constexpr std::string_view TestModeEnabled = "TestModeEnabled";
        static constexpr std::string_view PreloadRequired = "PreloadRequired";
        static constexpr std::string_view PreloadOnInitialize = "PreloadOnInitialize";
        static constexpr std::string_view MinutesBeforeFirstAd = "MinutesBeforeFirstAd";
        static constexpr std::string_view SecondsBeforeFirstAdForSession = "SecondsBeforeFirstAdForSession";
        static constexpr std::string_view UseAdvertisementButton = "UseAdvertisementButton";
        static constexpr std::string_view ShowExitGate = "ShowExitGate";
        static constexpr std::string_view InterstitialsFirstRun = "InterstitialsFirstRun";
        // The misspelling is the key itself. Correcting it here would stop documents that still
        // use it from being read.
        static constexpr std::string_view InterstitialsFirstRunOld = "IntersitialsFirstRun";
        static constexpr std::string_view AdHandlerWaitTime = "AdHandlerWaitTime";
        static constexpr std::string_view AdHandlerCleanupTimer = "AdHandlerCleanupTimer";
        static constexpr std::string_view Locations = "Locations";
        static constexpr std::string_view IgnoreTimeLocations = "IgnoreTimeLocations";
        static constexpr std::string_view IgnoreFrequencies = "IgnoreFrequencies";
        static constexpr std::string_view Parameters = "Parameters";
        // Has no field of its own: the list is used up while loading, where it decides the type of
        // the entries.
        static constexpr std::string_view ShowStaticInterstitialsOnly = "ShowStaticInterstitialsOnly";
    };
    // Used both as the members' initial values and as the fallback for a missing key, so an
    // unloaded configuration and a document without these keys agree.
    struct Defaults {
        static constexpr int AdHandlerWaitTime = 10;
        static constexpr int AdHandlerCleanupTimer = 30;
    };

    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    /// Appends the entry unless one for its location exists (then logged).
    void AddLocation(const AdConfig::AdEntry& entry);

    // The initial values from here to the clean-up timer repeat the fallbacks in LoadFromJsonFile;
    // change both together, or a missing key will give something other than an unloaded object.
    bool Enabled = false;
    std::string SDKPrimaryID;
    std::string SDKSecondaryID;
    bool TestModeEnabled = false;
    bool PreloadRequired = true;
    bool PreloadOnInitialize = false;
    int MinutesBeforeFirstAd = 0;
    int SecondsBeforeFirstAdForSession = 0;
    bool UseAdvertisementButton = false;
    // Each entry receives its own copy during loading, so changing this member later does not
    // reach entries already in Locations.
    bool ShowExitGate = true;
    bool InterstitialsFirstRun = false;
    int AdHandlerWaitTime = Defaults::AdHandlerWaitTime;
    int AdHandlerCleanupTimer = Defaults::AdHandlerCleanupTimer;
    // Starts with one placeholder entry rather than empty, so a non-empty list does not prove that
    // a document was loaded. AddLocation appends behind the placeholder.
    std::vector<AdConfig::AdEntry> Locations{AdConfig::AdEntry::Empty()};
    std::vector<std::string> IgnoreTimeLocations;
    std::vector<std::string> IgnoreFrequencies;
    std::vector<std::string> Parameters;
};

}  // namespace Tamsel::Advertisement
