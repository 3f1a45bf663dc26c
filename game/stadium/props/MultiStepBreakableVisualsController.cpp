/*
 * Dresses a breakable world object in a random look and steps it through its damage.
 * Initialization picks the look and loads step 0 into two set-active behaviours, which the
 * collision state runs when it begins. The step is therefore always loaded one hit ahead: each
 * start of the collision state uses up the loaded step, and the callback then loads the next or,
 * when none is left, sends the object to its destroyed state. The current index links these calls.
 */
#include "game/stadium/props/MultiStepBreakableVisualsController.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/effects/WorldObjectParticleBehaviour.h"
#include "game/stadium/sandbox/behaviours/SetActiveBehaviour.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"

namespace RXN::WorldObjects {

void BreakableVisualData::DescribeFields(Engine::FieldTable<BreakableVisualData>& fields) {
    fields.Field("m_ToggleObjects", &BreakableVisualData::m_ToggleObjects);
    fields.Field("m_Objects", &BreakableVisualData::m_Objects);
    fields.Field("m_Renderers", &BreakableVisualData::m_Renderers);
    fields.Field("m_Materials", &BreakableVisualData::m_Materials);
    fields.Field("m_ParticleBehaviour", &BreakableVisualData::m_ParticleBehaviour);
    fields.Field("m_PooledParticleKeys", &BreakableVisualData::m_PooledParticleKeys);
}

void BreakableStateData::DescribeFields(Engine::FieldTable<BreakableStateData>& fields) {
    fields.Field("HighEndOnly", &BreakableStateData::HighEndOnly);
    fields.Field("m_ToEnable", &BreakableStateData::m_ToEnable);
    fields.Field("m_ToDisable", &BreakableStateData::m_ToDisable);
}

void MultiStepBreakableVisualsController::DescribeFields(
    Engine::FieldTable<MultiStepBreakableVisualsController>& fields) {
    fields.Field("m_InitVisuals", &MultiStepBreakableVisualsController::m_InitVisuals);
    fields.Field("m_BreakableStates", &MultiStepBreakableVisualsController::m_BreakableStates);
    fields.Field("m_CollisionState", &MultiStepBreakableVisualsController::m_CollisionState);
    fields.Field("m_DestroyedState", &MultiStepBreakableVisualsController::m_DestroyedState);
    fields.Field("m_ToEnableOnCollision", &MultiStepBreakableVisualsController::m_ToEnableOnCollision);
    fields.Field("m_ToDisableOnCollision", &MultiStepBreakableVisualsController::m_ToDisableOnCollision);
}

// Starts over from the first step with a newly drawn look, so initializing again discards the
// damage progress counted here.
void MultiStepBreakableVisualsController::Initialize(KOVA::WorldObjects::WorldObject* worldObject) {
    WorldObjectBaseController::Initialize(worldObject);
    SetupInitVisuals();
    m_CurrentIndex = 0;
    SetBreakableStates(m_CurrentIndex);
}

// Gives the particle behaviour the key that matches the chosen variant, so the debris suits the
// look. A key list shorter than the variants is allowed: a variant beyond its end leaves the
// particle name as it was.
void MultiStepBreakableVisualsController::SetParticle(const BreakableVisualData& data, int index) {
    KOVA::WorldObjects::WorldObjectParticleBehaviour* particles = data.m_ParticleBehaviour.get();
    if (particles != nullptr && index < static_cast<int>(data.m_PooledParticleKeys.size()))
        particles->SetParticleName(data.m_PooledParticleKeys[index]);
}

// Object entries each draw their own variant, while material entries share a single draw so that
// their parts match. Entries without variants are skipped and take no part in the shared draw.
void MultiStepBreakableVisualsController::SetupInitVisuals() {
    m_MaterialIndex = -1;
    int firstCount = 0;  // the variants of the first material entry
    for (const BreakableVisualData& data : m_InitVisuals) {
        if (data.m_ToggleObjects) {
            if (data.m_Objects.empty()) continue;
            const int picked = Engine::Random::Range(0, static_cast<int>(data.m_Objects.size()));
            for (int i = 0; i < static_cast<int>(data.m_Objects.size()); ++i)
                if (Engine::GameObject* object = data.m_Objects[i].get()) object->SetActive(i == picked);
            SetParticle(data, picked);
            continue;
        }
        const int count = static_cast<int>(data.m_Materials.size());
        if (count == 0) continue;
        // The first entry that has materials draws for all later ones, so its count sets the
        // range; extra variants in a longer later entry are never shown.
        if (m_MaterialIndex < 0) {
            m_MaterialIndex = Engine::Random::Range(0, count);
            firstCount = count;
        }
        if (count < firstCount)
            // Every material entry must list as many variants as the first: this one keeps to its own.
            Tamsel::Debugging::Detamsel::LogErrorFormat(
                KOVA::WorldObjects::WorldObjectValidator::LOG_TAG, this,
                "[MultiStepBreakableVisualsController] {0}: a material entry lists {1} materials, fewer than the "
                "{2} of the first entry; it shows at most its last one.",
                gameObject()->name(), count, firstCount);
        // Keeps the shared index inside a shorter list: if the first entry has 4 materials and
        // index 3 was drawn, an entry with 2 uses min(3, 1) = 1.
        const int index = std::min(m_MaterialIndex, count - 1);
        for (const auto& renderer : data.m_Renderers)
            if (Engine::MeshRenderer* target = renderer.get()) target->setSharedMaterial(data.m_Materials[index]);
        SetParticle(data, index);
    }
}

// Only loads the lists; no object is switched here. An index outside the steps leaves the
// previously loaded lists in place, and either behaviour may be absent.
void MultiStepBreakableVisualsController::SetBreakableStates(int index) {
    if (index < 0 || index >= static_cast<int>(m_BreakableStates.size())) return;
    const BreakableStateData& step = m_BreakableStates[index];
    if (SetActiveBehaviour* disabling = m_ToDisableOnCollision.get()) disabling->ToSet() = step.m_ToDisable;
    if (SetActiveBehaviour* enabling = m_ToEnableOnCollision.get()) {
        // Without high-end physics the enable list is emptied rather than left alone, or the
        // previous step's pieces would stay loaded. The disable list is not affected by this, so
        // the step's old pieces still go off.
        if (!step.HighEndOnly || KOVA::Culling::LODHelper::IsHighEndPhysicsOn())
            enabling->ToSet() = step.m_ToEnable;
        else
            enabling->ToSet().clear();
    }
}

// Counts a hit and prepares the next one. With 3 steps, hit 1 applies step 0 and loads step 1, hit
// 2 applies step 1 and loads step 2, and hit 3 applies step 2, moves the index to 3 and ends in
// destruction. With no steps at all, the first hit destroys the object.
void MultiStepBreakableVisualsController::OnNewStateBegin(KOVA::WorldObjects::WorldObjectContext* worldObjectContext) {
    if (worldObjectContext == nullptr) return;
    WorldObjectState* collision = m_CollisionState.get();
    if (collision == nullptr || worldObjectContext->CurrentWorldObjectState() != collision) return;
    // The collision state's set-active behaviours already applied the loaded step when it began.
    ++m_CurrentIndex;
    if (m_CurrentIndex < static_cast<int>(m_BreakableStates.size())) {
        SetBreakableStates(m_CurrentIndex);
        return;
    }
    // The successor is set before the state is forced to end, so that the end leads to the
    // destroyed state and not to the collision state's usual successor.
    collision->SetNextStateField(m_DestroyedState.get());
    if (KOVA::WorldObjects::WorldObject* worldObject = GetWorldObject()) worldObject->ForceEndCurrentState();
}

}  // namespace RXN::WorldObjects
