// A hash map that enumerates its entries in insertion order (a removal closes
// the gap). The live form of the serializable maps and dictionary assets, so
// that what they store comes out in a stable, predictable order.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"

namespace Tamsel::Collections {

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class OrderedDictionary {
public:
    using value_type = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t Count() const noexcept { return m_Entries.size(); }
    bool ContainsKey(const TKey& key) const { return m_Index.contains(key); }

    /// The value of the key, or null.
    const TValue* Find(const TKey& key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }
    TValue* Find(const TKey& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }

    /// The value of the key (KeyNotFoundException when absent).
    const TValue& At(const TKey& key) const {
        if (const TValue* value = Find(key)) return *value;
        throw KeyNotFoundException(KeyText("The given key was not present in the dictionary", key));
    }

    /// The position of the key in enumeration order, or -1.
    int IndexOf(const TKey& key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? -1 : static_cast<int>(found->second);
    }

    /// Adds the entry; false (and nothing changes) when the key is present.
    bool TryAdd(const TKey& key, TValue value) {
        if (m_Index.contains(key)) return false;
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }

    /// Adds the entry; ArgumentException when the key is present.
    void Add(const TKey& key, TValue value) {
        if (!TryAdd(key, std::move(value))) {
            throw ArgumentException(KeyText("An item with the same key has already been added", key));
        }
    }

    /// Adds the entry or replaces the value of a present key in its place.
    void Set(const TKey& key, TValue value) {
        if (TValue* present = Find(key)) {
            *present = std::move(value);
        } else {
            TryAdd(key, std::move(value));
        }
    }

    bool Remove(const TKey& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        const std::size_t position = found->second;
        m_Index.erase(found);
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_Entries.size(); ++i) m_Index[m_Entries[i].first] = i;
        return true;
    }

    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(m_Entries.size());
        for (const auto& entry : m_Entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(m_Entries.size());
        for (const auto& entry : m_Entries) values.push_back(entry.second);
        return values;
    }

    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

private:
    static std::string KeyText(std::string_view message, const TKey& key) {
        if constexpr (fmt::is_formattable<TKey>::value) {
            return fmt::format("{}. Key: {}", message, key);
        } else {
            return std::string(message) + ".";
        }
    }

    std::vector<value_type> m_Entries;                              // in insertion order
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> m_Index;  // key to position
};

}  // namespace Tamsel::Collections
