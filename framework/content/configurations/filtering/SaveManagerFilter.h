// Entries that hold for values stored in the save manager: pairs of "Key",
// "ValueType" (Int, Float, Bool or String) and "ExpectedValue", in an "any"
// list ("AnyKeyValuePairs") and an "all" list ("AllKeyValuePairs").
#pragma once

#include <string_view>

#include "framework/content/configurations/filtering/ConfigurationFilter.h"
#include "framework/core/json/EnumTraits.h"

namespace Tamsel::Configurations::Filtering {

class SaveManagerFilter : public AnyAllFilter {
public:
    enum class EValueTypes { Int = 0, Float = 1, Bool = 2, String = 3 };

    static constexpr std::string_view AnyKeyValuePairsKey = "AnyKeyValuePairs";
    static constexpr std::string_view AllKeyValuePairsKey = "AllKeyValuePairs";
    static constexpr std::string_view PairKeyKey = "Key";
    static constexpr std::string_view ValueTypeKey = "ValueType";
    static constexpr std::string_view ExpectedValueKey = "ExpectedValue";

    std::string_view AnyKey() const override { return AnyKeyValuePairsKey; }
    std::string_view AllKey() const override { return AllKeyValuePairsKey; }
    bool IsAnyValid(const Tamsel::Json::JsonArray& list) override;
    bool IsAllValid(const Tamsel::Json::JsonArray& list) override;

    /// The stored value of the pair's key equals its expected value.
    static bool PairHolds(const Tamsel::Json::JsonObject& pair);
};

}  // namespace Tamsel::Configurations::Filtering

TAMSEL_ENUM_NAMES(Tamsel::Configurations::Filtering::SaveManagerFilter::EValueTypes,
                  {"Int", Tamsel::Configurations::Filtering::SaveManagerFilter::EValueTypes::Int},
                  {"Float", Tamsel::Configurations::Filtering::SaveManagerFilter::EValueTypes::Float},
                  {"Bool", Tamsel::Configurations::Filtering::SaveManagerFilter::EValueTypes::Bool},
                  {"String", Tamsel::Configurations::Filtering::SaveManagerFilter::EValueTypes::String})
