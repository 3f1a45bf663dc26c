/*
 * Merges one JSON object into another, entry by entry. Without overwrite, a key already present
 * throws, and the entries set before it stay in the target.
 */
#include "framework/core/json/IDictionaryExtensions.h"

namespace Tamsel::Extensions {

void IDictionaryExtensions::AddRange(Json::JsonObject& self, const Json::JsonObject& values, bool overwrite) {
    // Copy first: `values` may be `self`.
    const Json::JsonObject::EntryList entries = values.Entries();
    for (const auto& [key, value] : entries) {
        if (!overwrite && self.ContainsKey(key)) {
            throw ArgumentException(DuplicateKeyMessage(key));
        }
        self.Set(key, value);
    }
}

}  // namespace Tamsel::Extensions
