/*
 * Ranks touch hits against each other and renders one as text.
 */
#include "framework/flow_ui/input/TouchTypes.h"

#include "engine/Format.h"
#include "engine/GameObject.h"

namespace Tamsel::Input {

// Priority outweighs distance: priority 1 at distance 50 goes before priority 2 at distance 3.
// Equal priority and distance give 0, so neither goes first.
int TouchHit::CompareTo(const TouchHit& other) const {
    if (TouchPriority != other.TouchPriority)
        return static_cast<int>(TouchPriority) < static_cast<int>(other.TouchPriority) ? -1 : 1;
    if (m_Distance < other.m_Distance) return -1;
    if (other.m_Distance < m_Distance) return 1;
    return 0;
}

std::string TouchHit::ToString() const {
    const Engine::Transform* transform = ColliderTransform();
    const std::string name = transform != nullptr ? transform->gameObject()->name() : std::string("null");
    return Tamsel::Format("[sTouchHit: CT={0}, D={1}, FId={2}]", name, m_Distance, FingerId);
}

}  // namespace Tamsel::Input
