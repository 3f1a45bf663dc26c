/*
 * Keeps plain and computed properties in two vectors, each in order of insertion. Neither Set
 * overload touches the other's vector, so one key can be in both; Get and GetUserProperties settle
 * that at read time in favour of the plain value. Getters run inside those reads, so they must not
 * change the same store.
 */
#include "framework/telemetry/core/UserProperties.h"

#include <algorithm>

namespace Tamsel::Analytics::Services::Properties {

namespace {

constexpr std::string_view kNull = "null";

template <typename Pairs>
auto FindKey(Pairs& pairs, std::string_view key) {
    return std::find_if(pairs.begin(), pairs.end(), [key](const auto& pair) { return pair.first == key; });
}

}  // namespace

void UserProperties::Set(std::string_view key, std::optional<std::string> value) {
    if (key.empty()) return;
    // A missing value becomes the text "null", so Get returns that text for it and not none.
    std::string text = value ? std::move(*value) : std::string(kNull);
    // Replacing in place keeps the key's position in the listing.
    if (auto it = FindKey(_staticProperties, key); it != _staticProperties.end()) {
        it->second = std::move(text);
        return;
    }
    _staticProperties.emplace_back(std::string(key), std::move(text));
}

void UserProperties::Set(std::string_view key, Getter value) {
    if (key.empty()) return;
    // An empty std::function throws when called, so a getter that gives "null" takes its place.
    if (!value) value = [] { return std::optional<std::string>(std::string(kNull)); };
    if (auto it = FindKey(_dynamicProperties, key); it != _dynamicProperties.end()) {
        it->second = std::move(value);
        return;
    }
    _dynamicProperties.emplace_back(std::string(key), std::move(value));
}

std::optional<std::string> UserProperties::Get(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    if (auto it = FindKey(_staticProperties, key); it != _staticProperties.end()) return it->second;
    // A getter that returns none looks the same to the caller as an unknown key.
    if (auto it = FindKey(_dynamicProperties, key); it != _dynamicProperties.end() && it->second) return it->second();
    return std::nullopt;
}

void UserProperties::Remove(std::string_view key) {
    if (key.empty()) return;
    // Both kinds must go: with only the plain value erased, a computed one under the key would
    // show again.
    if (auto it = FindKey(_dynamicProperties, key); it != _dynamicProperties.end()) _dynamicProperties.erase(it);
    if (auto it = FindKey(_staticProperties, key); it != _staticProperties.end()) _staticProperties.erase(it);
}

bool UserProperties::IsComputed(std::string_view key) const {
    return FindKey(_dynamicProperties, key) != _dynamicProperties.end();
}

std::vector<UserProperties::Entry> UserProperties::GetUserProperties() const {
    std::vector<Entry> properties;
    properties.reserve(_dynamicProperties.size() + _staticProperties.size());
    for (const auto& [key, getter] : _dynamicProperties) {
        if (key.empty()) continue;
        properties.emplace_back(key, getter ? getter() : std::optional<std::string>(std::string(kNull)));
    }
    // Only the computed part is searched, since Set keeps plain keys unique among themselves.
    // Computed A, B and plain B, C give A, then B with the plain value, then C.
    const std::size_t computed = properties.size();
    for (const auto& [key, value] : _staticProperties) {
        if (key.empty()) continue;
        const auto end = properties.begin() + static_cast<std::ptrdiff_t>(computed);
        if (auto it = std::find_if(properties.begin(), end, [&](const Entry& entry) { return entry.first == key; });
            it != end) {
            it->second = value;
            continue;
        }
        properties.emplace_back(key, value);
    }
    return properties;
}

void UserProperties::ClearAll() {
    ClearDynamic();
    ClearStatic();
}

std::string UserProperties::ToString() const {
    std::string pairs;
    for (const auto& [key, value] : GetUserProperties()) {
        pairs += key;
        pairs += ": '";
        // A none from a getter prints as '', while a missing plain value prints as 'null'.
        pairs += value.value_or(std::string());
        pairs += "', ";
    }
    while (!pairs.empty() && (pairs.back() == ',' || pairs.back() == ' ')) pairs.pop_back();
    return "Tamsel.Analytics.Services.Properties.UserProperties {m_Properties=\"" + pairs + "\"}";
}

}  // namespace Tamsel::Analytics::Services::Properties
