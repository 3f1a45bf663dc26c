// A world object's culling group: its colliders and animators are switched
// on before the object hears it became visible and off after it hears it is
// hidden.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace KOVA::WorldObjects {

class WorldObjectContext;

class WorldObjectCullingGroup : public Culling::CullingGroupHandler {
public:
    using CullingGroupHandler::Initialize;
    /// Stores the context, then the group's initialisation.
    void Initialize(WorldObjectContext* context);

    void AddCollider(Engine::Collider* collider);
    void AddAnimator(Engine::Animator* animator);

    static void DescribeFields(Engine::FieldTable<WorldObjectCullingGroup>& fields);

protected:
    void OnFirstSphereVisible() override;
    void OnAllSpheresInvisible() override;

private:
    void SetPartsEnabled(bool enabled);

    std::vector<Engine::Ref<Engine::Collider>> m_Colliders;
    std::vector<Engine::Ref<Engine::Animator>> m_Animators;
    Engine::Ref<WorldObjectContext> m_Context;
};

}  // namespace KOVA::WorldObjects
