#include "game/vehicles/VehicleStatsHandler.h"

#include <algorithm>

namespace Tamsel::Racing {

bool VehicleStatsHandler::IsInvulnerable() const {
    return std::any_of(m_Modifiers.begin(), m_Modifiers.end(),
                       [](const ModifierPtr& m) { return m && m->m_IsInvulnerable; });
}

void VehicleStatsHandler::AddModifier(const ModifierPtr& modifier, bool addOnlyOnce) {
    if (!modifier || m_ModifiersLocked) return;
    if (addOnlyOnce && std::find(m_Modifiers.begin(), m_Modifiers.end(), modifier) != m_Modifiers.end()) return;
    m_Modifiers.push_back(modifier);
}

void VehicleStatsHandler::RemoveModifier(const ModifierPtr& modifier, bool /*doUpdate*/) {
    auto it = std::find(m_Modifiers.begin(), m_Modifiers.end(), modifier);
    if (it != m_Modifiers.end()) m_Modifiers.erase(it);
}

void VehicleStatsHandler::RemoveAllModifiersOfType(const ModifierPtr& modifier) { std::erase(m_Modifiers, modifier); }

}  // namespace Tamsel::Racing
