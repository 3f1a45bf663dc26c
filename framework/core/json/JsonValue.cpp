#include "framework/core/json/JsonValue.h"

#include <algorithm>
#include <bit>

namespace Tamsel::Json {

JsonValue::JsonValue(JsonArrayPtr value) noexcept {
    if (value) {
        m_Data = std::move(value);
    }
}

JsonValue::JsonValue(JsonObjectPtr value) noexcept {
    if (value) {
        m_Data = std::move(value);
    }
}

JsonArray* JsonValue::TryArray() const noexcept {
    const auto* array = std::get_if<JsonArrayPtr>(&m_Data);
    return array ? array->get() : nullptr;
}

JsonObject* JsonValue::TryObject() const noexcept {
    const auto* object = std::get_if<JsonObjectPtr>(&m_Data);
    return object ? object->get() : nullptr;
}

bool JsonValue::Equals(const JsonValue& other) const noexcept {
    // The variant's own comparison compares doubles by value (NaN never
    // equal), texts by content and the shared pointers by identity.
    return m_Data == other.m_Data;
}

JsonObject::JsonObject(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Set(entry.first, entry.second);
    }
}

namespace {

std::size_t KeyHash(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }

// The index size for `count` members: a power of two at least twice it.
std::size_t IndexSizeFor(std::size_t count) noexcept { return std::bit_ceil(std::max<std::size_t>(count * 2, 32)); }

}  // namespace

std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const noexcept {
    if (!m_Index.empty()) {
        const std::size_t mask = m_Index.size() - 1;
        for (std::size_t slot = KeyHash(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t position = m_Index[slot];
            if (position == 0) return -1;
            if (m_Entries[position - 1].first == key) return static_cast<std::ptrdiff_t>(position - 1);
        }
    }
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].first == key) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

const JsonValue* JsonObject::Find(std::string_view key) const noexcept {
    const std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)].second;
}

JsonValue* JsonObject::Find(std::string_view key) noexcept {
    const std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)].second;
}

template <typename Key>
void JsonObject::Append(Key&& key, JsonValue&& value) {
    m_Entries.emplace_back(std::forward<Key>(key), std::move(value));
    const std::size_t count = m_Entries.size();
    if (count <= INDEX_THRESHOLD) return;
    if (m_Index.empty() || count * 2 > m_Index.size()) {
        RebuildIndex();
        return;
    }
    const std::size_t mask = m_Index.size() - 1;
    std::size_t slot = KeyHash(m_Entries.back().first) & mask;
    while (m_Index[slot] != 0) slot = (slot + 1) & mask;
    m_Index[slot] = static_cast<std::uint32_t>(count);
}

template void JsonObject::Append<std::string>(std::string&&, JsonValue&&);

void JsonObject::Set(std::string_view key, JsonValue value) {
    if (JsonValue* present = Find(key)) {
        *present = std::move(value);
        return;
    }
    Append(std::string(key), std::move(value));
}

JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* present = Find(key)) {
        return *present;
    }
    Append(std::string(key), JsonValue());
    return m_Entries.back().second;
}

bool JsonObject::Remove(std::string_view key) {
    const std::ptrdiff_t index = IndexOf(key);
    if (index < 0) {
        return false;
    }
    m_Entries.erase(m_Entries.begin() + index);
    if (m_Entries.size() > INDEX_THRESHOLD) {
        RebuildIndex();
    } else {
        m_Index.clear();
    }
    return true;
}

void JsonObject::Clear() noexcept {
    m_Entries.clear();
    m_Index.clear();
}

void JsonObject::RebuildIndex() {
    m_Index.assign(IndexSizeFor(m_Entries.size()), 0);
    const std::size_t mask = m_Index.size() - 1;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        std::size_t slot = KeyHash(m_Entries[i].first) & mask;
        while (m_Index[slot] != 0) slot = (slot + 1) & mask;
        m_Index[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

}  // namespace Tamsel::Json
