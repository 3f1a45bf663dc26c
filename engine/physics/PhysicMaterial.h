// How two colliders' surfaces meet in the simulation: friction (how much
// sliding is resisted) and bounciness (how much speed a hit keeps), each
// with the rule that combines it with the other collider's. A data asset
// (a JSON document under resources/, type "PhysicMaterial"); a collider
// without one has the default values (friction 0.6, bounciness 0, both
// averaged).
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"

namespace Engine {

/// How the values of the two materials of a contact give the contact's:
/// when the two rules differ, the later of this list wins.
#define PhysicMaterialCombine_LIST(X) X(Average, 0) X(Multiply, 1) X(Minimum, 2) X(Maximum, 3)
ENGINE_ENUM(PhysicMaterialCombine, int, PhysicMaterialCombine_LIST)

class PhysicMaterial : public DataAsset {
public:
    /// Friction while sliding, 0 (ice) and up.
    float dynamicFriction = 0.6f;
    /// Friction at rest, 0 and up; kept with the material, while the
    /// simulation's solver has one friction, the dynamic one.
    float staticFriction = 0.6f;
    /// 0 (no bounce) to 1 (keeps all its speed).
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The contact value of two values under their rules.
    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
};

}  // namespace Engine
