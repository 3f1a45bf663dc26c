#include "framework/device/platforms/NameValueCollection.h"

namespace Tamsel::Platform {

NameValueCollection::Entry* NameValueCollection::Find(std::string_view key) {
    for (Entry& entry : m_Entries)
        if (entry.first == key) return &entry;
    return nullptr;
}

void NameValueCollection::Add(std::string_view key, std::string value) {
    if (Entry* entry = Find(key)) {
        entry->second.push_back(std::move(value));
        return;
    }
    m_Entries.emplace_back(std::string(key), std::vector<std::string>{std::move(value)});
}

void NameValueCollection::Set(std::string_view key, std::string value) {
    if (Entry* entry = Find(key)) {
        entry->second.assign(1, std::move(value));
        return;
    }
    m_Entries.emplace_back(std::string(key), std::vector<std::string>{std::move(value)});
}

void NameValueCollection::AddKey(std::string_view key) {
    if (!Find(key)) m_Entries.emplace_back(std::string(key), std::vector<std::string>{});
}

std::vector<std::string> NameValueCollection::GetValues(std::string_view key) const {
    for (const Entry& entry : m_Entries)
        if (entry.first == key) return entry.second;
    return {};
}

}  // namespace Tamsel::Platform
