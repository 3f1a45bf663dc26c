// The gates' remote-configurable settings, the "AgeGate" document: the age
// range, the close buttons, the default challenge and its overrides per
// firing location, the exit gate's pictures and rating logo. A value of the
// wrong kind keeps its default.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::AgeGates {

class AgeGateConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "AgeGate";

    struct Keys {
        static constexpr std::string_view MaximumAge = "MaximumAge";
        static constexpr std::string_view MinimumAge = "MinimumAge";
        static constexpr std::string_view ShowCloseButton = "ShowCloseButton";
        static constexpr std::string_view AgeEnteredDelay = "AgeEnteredDelay";
        static constexpr std::string_view FullScreenCloseButtonEnabled = "FullScreenCloseButtonEnabled";
        static constexpr std::string_view DefaultAgeGateChallengeType = "DefaultAgeGateChallengeType";
        static constexpr std::string_view ShowESRBLogoInExitGate = "ShowESRBLogoInExitGate";
        static constexpr std::string_view ExitGateImages = "ExitGateImages";
        static constexpr std::string_view AgeGateOverrides = "AgeGateOverrides";
    };
    struct Defaults {
        static constexpr int MaximumAge = 114;
        static constexpr int MinimumAge = 0;
        static constexpr bool ShowCloseButton = true;
        static constexpr float AgeEnteredDelay = 0.0f;
        static constexpr bool FullScreenCloseButtonEnabled = true;
        static constexpr AgeGateChallengeType ChallengeType = AgeGateChallengeType::Default;
        static constexpr bool ShowESRBLogoInExitGate = true;
        static std::vector<std::string> ExitGateImages();
    };

    std::string_view Key() const override { return KEY; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    /// The override for gates fired at the location, else the default type.
    AgeGateChallengeType GetLocationOverride(std::string_view location) const;

    int MaximumAge = Defaults::MaximumAge;
    int MinimumAge = Defaults::MinimumAge;
    bool ShowCloseButton = Defaults::ShowCloseButton;
    float AgeEnteredDelay = Defaults::AgeEnteredDelay;
    bool FullScreenCloseButtonEnabled = Defaults::FullScreenCloseButtonEnabled;
    AgeGateChallengeType ChallengeType = Defaults::ChallengeType;
    bool ShowESRBLogoInExitGate = Defaults::ShowESRBLogoInExitGate;
    std::vector<std::string> ExitGateImages = Defaults::ExitGateImages();

    /// The asset stores nothing: its values come from its document.
    static void DescribeFields(Engine::FieldTable<AgeGateConfiguration>& f) { (void)f; }

private:
    std::map<std::string, AgeGateChallengeType, std::less<>> _overridenChallengeLocations;
};

}  // namespace Tamsel::AgeGates
