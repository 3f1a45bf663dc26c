/*
 * Links the culling callbacks of a world object to its parts and its context. The collider and
 * animator lists are field data that can also be filled in code, and both callbacks go through one
 * shared switch. The base handler runs first in each callback, and a missing context only drops
 * the notification, never the switching.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectCullingGroup.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"

namespace KOVA::WorldObjects {

void WorldObjectCullingGroup::DescribeFields(Engine::FieldTable<WorldObjectCullingGroup>& fields) {
    fields.Field("m_Colliders", &WorldObjectCullingGroup::m_Colliders);
    fields.Field("m_Animators", &WorldObjectCullingGroup::m_Animators);
}

void WorldObjectCullingGroup::AddCollider(Engine::Collider* collider) { m_Colliders.emplace_back(collider); }

void WorldObjectCullingGroup::AddAnimator(Engine::Animator* animator) { m_Animators.emplace_back(animator); }

void WorldObjectCullingGroup::Initialize(WorldObjectContext* context) {
    // Stored before the base initialisation, so a visibility callback raised from inside it would
    // already find the context.
    m_Context = context;
    CullingGroupHandler::Initialize();
}

void WorldObjectCullingGroup::SetPartsEnabled(bool enabled) {
    for (const auto& collider : m_Colliders)
        if (collider) collider->setEnabled(enabled);
    for (const auto& animator : m_Animators)
        if (animator) animator->setEnabled(enabled);
}

void WorldObjectCullingGroup::OnFirstSphereVisible() {
    CullingGroupHandler::OnFirstSphereVisible();
    // Parts come on before the context is told, so behaviours reacting to OnVisible work with
    // enabled colliders and animators. OnAllSpheresInvisible mirrors this order.
    SetPartsEnabled(true);
    if (WorldObjectContext* context = m_Context.get()) context->OnVisible();
}

void WorldObjectCullingGroup::OnAllSpheresInvisible() {
    CullingGroupHandler::OnAllSpheresInvisible();
    if (WorldObjectContext* context = m_Context.get()) context->OnHidden();
    SetPartsEnabled(false);
}

}  // namespace KOVA::WorldObjects
