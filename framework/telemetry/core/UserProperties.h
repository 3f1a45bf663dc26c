// The app's one store of user properties: plain values and computed ones (a
// function called at each read, for values that change on their own). A
// plain value wins over a computed one of the same key. Keys are ordinal and
// kept as given (the registry upper-cases them); "null" stands for a missing
// value.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Analytics::Services::Properties {

class UserProperties {
public:
    /// A computed value; none reads as a null value.
    using Getter = std::function<std::optional<std::string>()>;
    using Entry = std::pair<std::string, std::optional<std::string>>;

    /// Stores a plain value (none is stored as "null"); an empty key is ignored.
    void Set(std::string_view key, std::optional<std::string> value);
    /// Stores a computed value (a null function gives "null"); an empty key is ignored.
    void Set(std::string_view key, Getter value);
    /// The plain value, else the computed one (called now), else none.
    std::optional<std::string> Get(std::string_view key) const;
    /// Removes both kinds under the key; an empty key is ignored.
    void Remove(std::string_view key);
    bool IsComputed(std::string_view key) const;

    /// Every property: the computed ones first (called now), then the plain
    /// ones, a plain value replacing a computed one of the same key in place.
    std::vector<Entry> GetUserProperties() const;
    std::vector<Entry> KeyValuePairs() const { return GetUserProperties(); }

    void ClearAll();
    void ClearDynamic() { _dynamicProperties.clear(); }
    void ClearStatic() { _staticProperties.clear(); }

    /// Tamsel.Analytics.Services.Properties.UserProperties {m_Properties="A: '1', B: '2'"}
    std::string ToString() const;

private:
    std::vector<std::pair<std::string, Getter>> _dynamicProperties;
    std::vector<std::pair<std::string, std::string>> _staticProperties;
};

}  // namespace Tamsel::Analytics::Services::Properties
