// The vocabulary of the ad framework's placements: the ad types, the reward
// currencies and the ad entry, the record one element of a provider
// document's "Locations" turns into. An entry says that an ad of a type,
// with an identifier and a priority, may show at a named location, and
// under which frequency, timer, daily-cap and saved-value conditions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Advertisement {

class AdConfig {
public:
    AdConfig() = delete;

    enum class AdType { None = 0, Interstitial = 1, Video = 2, Banner = 3, Reward = 4, HubButton = 5 };
    enum class eCurrencyType { None = 0, Coins = 1, Time = 2 };

    static std::string_view AdTypeName(AdType type);
    /// The value whose name equals `name` exactly, or a decimal number of a value.
    static std::optional<AdType> ParseAdType(std::string_view name);
    static std::string_view CurrencyTypeName(eCurrencyType type);

    /// The JSON keys an entry is read from and written under.
    struct Keys {
        static constexpr std::string_view LocationPrefix = "LocationPrefix";
        static constexpr std::string_view Location = "Location";
        static constexpr std::string_view Id = "Id";
        static constexpr std::string_view Type = "Type";
        static constexpr std::string_view Orientation = "Orientation";
        static constexpr std::string_view CloseButtonTimer = "CloseButtonTimer";
        static constexpr std::string_view Priority = "Priority";
        static constexpr std::string_view ShowRewardGate = "ShowRewardGate";
        static constexpr std::string_view ShowCloseButton = "ShowCloseButton";
        static constexpr std::string_view CloseAutomatically = "CloseAutomatically";
        static constexpr std::string_view UseBumperPage = "UseBumperPage";
        static constexpr std::string_view ConfigLocation = "ConfigLocation";
        static constexpr std::string_view CanSmallClick = "CanSmallClick";
        static constexpr std::string_view IsWhiteListed = "IsWhiteListed";
        static constexpr std::string_view PaidFrequency = "PaidFrequency";
        static constexpr std::string_view SecondsBetweenInterstitials = "SecondsBetweenInterstitials";
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view EntryPoint = "EntryPoint";
        static constexpr std::string_view RequiredKeys = "RequiredKeys";
        static constexpr std::string_view CurrencyValue = "CurrencyValue";
        static constexpr std::string_view CurrencyType = "CurrencyType";
        static constexpr std::string_view MaxAdsPerDay = "MaxAdsPerDay";
    };

    /// One placement of one provider. A value: copied on assignment, equal
    /// when every field is (the saved-value table by its content).
    struct AdEntry {
        std::optional<std::string> LocationPrefix = std::string();
        std::optional<std::string> Location = std::string("Default");
        std::optional<std::string> Id = std::string();
        std::optional<std::string> Type = std::string("Video");
        int Orientation = 0;
        int CloseButtonTimer = 0;
        int Priority = 0;
        bool UseAgeGate = false;
        bool ShowRewardGate = true;
        bool ShowExitGate = true;
        bool ShowCloseButton = true;
        bool CloseAutomatically = true;
        bool UseBumperPage = false;
        int ConfigLocation = 1;
        bool CanSmallClick = true;
        bool IsWhiteListed = false;
        int PaidFrequency = 0;
        int SecondsBetweenInterstitials = 0;
        bool Enabled = false;
        std::string EntryPoint = "Default";
        /// Saved values that must hold before the entry may show; none when
        /// a document gave something other than an object.
        Json::JsonObjectPtr RequiredKeys = Json::MakeObject();
        int CurrencyValue = 0;
        std::optional<std::string> CurrencyType = std::string("None");
        int MaxAdsPerDay = 0;

        /// The default record. Each copy holds a table of its own, so that a
        /// change to one entry's saved-value table reaches no other entry.
        static AdEntry Empty();
        /// The entry of a "Locations" element; a missing table gives the
        /// defaults and a console warning.
        static AdEntry FromHashtable(const Json::JsonObject* table);
        /// Whether every saved-value condition holds against the save manager.
        bool CheckRequiredKeys() const;
        /// The 22 keys: every field but UseAgeGate and ShowExitGate.
        Json::JsonObjectPtr ToHashtable() const;
        std::vector<std::pair<std::string, Json::JsonValue>> ToList() const;
        /// The default content of a "Locations" array.
        static Json::JsonArrayPtr JsonData();

        bool operator==(const AdEntry& other) const;
    };
};

}  // namespace Tamsel::Advertisement
