// The catalogue of the maker's apps and their creatives ("TamselNetworkCreatives").
// Stand-in: the catalogue's apps, creatives and filters; only its loading and its Updated event.
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::CrossPromo {

class TamselNetworkCreativesConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "TamselNetworkCreatives";
    std::string_view Key() const override { return ConfigFileName; }
    void LoadFromJsonFile(Json::JsonFile&) override {}
    static void DescribeFields(Engine::FieldTable<TamselNetworkCreativesConfiguration>& f) { (void)f; }
};

}  // namespace Tamsel::CrossPromo
