#include "framework/crosspromo/network/TamselNetworkTracking.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tamsel::Network {

namespace {

using Json = nlohmann::json;

void WriteDate(Json& json, const char* key, const std::optional<std::string>& value) {
    json[key] = value ? Json(*value) : Json(nullptr);
}

template <typename T>
void ReadField(const Json& json, const char* key, T& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw std::invalid_argument(std::string(key) + " is no boolean");
        field = found->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!found->is_number_integer()) throw std::invalid_argument(std::string(key) + " is no integer");
        field = found->get<int>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_null()) return;
        if (!found->is_string()) throw std::invalid_argument(std::string(key) + " is no text");
        field = found->get<std::string>();
    } else {
        if (found->is_null()) {
            field.reset();
            return;
        }
        if (!found->is_string()) throw std::invalid_argument(std::string(key) + " is no text");
        field = found->get<std::string>();
    }
}

}  // namespace

std::string TamselNetworkTracking::ToJson() const {
    Json json = Json::object();
    json["ProjectID"] = ProjectID;
    json["TamselIDCreated"] = TamselIDCreated;
    json["TotalNbInstall"] = TotalNbInstall;
    json["TotalNbLaunch"] = TotalNbLaunch;
    json["iCloudEnabled"] = iCloudEnabled;
    json["ReInstall"] = ReInstall;
    WriteDate(json, "FirstTimeInstallDate", FirstTimeInstallDate);
    WriteDate(json, "InitialInstallDate", InitialInstallDate);
    WriteDate(json, "ReInstallDate", ReInstallDate);
    json["SearchAdDataAvailable"] = SearchAdDataAvailable;
    json["TotalAdsSeen"] = TotalAdsSeen;
    json["ListOfInstalledApps"] = ListOfInstalledApps;
    json["NbDaysSinceInitialInstall"] = NbDaysSinceInitialInstall;
    json["NbDaysSinceReInstall"] = NbDaysSinceReInstall;
    json["TotalRewardedAdsCached"] = TotalRewardedAdsCached;
    json["TotalRewardedAdsViewed"] = TotalRewardedAdsViewed;
    json["TotalRewardedAdButtonTaps"] = TotalRewardedAdButtonTaps;
    json["TotalCurrencyFromRewardedAds"] = TotalCurrencyFromRewardedAds;
    json["RewardedAdsEligible"] = RewardedAdsEligible;
    return json.dump();
}

TamselNetworkTracking TamselNetworkTracking::FromJson(std::string_view text) {
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("the text is no JSON");
    if (!json.is_object()) throw std::invalid_argument("the JSON is no object");
    TamselNetworkTracking record;
    ReadField(json, "ProjectID", record.ProjectID);
    ReadField(json, "TamselIDCreated", record.TamselIDCreated);
    ReadField(json, "TotalNbInstall", record.TotalNbInstall);
    ReadField(json, "TotalNbLaunch", record.TotalNbLaunch);
    ReadField(json, "iCloudEnabled", record.iCloudEnabled);
    ReadField(json, "ReInstall", record.ReInstall);
    ReadField(json, "FirstTimeInstallDate", record.FirstTimeInstallDate);
    ReadField(json, "InitialInstallDate", record.InitialInstallDate);
    ReadField(json, "ReInstallDate", record.ReInstallDate);
    ReadField(json, "SearchAdDataAvailable", record.SearchAdDataAvailable);
    ReadField(json, "TotalAdsSeen", record.TotalAdsSeen);
    ReadField(json, "ListOfInstalledApps", record.ListOfInstalledApps);
    ReadField(json, "NbDaysSinceInitialInstall", record.NbDaysSinceInitialInstall);
    ReadField(json, "NbDaysSinceReInstall", record.NbDaysSinceReInstall);
    ReadField(json, "TotalRewardedAdsCached", record.TotalRewardedAdsCached);
    ReadField(json, "TotalRewardedAdsViewed", record.TotalRewardedAdsViewed);
    ReadField(json, "TotalRewardedAdButtonTaps", record.TotalRewardedAdButtonTaps);
    ReadField(json, "TotalCurrencyFromRewardedAds", record.TotalCurrencyFromRewardedAds);
    ReadField(json, "RewardedAdsEligible", record.RewardedAdsEligible);
    return record;
}

}  // namespace Tamsel::Network
