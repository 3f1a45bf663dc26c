// The car's runtime stats: its stat modifiers and its invulnerability.
// Stand-in: the stats themselves (timed modifiers, maximum velocity and acceleration, drift zones).
// It holds the modifiers added (once, when asked), refuses new ones while
// locked, answers whether one makes the car invulnerable, and announces a
// spent invulnerability (a shield ends on it).
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "game/vehicles/StatsModifiers.h"

namespace Tamsel::Racing {

/// The car's stat modifiers.
class VehicleStatsHandler {
public:
    using ModifierPtr = std::shared_ptr<StatsModifiers>;

    bool IsInvulnerable() const;
    /// Spends the invulnerability: counted, then announced (a shield ends on it).
    void UseInvulnerability() {
        ++m_InvulnerabilitiesUsed;
        m_OnInvulnerabilityUsed.Invoke();
    }
    Tamsel::Event<>& OnInvulnerabilityUsed() { return m_OnInvulnerabilityUsed; }
    /// Nothing for none, or for a held modifier when added only once.
    void AddModifier(const ModifierPtr& modifier, bool addOnlyOnce);
    /// Removes one entry of the modifier.
    void RemoveModifier(const ModifierPtr& modifier, bool doUpdate);
    void RemoveAllModifiersOfType(const ModifierPtr& modifier);
    /// Drops every held modifier (locked or not).
    void RemoveAllModifiers() { m_Modifiers.clear(); }
    /// While locked no modifier is added (a finished car keeps its slow-down).
    void SetModifiersLocked(bool value) { m_ModifiersLocked = value; }
    bool AreModifiersLocked() const { return m_ModifiersLocked; }
    const std::vector<ModifierPtr>& Modifiers() const { return m_Modifiers; }

    // --- What tests read: the invulnerabilities used up.
    int InvulnerabilitiesUsed() const { return m_InvulnerabilitiesUsed; }

private:
    std::vector<ModifierPtr> m_Modifiers;
    Tamsel::Event<> m_OnInvulnerabilityUsed;
    int m_InvulnerabilitiesUsed = 0;
    bool m_ModifiersLocked = false;
};

}  // namespace Tamsel::Racing
