/*
 * Routes activation and deactivation of the behaviour to one trigger, which does two independent
 * jobs. The first reparents the anchor and edits its local pose in a fixed order: reset, offset,
 * optional revert. The second hangs the current character back under the service's anchor. Each
 * job is skipped quietly when an object it checks for is null.
 */
#include "game/stadium/sandbox/behaviours/ChangeParentBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::WorldObjects {

// m_InitialParent is not listed: it is run-time state that a trigger fills in.
void ChangeParentBehaviour::DescribeFields(Engine::FieldTable<ChangeParentBehaviour>& fields) {
    fields.Field("m_TriggerOnActivate", &ChangeParentBehaviour::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDeactivate", &ChangeParentBehaviour::m_TriggerOnDeactivate);
    fields.Field("m_AnchorChangingParent", &ChangeParentBehaviour::m_AnchorChangingParent);
    fields.Field("m_NewParent", &ChangeParentBehaviour::m_NewParent);
    fields.Field("m_ResetLocalPosition", &ChangeParentBehaviour::m_ResetLocalPosition);
    fields.Field("m_ResetLocalRotation", &ChangeParentBehaviour::m_ResetLocalRotation);
    fields.Field("m_ResetLocalScale", &ChangeParentBehaviour::m_ResetLocalScale);
    fields.Field("m_LocalPositionOffset", &ChangeParentBehaviour::m_LocalPositionOffset);
    fields.Field("m_LocalRotationOffset", &ChangeParentBehaviour::m_LocalRotationOffset);
    fields.Field("m_LocalScaleOffset", &ChangeParentBehaviour::m_LocalScaleOffset);
    fields.Field("m_RevertParentAfterPositionReset", &ChangeParentBehaviour::m_RevertParentAfterPositionReset);
    fields.Field("m_SetParentToCharacterService", &ChangeParentBehaviour::m_SetParentToCharacterService);
}

void ChangeParentBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void ChangeParentBehaviour::DeactivateBehavior() {
    if (m_TriggerOnDeactivate) TriggerBehavior();
}

void ChangeParentBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    Engine::Transform* anchor = m_AnchorChangingParent.get();
    Engine::Transform* newParent = m_NewParent.get();
    if (anchor != nullptr && newParent != nullptr) {
        // Read before SetParent replaces it, and recorded anew each time the anchor is moved. An
        // anchor without a parent records null, which the revert then passes on.
        m_InitialParent = anchor->parent();
        anchor->SetParent(newParent, true);
        if (m_ResetLocalPosition) anchor->setLocalPosition(Engine::Vector3::zero);
        if (m_ResetLocalRotation) anchor->setLocalEulerAngles(Engine::Vector3::zero);
        if (m_ResetLocalScale) anchor->setLocalScale(Engine::Vector3::one);
        // Offsets add to whatever the resets left. With the position reset, an offset of (0, 1, 0)
        // puts the anchor at local (0, 1, 0); without it, an anchor at local (2, 0, 0) ends at (2,
        // 1, 0).
        anchor->setLocalPosition(anchor->localPosition() + m_LocalPositionOffset);
        anchor->setLocalEulerAngles(anchor->localEulerAngles() + m_LocalRotationOffset);
        anchor->setLocalScale(anchor->localScale() + m_LocalScaleOffset);
        // Must come last: the resets and offsets above are meant in the new parent's space.
        if (m_RevertParentAfterPositionReset) anchor->SetParent(m_InitialParent.get(), true);
    }
    if (!m_SetParentToCharacterService) return;
    const Characters::CharacterService* service = Services::Locator::Get<Characters::CharacterService>();
    Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
    // A character can only have come from the service, so the service is not null here.
    if (character != nullptr) character->transform()->SetParent(service->CharactersAnchor(), true);
}

}  // namespace KOVA::WorldObjects
