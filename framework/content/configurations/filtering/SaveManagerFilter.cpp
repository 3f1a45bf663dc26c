/*
 * Compares values in the save manager with the ones an entry expects. The "any" and "all" lists
 * are both judged pair by pair through PairHolds, but they treat empty lists and malformed
 * elements differently.
 */
#include "framework/content/configurations/filtering/SaveManagerFilter.h"

#include <algorithm>

#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Configurations::Filtering {

namespace {

using Extensions::IDictionaryExtensions;

}  // namespace

bool SaveManagerFilter::PairHolds(const Tamsel::Json::JsonObject& pair) {
    if (Tamsel::Saving::SaveManager::IsInstanceNull()) return false;
    Tamsel::Saving::SaveManager& manager = *Tamsel::Saving::SaveManager::Instance();
    const std::string key = IDictionaryExtensions::GetValue<std::string>(pair, PairKeyKey, std::string());
    // A missing key fails here; otherwise the load default of 0 would equal an expected 0 and the
    // pair would hold.
    if (key.empty() || !manager.ContainsKey(key)) return false;
    // A pair without "ValueType" is compared as Int.
    switch (IDictionaryExtensions::GetValue<EValueTypes>(pair, ValueTypeKey, EValueTypes::Int)) {
        case EValueTypes::Int:
            return manager.Load(key, 0) == IDictionaryExtensions::GetValue<int>(pair, ExpectedValueKey, 0);
        case EValueTypes::Float:
            // The expected double is narrowed to float first, so a stored 0.1f equals an expected
            // 0.1.
            return manager.Load(key, 0.0f) ==
                   static_cast<float>(IDictionaryExtensions::GetValue<double>(pair, ExpectedValueKey, 0.0));
        case EValueTypes::Bool:
            return manager.Load(key, false) == IDictionaryExtensions::GetValue<bool>(pair, ExpectedValueKey, false);
        case EValueTypes::String:
            // Leaves the switch for the text comparison below.
            break;
    }
    return manager.Load(key, std::string_view()) ==
           IDictionaryExtensions::GetValue<std::string>(pair, ExpectedValueKey, std::string());
}

// False for an empty list; an element that is not an object counts as no match.
bool SaveManagerFilter::IsAnyValid(const Tamsel::Json::JsonArray& list) {
    return std::any_of(list.begin(), list.end(), [](const Tamsel::Json::JsonValue& element) {
        const Tamsel::Json::JsonObject* pair = element.TryObject();
        return pair && PairHolds(*pair);
    });
}

// True for an empty list; an element that is not an object is passed over and does not fail the
// rest.
bool SaveManagerFilter::IsAllValid(const Tamsel::Json::JsonArray& list) {
    return std::all_of(list.begin(), list.end(), [](const Tamsel::Json::JsonValue& element) {
        const Tamsel::Json::JsonObject* pair = element.TryObject();
        return pair == nullptr || PairHolds(*pair);
    });
}

}  // namespace Tamsel::Configurations::Filtering
