// Tells whether nothing stands between a truck's sight anchor and a world
// object's line-of-sight box.
#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/RaycastHit.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace KOVA::WorldObjects {
class WorldObject;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

// Holds the settings and the reusable hit buffer for the sight check.
class CharacterLineOfSightController : public BaseCharacterController {
public:
    static constexpr int MAX_RAYCAST_HITS = 10;
    static constexpr std::string_view NO_COLLIDER_ERROR = "There is no collider to check line of sight";

    // With a null anchor the check starts from the character's own transform instead.
    void SetLineOfSightAnchor(Engine::Transform* anchor) { m_LineOfSightAnchor = anchor; }
    void SetMaxLOSRange(float range) { m_MaxLOSRange = range; }

    bool IsInLineOfSight(WorldObjects::WorldObject* targetWorldObject);
    void OnCharacterInLineOfSight();
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<CharacterLineOfSightController>& fields);

private:
    Engine::Ref<Engine::Transform> m_LineOfSightAnchor;
    // Exactly -1 means no limit and becomes infinity in IsInLineOfSight; other values go to the
    // raycast unchanged.
    float m_MaxLOSRange = -1.0f;
    Engine::Ref<WorldObjects::WorldObject> m_CurrentTargetWorldObject;
    // Reused by each check, so only the first entries, up to the count the raycast returned,
    // belong to the latest ray.
    std::array<Engine::RaycastHit, MAX_RAYCAST_HITS> m_RaycastHits{};
};

}  // namespace KOVA::Characters
