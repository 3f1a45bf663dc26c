// The dashboard's remote configuration ("DebuggingDashboard"): the content
// names a release build may open, and whether the corner gesture may open
// the window in a release build at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/DynamicConfiguration.h"

namespace Tamsel::Debugging::Dashboard::Configurations {

class DashboardConfiguration : public Tamsel::Configurations::DynamicConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "DebuggingDashboard";
    static constexpr std::string_view LogTag = "DashboardConfiguration";

    struct Keys {
        static constexpr std::string_view AuthorizedTabNames = "AuthorizedTabNames";
        static constexpr std::string_view Enabled = "Enabled";
    };
    struct Defaults {
        static std::vector<std::string> AuthorizedTabNames() { return {"Home", "Statistics", "Engine Console"}; }
        static constexpr bool Enabled = false;
    };
    /// The record the document's text is read into.
    struct Data {
        std::vector<std::string> AuthorizedTabNames;
        bool HasAuthorizedTabNames = false;
        bool Enabled = false;
    };

    std::vector<std::string> AuthorizedTabNames = Defaults::AuthorizedTabNames();
    bool Enabled = Defaults::Enabled;

    std::string_view Key() const override { return ConfigurationKey; }
    /// A present "AuthorizedTabNames" array replaces the list; "Enabled" takes
    /// the document's value, false when absent. A text that is no JSON object
    /// is logged and changes nothing.
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
    /// The same reading, straight from a text.
    void LoadFromJsonText(std::string_view text);
};

}  // namespace Tamsel::Debugging::Dashboard::Configurations
