// The "Configurations" document: a flat object of plain settings that other
// subsystems read by their own keys through the configuration manager. Its
// fields are read on demand, so adopting a document reads nothing.
#pragma once

#include <optional>
#include <string>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Configurations {

class ConfigurationManagerConfiguration : public Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "Configurations";

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile&) override {}

    /// The document as compact JSON; none without a document.
    std::optional<std::string> ToJsonString() const;
    /// Parses the text into the document when there is one (no filters, no event).
    void FromJsonString(std::string_view json);
};

}  // namespace Tamsel::Configurations
