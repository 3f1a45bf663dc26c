// Typed reads out of parsed JSON objects and other dictionaries. GetValue is
// the read every configuration, save record and server answer goes through:
// it converts the stored value to the wanted type and falls back to the
// caller's default when the key is absent or the value does not convert. A
// key that is present with the JSON value null reads as null for pointer and
// optional-text targets (the empty text for std::string), and as the default
// for value types. Texts are read under the invariant culture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"
#include "framework/core/json/EnumTraits.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/ValueConversion.h"

namespace Tamsel::Extensions {

/// A dictionary with typed keys and values (std::map, std::unordered_map, ...).
template <typename M>
concept TypedDictionary = requires(const M& dictionary) {
    typename M::key_type;
    typename M::mapped_type;
    dictionary.find(std::declval<const typename M::key_type&>());
    dictionary.begin();
    dictionary.end();
};

/// A type stored by value (a boolean, a number or an enumeration).
template <typename T>
concept StoredValueType = std::is_same_v<T, bool> || std::is_same_v<T, double> || ReadableInteger<T> || NamedEnum<T>;

/// A type stored by reference or as an optional text.
template <typename T>
concept StoredReferenceType =
    std::is_same_v<T, Json::JsonObjectPtr> || std::is_same_v<T, Json::JsonArrayPtr> || IS_OPTIONAL_STRING<T>;

class IDictionaryExtensions {
public:
    IDictionaryExtensions() = delete;

    /// The stored value converted to T, or `defaultValue` when the key is
    /// absent or the value does not convert.
    template <ReadableType T>
    static T GetValue(const Json::JsonObject& self, std::string_view key, T defaultValue) {
        const Json::JsonValue* stored = self.Find(key);
        if (stored == nullptr) {
            return defaultValue;
        }
        T result{};
        if (ValueConversion::Convert(*stored, NumberCulture::Invariant(), result)) {
            return result;
        }
        return defaultValue;
    }

    /// As above; a null table raises ArgumentNullException ("self").
    template <ReadableType T>
    static T GetValue(const Json::JsonObjectPtr& self, std::string_view key, T defaultValue) {
        return GetValue(Require(self), key, std::move(defaultValue));
    }

    /// A text read with a text default.
    static std::string GetValue(const Json::JsonObject& self, std::string_view key, const char* defaultValue) {
        return GetValue<std::string>(self, key, std::string(defaultValue));
    }
    static std::string GetValue(const Json::JsonObjectPtr& self, std::string_view key, const char* defaultValue) {
        return GetValue<std::string>(Require(self), key, std::string(defaultValue));
    }

    /// The stored value of a typed dictionary, or `defaultValue`; no conversion.
    template <TypedDictionary M>
    static typename M::mapped_type GetValue(const M& self, const typename M::key_type& key,
                                            const typename M::mapped_type& defaultValue) {
        const auto found = self.find(key);
        return found == self.end() ? defaultValue : found->second;
    }

    /// True when the key is present; `result` is then the stored value
    /// unchanged, else null.
    static bool TryGetValue(const Json::JsonObject& self, std::string_view key, Json::JsonValue& result) {
        const Json::JsonValue* stored = self.Find(key);
        result = stored != nullptr ? *stored : Json::JsonValue();
        return stored != nullptr;
    }

    /// True when the key is present and its value converts to T under the
    /// culture; `result` is then the converted value, else T's zero value.
    template <ReadableType T>
    static bool TryGetValue(const Json::JsonObject& self, std::string_view key, T& result,
                            const NumberCulture& culture) {
        result = T{};
        const Json::JsonValue* stored = self.Find(key);
        if (stored == nullptr) {
            return false;
        }
        T converted{};
        if (!ValueConversion::Convert(*stored, culture, converted)) {
            return false;
        }
        result = std::move(converted);
        return true;
    }

    /// As above under the invariant culture.
    template <ReadableType T>
    static bool TryGetValue(const Json::JsonObject& self, std::string_view key, T& result) {
        return TryGetValue(self, key, result, NumberCulture::Invariant());
    }

    template <ReadableType T>
    static bool TryGetValue(const Json::JsonObjectPtr& self, std::string_view key, T& result) {
        return TryGetValue(Require(self), key, result);
    }

    /// True only when the key is present, its value is not null and equals
    /// `other` by the value's own equality (a number never equals an
    /// integer; arrays and objects by identity).
    static bool ValueEquals(const Json::JsonObject& self, std::string_view key, const Json::JsonValue& other) {
        const Json::JsonValue* stored = self.Find(key);
        return stored != nullptr && !stored->IsNull() && stored->Equals(other);
    }
    static bool ValueEquals(const Json::JsonObjectPtr& self, std::string_view key, const Json::JsonValue& other) {
        return ValueEquals(Require(self), key, other);
    }

    /// The stored array's elements each taken as T without conversion (an
    /// element of another kind raises InvalidCastException), or
    /// `defaultValue` when the key holds no array.
    template <ReadableType T>
    static std::vector<T> GetArray(const Json::JsonObject& self, std::string_view key, std::vector<T> defaultValue) {
        const Json::JsonArrayPtr array = GetValue<Json::JsonArrayPtr>(self, key, nullptr);
        if (!array) {
            return defaultValue;
        }
        std::vector<T> values;
        values.reserve(array->size());
        for (const Json::JsonValue& element : *array) {
            values.push_back(ValueConversion::Cast<T>(element));
        }
        return values;
    }
    template <ReadableType T>
    static std::vector<T> GetArray(const Json::JsonObjectPtr& self, std::string_view key, std::vector<T> defaultValue) {
        return GetArray(Require(self), key, std::move(defaultValue));
    }

    /// The stored value when present and of exactly T's kind, else T's zero value.
    template <StoredValueType T>
    static T GetOrDefault(const Json::JsonObject& self, std::string_view key) {
        const Json::JsonValue* stored = self.Find(key);
        T result{};
        if (stored == nullptr || !ValueConversion::TryCast(*stored, result)) {
            return T{};
        }
        return result;
    }

    /// The stored value when present and of T's kind, else null.
    template <StoredReferenceType T>
    static T GetOrNull(const Json::JsonObject& self, std::string_view key) {
        const Json::JsonValue* stored = self.Find(key);
        T result{};
        if (stored == nullptr || !ValueConversion::TryCast(*stored, result)) {
            return T{};
        }
        return result;
    }

    /// Copies every entry of `values` into `self` in the order of `values`.
    /// With `overwrite` a present key takes the new value; without it a
    /// present key raises ArgumentException, the entries before it staying
    /// copied. Null pointer keys are skipped.
    template <TypedDictionary M, TypedDictionary N>
    static void AddRange(M& self, const N& values, bool overwrite) {
        for (const auto& [key, value] : values) {
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(key)>>) {
                if (key == nullptr) {
                    continue;
                }
            }
            const auto present = self.find(key);
            if (present != self.end()) {
                if (!overwrite) {
                    throw ArgumentException(DuplicateKeyMessage(key));
                }
                present->second = value;
            } else {
                self.emplace(key, value);
            }
        }
    }
    static void AddRange(Json::JsonObject& self, const Json::JsonObject& values, bool overwrite);

    /// "An item with the same key has already been added: " and the key.
    template <typename K>
    static std::string DuplicateKeyMessage(const K& key) {
        return "An item with the same key has already been added: " + KeyText(key);
    }

private:
    static const Json::JsonObject& Require(const Json::JsonObjectPtr& self) {
        if (!self) {
            throw ArgumentNullException("self");
        }
        return *self;
    }

    template <typename K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (NamedEnum<K>) {
            for (const EnumName<K>& entry : EnumNames<K>::Get()) {
                if (entry.Value == key) {
                    return std::string(entry.Name);
                }
            }
            return fmt::format("{}", static_cast<std::underlying_type_t<K>>(key));
        } else if constexpr (std::is_enum_v<K>) {
            return fmt::format("{}", static_cast<std::underlying_type_t<K>>(key));
        } else {
            return fmt::format("{}", key);
        }
    }
};

}  // namespace Tamsel::Extensions
