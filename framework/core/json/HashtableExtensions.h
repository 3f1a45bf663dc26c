// Turns a parsed JSON object into a typed dictionary through caller-given
// converters for its keys and values.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "framework/core/Exceptions.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Extensions {

class HashtableExtensions {
public:
    HashtableExtensions() = delete;

    /// A new dictionary holding every member's converted key and converted
    /// value. An empty converter raises ArgumentNullException ("keyConverter"
    /// or "valueConverter"); two members whose keys convert to the same key
    /// raise ArgumentException.
    template <typename TKey, typename TValue>
    static std::unordered_map<TKey, TValue> ToDictionary(
        const Json::JsonObject& self, const std::function<TKey(const std::string&)>& keyConverter,
        const std::function<TValue(const Json::JsonValue&)>& valueConverter) {
        if (!keyConverter) {
            throw ArgumentNullException("keyConverter");
        }
        if (!valueConverter) {
            throw ArgumentNullException("valueConverter");
        }
        std::unordered_map<TKey, TValue> dictionary;
        dictionary.reserve(self.Count());
        for (const auto& [key, value] : self) {
            TKey converted = keyConverter(key);
            if (dictionary.contains(converted)) {
                throw ArgumentException(IDictionaryExtensions::DuplicateKeyMessage(converted));
            }
            dictionary.emplace(std::move(converted), valueConverter(value));
        }
        return dictionary;
    }

    /// As above with every key taken as it stands.
    template <typename TKey, typename TValue>
        requires std::is_constructible_v<TKey, const std::string&>
    static std::unordered_map<TKey, TValue> ToDictionary(
        const Json::JsonObject& self, const std::function<TValue(const Json::JsonValue&)>& valueConverter) {
        return ToDictionary<TKey, TValue>(
            self, [](const std::string& key) { return TKey(key); }, valueConverter);
    }

    template <typename TKey, typename TValue, typename... Converters>
    static std::unordered_map<TKey, TValue> ToDictionary(const Json::JsonObjectPtr& self, Converters&&... converters) {
        if (!self) {
            throw ArgumentNullException("self");
        }
        return ToDictionary<TKey, TValue>(*self, std::forward<Converters>(converters)...);
    }
};

}  // namespace Tamsel::Extensions
