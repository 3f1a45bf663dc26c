/*
 * Answers for a component through the object that owns it, and hands immediate destruction to that
 * owner, or only marks the component destroyed when it has none.
 */
#include "engine/Component.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Engine {

Transform* Component::transform() const { return m_GameObject ? m_GameObject->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string s_Untagged = "Untagged";
    return m_GameObject ? m_GameObject->tag() : s_Untagged;
}

bool Component::CompareTag(std::string_view tag) const { return m_GameObject && m_GameObject->CompareTag(tag); }

void Component::DestroyNow() {
    if (m_GameObject == nullptr) {
        MarkDestroyed();
        return;
    }
    // The object's own transform is refused: the error is logged and the component stays attached.
    if (static_cast<Component*>(m_GameObject->transform()) == this) {
        Debug::LogError("Destroying the transform component is not allowed.");
        return;
    }
    m_GameObject->DestroyComponent(this);
}

}  // namespace Engine
