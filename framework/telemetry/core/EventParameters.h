// The string parameters of a telemetry event: keys compared ignoring letter
// case (ordinal), kept in the order they were first set, so that a back end
// sees the keys in the order the caller wrote them. Setting a present key
// replaces its value in place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Analytics {

class EventParameters {
public:
    using value_type = std::pair<std::string, std::string>;
    using Storage = std::vector<value_type>;
    using iterator = Storage::iterator;
    using const_iterator = Storage::const_iterator;

    EventParameters() = default;
    /// Later entries with an equal key replace earlier ones.
    EventParameters(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) Set(entry.first, entry.second);
    }
    /// The entries of a sorted map, in its order.
    explicit EventParameters(const std::map<std::string, std::string>& entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// Ordinal comparison ignoring the case of ASCII letters.
    static bool KeysEqual(std::string_view a, std::string_view b) noexcept {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (Lower(a[i]) != Lower(b[i])) return false;
        }
        return true;
    }

    /// Sets or replaces the value under the key.
    void Set(std::string_view key, std::string value) {
        if (std::string* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        m_Entries.emplace_back(std::string(key), std::move(value));
    }
    /// The value under the key, added empty at the end when absent.
    std::string& operator[](std::string_view key) {
        if (std::string* present = Find(key)) return *present;
        return m_Entries.emplace_back(std::string(key), std::string()).second;
    }
    /// The value under the key; throws std::out_of_range when absent.
    const std::string& at(std::string_view key) const {
        if (const std::string* present = Find(key)) return *present;
        throw std::out_of_range("EventParameters: no parameter " + std::string(key));
    }

    std::string* Find(std::string_view key) noexcept {
        for (value_type& entry : m_Entries)
            if (KeysEqual(entry.first, key)) return &entry.second;
        return nullptr;
    }
    const std::string* Find(std::string_view key) const noexcept {
        return const_cast<EventParameters*>(this)->Find(key);
    }
    bool contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    std::size_t count(std::string_view key) const noexcept { return contains(key) ? 1 : 0; }
    /// Removes the key; false when it was absent. The others keep their order.
    bool erase(std::string_view key) {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (KeysEqual(it->first, key)) {
                m_Entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void clear() noexcept { m_Entries.clear(); }

    std::size_t size() const noexcept { return m_Entries.size(); }
    bool empty() const noexcept { return m_Entries.empty(); }
    iterator begin() noexcept { return m_Entries.begin(); }
    iterator end() noexcept { return m_Entries.end(); }
    const_iterator begin() const noexcept { return m_Entries.begin(); }
    const_iterator end() const noexcept { return m_Entries.end(); }
    const Storage& Entries() const noexcept { return m_Entries; }

    /// Equal entries in equal order.
    friend bool operator==(const EventParameters& a, const EventParameters& b) = default;

private:
    static char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    Storage m_Entries;
};

}  // namespace Tamsel::Analytics
