#include "framework/core/json/JsonValue.h"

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

std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const noexcept {
    if (!m_Index.empty()) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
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

void JsonObject::Set(std::string_view key, JsonValue value) {
    if (JsonValue* present = Find(key)) {
        *present = std::move(value);
        return;
    }
    m_Entries.emplace_back(std::string(key), std::move(value));
    if (!m_Index.empty()) {
        m_Index.emplace(m_Entries.back().first, m_Entries.size() - 1);
    } else if (m_Entries.size() > INDEX_THRESHOLD) {
        RebuildIndex();
    }
}

JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* present = Find(key)) {
        return *present;
    }
    Set(key, JsonValue());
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
    m_Index.clear();
    m_Index.reserve(m_Entries.size());
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        m_Index.emplace(m_Entries[i].first, i);
    }
}

}  // namespace Tamsel::Json
