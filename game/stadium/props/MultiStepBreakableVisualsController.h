// A breakable world object's looks and damage steps: at start it picks one
// look variant (objects or materials, shared by every material entry), and
// each entry into its collision state is one hit, whose step tells the
// collision state's set-active behaviours what to switch off and on; after
// the last step the object goes to its destroyed state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

namespace KOVA::WorldObjects {
class SetActiveBehaviour;
class WorldObjectParticleBehaviour;
class WorldObjectState;
}  // namespace KOVA::WorldObjects

namespace RXN::WorldObjects {

/// One part of the look: a choice among objects, or among materials given to renderers.
struct BreakableVisualData {
    bool m_ToggleObjects = false;                                // choose among objects rather than materials
    std::vector<Engine::Ref<Engine::GameObject>> m_Objects;      // one is kept on, the others off
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_Renderers;  // all get the chosen material
    std::vector<std::shared_ptr<Engine::Material>> m_Materials;  // the variants
    Engine::Ref<KOVA::WorldObjects::WorldObjectParticleBehaviour> m_ParticleBehaviour;  // may be absent
    std::vector<std::string> m_PooledParticleKeys;                                      // parallel to the variants

    static void DescribeFields(Engine::FieldTable<BreakableVisualData>& fields);
};

/// One damage step: the pieces a hit switches off and on.
struct BreakableStateData {
    bool HighEndOnly = false;  // its pieces come on only with high-end stadium physics
    std::vector<Engine::Ref<Engine::GameObject>> m_ToEnable;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToDisable;

    static void DescribeFields(Engine::FieldTable<BreakableStateData>& fields);
};

class MultiStepBreakableVisualsController : public KOVA::WorldObjects::WorldObjectBaseController {
public:
    using WorldObjectState = KOVA::WorldObjects::WorldObjectState;
    using SetActiveBehaviour = KOVA::WorldObjects::SetActiveBehaviour;

    std::vector<BreakableVisualData>& InitVisuals() { return m_InitVisuals; }
    std::vector<BreakableStateData>& BreakableStates() { return m_BreakableStates; }
    void SetCollisionState(WorldObjectState* state) { m_CollisionState = state; }
    void SetDestroyedState(WorldObjectState* state) { m_DestroyedState = state; }
    void SetToEnableOnCollision(SetActiveBehaviour* behaviour) { m_ToEnableOnCollision = behaviour; }
    void SetToDisableOnCollision(SetActiveBehaviour* behaviour) { m_ToDisableOnCollision = behaviour; }
    int CurrentIndex() const { return m_CurrentIndex; }
    /// The look variant the material entries share (−1 before any material entry chose it).
    int MaterialIndex() const { return m_MaterialIndex; }

    void Initialize(KOVA::WorldObjects::WorldObject* worldObject) override;
    /// One hit when the state that began is the collision state.
    void OnNewStateBegin(KOVA::WorldObjects::WorldObjectContext* worldObjectContext) override;

    /// Picks the look: one random object per object entry, one shared material variant.
    void SetupInitVisuals();
    /// Hands step `index`'s lists to the collision state's set-active behaviours.
    void SetBreakableStates(int index);

    static void DescribeFields(Engine::FieldTable<MultiStepBreakableVisualsController>& fields);

private:
    static void SetParticle(const BreakableVisualData& data, int index);

    std::vector<BreakableVisualData> m_InitVisuals;
    std::vector<BreakableStateData> m_BreakableStates;
    Engine::Ref<WorldObjectState> m_CollisionState;
    Engine::Ref<WorldObjectState> m_DestroyedState;
    Engine::Ref<SetActiveBehaviour> m_ToEnableOnCollision;
    Engine::Ref<SetActiveBehaviour> m_ToDisableOnCollision;
    int m_CurrentIndex = 0;    // the step the next hit applies
    int m_MaterialIndex = -1;  // the shared material variant, unset until picked
};

}  // namespace RXN::WorldObjects
