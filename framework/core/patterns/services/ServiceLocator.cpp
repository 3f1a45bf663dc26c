/*
 * Looks up and erases entries by type index; lookups use find, so asking for an unknown type gives
 * null and does not add an entry.
 */
#include "framework/core/patterns/services/ServiceLocator.h"

namespace Tamsel::Patterns::Services {

std::shared_ptr<void> ServiceLocator::Get(std::type_index type) const {
    auto it = m_Services.find(type);
    return it == m_Services.end() ? nullptr : it->second.service;
}

IDisposable* ServiceLocator::GetDisposable(std::type_index type) const {
    auto it = m_Services.find(type);
    return it == m_Services.end() ? nullptr : it->second.disposable;
}

bool ServiceLocator::Remove(std::type_index type) { return m_Services.erase(type) > 0; }

}  // namespace Tamsel::Patterns::Services
