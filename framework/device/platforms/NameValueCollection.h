// Keys with one or more values each, in the order the keys were first added
// (a query string's parameters). Keys compare exactly.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Platform {

class NameValueCollection {
public:
    using Entry = std::pair<std::string, std::vector<std::string>>;

    NameValueCollection() = default;
    NameValueCollection(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        for (const auto& [key, value] : pairs) Add(key, value);
    }

    /// Appends a value to the key (added at the end when new).
    void Add(std::string_view key, std::string value);
    /// The key's only value from now on (its place kept when present).
    void Set(std::string_view key, std::string value);
    /// A key without values (for a query that names a key with none).
    void AddKey(std::string_view key);
    /// The key's values; empty when absent.
    std::vector<std::string> GetValues(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    Entry* Find(std::string_view key);
    std::vector<Entry> m_Entries;
};

}  // namespace Tamsel::Platform
